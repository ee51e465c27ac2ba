// Resident memory of the whole program on each drink file, with drink 1 shown and after the
// search window has listed every drink, beside the first file's figures (the bundled
// database). The files take turns, run after run; the median of each figure is printed.
//
//   memory_bench PLATFORM PROBE RUNS DATABASE [DATABASE ...]
//
// PROBE is memory_probe, run in a fresh folder holding a copy of each DATABASE as TPW77.ROL.
#include "process_bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// KiB, as the probe prints them.
struct Sample {
    long shown_rss = 0;
    long shown_hwm = 0;
    long listed_rss = 0;
    long listed_hwm = 0;
};

Sample run_once(const std::string& program, const std::filesystem::path& folder) {
    bench::Child child(program, folder, {}, true);
    child.start();
    const std::string text = child.output();
    Sample s;
    if (!child.wait() || std::sscanf(text.c_str(), "shown %ld %ld listed %ld %ld", &s.shown_rss,
                                     &s.shown_hwm, &s.listed_rss, &s.listed_hwm) != 4) {
        std::fprintf(stderr, "%s failed in %s:\n%s\n", program.c_str(), folder.c_str(),
                     text.c_str());
        std::exit(1);
    }
    return s;
}

struct Case {
    std::string label;
    std::filesystem::path folder;
    std::vector<Sample> samples;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: memory_bench PLATFORM PROBE RUNS DATABASE...\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", argv[1], 1);
    const std::string probe = std::filesystem::absolute(argv[2]);
    const int runs = std::max(1, std::atoi(argv[3]));

    const auto scratch = bench::scratch_folder("memory");

    std::vector<Case> cases;
    for (int i = 4; i < argc; ++i) {
        const std::filesystem::path database = argv[i];
        cases.push_back({database.filename().string(), bench::case_folder(scratch, i), {}});
    }
    for (int r = 0; r < runs; ++r) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // A fresh copy each run: the program may write the marks of drink 1 back.
            std::filesystem::copy_file(argv[4 + i], cases[i].folder / "TPW77.ROL",
                                       std::filesystem::copy_options::overwrite_existing);
            cases[i].samples.push_back(run_once(probe, cases[i].folder));
        }
    }

    std::printf("platform %s, median of %d runs each; KiB, and the ratio to %s (target 1.5)\n",
                argv[1], runs, cases.front().label.c_str());
    std::printf("%-24s %12s %12s %12s %12s %8s %8s\n", "database", "shown RSS", "shown HWM",
                "listed RSS", "listed HWM", "x shown", "x listed");
    const long base_shown = bench::median_of(cases.front().samples, &Sample::shown_rss);
    const long base_listed = bench::median_of(cases.front().samples, &Sample::listed_rss);
    for (Case& c : cases) {
        const long shown = bench::median_of(c.samples, &Sample::shown_rss);
        const long listed = bench::median_of(c.samples, &Sample::listed_rss);
        std::printf("%-24s %12ld %12ld %12ld %12ld %8.2f %8.2f\n", c.label.c_str(), shown,
                    bench::median_of(c.samples, &Sample::shown_hwm), listed,
                    bench::median_of(c.samples, &Sample::listed_hwm),
                    double(shown) / double(base_shown), double(listed) / double(base_listed));
    }
    std::filesystem::remove_all(scratch);
    return 0;
}
