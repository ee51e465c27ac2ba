// Resident memory of the whole program on each drink file, with drink 1 shown and after the
// search window has listed every drink, beside its floor: an empty Qt window showing the same
// data read plainly (memory_floor_probe). Program and floor take turns, run after run, file
// after file; the median of each figure is printed, with the ratio, its target of 1.5 and the
// verdict.
//
//   memory_bench PLATFORM PROBE FLOOR_PROBE RUNS DATABASE [DATABASE ...]
//
// Both probes run in a fresh folder holding a copy of each DATABASE as TPW77.ROL.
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
    constexpr double kTarget = 1.5;
    if (argc < 6) {
        std::fprintf(stderr, "usage: memory_bench PLATFORM PROBE FLOOR_PROBE RUNS DATABASE...\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", argv[1], 1);
    const std::string probe = std::filesystem::absolute(argv[2]);
    const std::string floor_probe = std::filesystem::absolute(argv[3]);
    const int runs = std::max(1, std::atoi(argv[4]));

    const auto scratch = bench::scratch_folder("memory");

    std::vector<Case> cases;
    std::vector<Case> floors;
    for (int i = 5; i < argc; ++i) {
        const std::filesystem::path database = argv[i];
        cases.push_back({database.filename().string(), bench::case_folder(scratch, i), {}});
        floors.push_back({database.filename().string(), bench::case_folder(scratch, i), {}});
    }
    for (int r = 0; r < runs; ++r) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // A fresh copy each run: the program may write the marks of drink 1 back.
            std::filesystem::copy_file(argv[5 + i], cases[i].folder / "TPW77.ROL",
                                       std::filesystem::copy_options::overwrite_existing);
            cases[i].samples.push_back(run_once(probe, cases[i].folder));
            floors[i].samples.push_back(run_once(floor_probe, floors[i].folder));
        }
    }

    std::printf("platform %s, median of %d runs each; resident KiB (peak in brackets)\n", argv[1],
                runs);
    std::printf("%-20s %-7s %20s %20s %6s %6s  %s\n", "database", "moment", "program", "floor",
                "ratio", "target", "verdict");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const struct {
            const char* name;
            long Sample::*rss;
            long Sample::*hwm;
        } moments[] = {{"shown", &Sample::shown_rss, &Sample::shown_hwm},
                       {"listed", &Sample::listed_rss, &Sample::listed_hwm}};
        for (const auto& m : moments) {
            const long program = bench::median_of(cases[i].samples, m.rss);
            const long floor = bench::median_of(floors[i].samples, m.rss);
            const double ratio = double(program) / double(floor);
            const std::string p = std::to_string(program) + " (" +
                                  std::to_string(bench::median_of(cases[i].samples, m.hwm)) + ")";
            const std::string f = std::to_string(floor) + " (" +
                                  std::to_string(bench::median_of(floors[i].samples, m.hwm)) + ")";
            std::printf("%-20s %-7s %20s %20s %6.2f %6.1f  %s\n", cases[i].label.c_str(), m.name,
                        p.c_str(), f.c_str(), ratio, kTarget, ratio <= kTarget ? "met" : "missed");
        }
    }
    std::filesystem::remove_all(scratch);
    return 0;
}
