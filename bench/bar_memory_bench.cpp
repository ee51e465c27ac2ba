// Resident memory of the whole program with My Bar open, beside the program with the search
// window's full listing, on each drink file given. The two take turns, run after run; the
// medians are printed with their ratio beside the target.
//
//   bar_memory_bench PLATFORM PROBE RUNS DATABASE [DATABASE ...]
//
// PROBE is bar_memory_probe, run in a fresh folder holding a copy of the DATABASE as TPW77.ROL.
#include "process_bench.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Sample {
    long rss = 0;
    long hwm = 0;
};

Sample run_once(const std::string& probe, const std::filesystem::path& folder, const char* which,
                const std::filesystem::path& database) {
    // A fresh copy each run: the program may write the marks of drink 1 back.
    std::filesystem::copy_file(database, folder / "TPW77.ROL",
                               std::filesystem::copy_options::overwrite_existing);
    setenv("PROBE_WINDOW", which, 1);
    bench::Child child(probe, folder, {}, true);
    child.start();
    const std::string text = child.output();
    Sample s;
    if (!child.wait() || std::sscanf(text.c_str(), "open %ld %ld", &s.rss, &s.hwm) != 2) {
        std::fprintf(stderr, "%s (%s) failed in %s:\n%s\n", probe.c_str(), which, folder.c_str(),
                     text.c_str());
        std::exit(1);
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: bar_memory_bench PLATFORM PROBE RUNS DATABASE...\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", argv[1], 1);
    const std::string probe = std::filesystem::absolute(argv[2]);
    const int runs = std::max(1, std::atoi(argv[3]));
    const auto scratch = bench::scratch_folder("bar-memory");
    // The bar starts anew in every run.
    setenv("XDG_CONFIG_HOME", (scratch / "config-home").c_str(), 1);

    std::printf("platform %s, median of %d runs each; KiB\n", argv[1], runs);
    std::printf("%-24s %12s %12s %12s %12s %8s %8s  %s\n", "database", "search RSS", "search HWM",
                "bar RSS", "bar HWM", "ratio", "target", "verdict");
    for (int i = 4; i < argc; ++i) {
        const std::filesystem::path database = argv[i];
        const auto folder = bench::case_folder(scratch, i);
        std::vector<Sample> search, bar;
        for (int r = 0; r < runs; ++r) {
            search.push_back(run_once(probe, folder, "search", database));
            std::filesystem::remove_all(scratch / "config-home");
            bar.push_back(run_once(probe, folder, "bar", database));
        }
        const long search_rss = bench::median_of(search, &Sample::rss);
        const long bar_rss = bench::median_of(bar, &Sample::rss);
        const double ratio = double(bar_rss) / double(search_rss);
        std::printf("%-24s %12ld %12ld %12ld %12ld %8.2f %8.2f  %s\n", database.filename().c_str(),
                    search_rss, bench::median_of(search, &Sample::hwm), bar_rss,
                    bench::median_of(bar, &Sample::hwm), ratio, 1.3,
                    ratio <= 1.3 ? "met" : "missed");
    }
    std::filesystem::remove_all(scratch);
    return 0;
}
