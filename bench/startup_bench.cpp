// Whole-process start-up of the drink guide, from exec to the first drink on screen (the main
// window mapped, exposed and painted), beside two floors started the same way: an empty Qt main
// window of the same size (and one with a menu bar and a line of text), and the main window's
// own form filled with drink 1, which any build of this window pays. The cases take turns, run
// after run, so that a slower moment of the machine falls on all of them alike, and each starts
// after a short pause: straight after a probe's exit the X server is still taking down its windows,
// which slowed the next start by as much as 20 ms, more for a small probe than a large one,
// whereas a user starts the program on a settled desktop. Prints, for each, the median time to
// the window on screen and to the end of the process, and the resident memory at that moment
// and at its peak, each beside the empty window's and the form's.
//
//   startup_bench PLATFORM PROBE EMPTY_PROBE FORM_PROBE RUNS DATABASE [DATABASE ...]
//
// PLATFORM is a Qt platform plugin: offscreen, or xcb under an X server such as Xvfb. PROBE is
// run in a fresh folder holding a copy of each DATABASE as TPW77.ROL. The empty window is given
// the size the program's main window reports, and the benchmark stops if any window's differs.
#include "process_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

struct Sample {
    double milliseconds;  // to the end of the process
    double mapped_ms = 0; // to the window on screen, painted
    long max_rss_kib;
    long mapped_rss_kib = 0;
    int width = 0;
    int height = 0;
};

std::filesystem::path g_report;

// Long enough for the X server to finish with the previous probe (20 ms was seen to suffice).
constexpr auto kSettle = std::chrono::milliseconds(60);

Sample run_once(const std::string& program, const std::filesystem::path& folder,
                const std::vector<std::string>& arguments) {
    bench::Child child(program, folder, arguments, false);
    std::this_thread::sleep_for(kSettle);
    std::filesystem::remove(g_report);
    // steady_clock is CLOCK_MONOTONIC, the clock the probe reads when its window is up.
    const auto start = std::chrono::steady_clock::now();
    child.start();
    rusage usage{};
    const bool exited = child.wait(&usage);
    const auto end = std::chrono::steady_clock::now();
    if (!exited) {
        std::fprintf(stderr, "%s failed in %s\n", program.c_str(), folder.c_str());
        std::exit(1);
    }
    Sample sample{std::chrono::duration<double, std::milli>(end - start).count(), 0,
                  usage.ru_maxrss};
    std::ifstream report(g_report);
    long long mapped_ns = 0;
    if (!(report >> mapped_ns >> sample.width >> sample.height >> sample.mapped_rss_kib)) {
        std::fprintf(stderr, "%s wrote no report\n", program.c_str());
        std::exit(1);
    }
    const long long start_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    sample.mapped_ms = double(mapped_ns - start_ns) / 1e6;
    return sample;
}

// Medians of the times; the largest of the memory figures.
Sample median(const std::vector<Sample>& samples) {
    std::vector<double> exit_ms;
    std::vector<double> mapped_ms;
    Sample m = samples.front();
    for (const Sample& s : samples) {
        exit_ms.push_back(s.milliseconds);
        mapped_ms.push_back(s.mapped_ms);
        m.max_rss_kib = std::max(m.max_rss_kib, s.max_rss_kib);
        m.mapped_rss_kib = std::max(m.mapped_rss_kib, s.mapped_rss_kib);
    }
    m.milliseconds = bench::median_of(exit_ms);
    m.mapped_ms = bench::median_of(mapped_ms);
    return m;
}

struct Case {
    std::string label;
    std::string program;
    std::filesystem::path folder;
    std::vector<std::string> arguments;
    std::vector<Sample> samples;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: startup_bench PLATFORM PROBE EMPTY_PROBE FORM_PROBE RUNS "
                             "DATABASE...\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", argv[1], 1);
    const std::string probe = std::filesystem::absolute(argv[2]);
    const std::string empty = std::filesystem::absolute(argv[3]);
    const std::string form = std::filesystem::absolute(argv[4]);
    const int runs = std::max(1, std::atoi(argv[5]));

    const auto scratch = bench::scratch_folder("startup");

    g_report = scratch / "report";
    setenv("STARTUP_PROBE_REPORT", g_report.c_str(), 1);

    std::vector<Case> cases;
    cases.push_back({"empty Qt main window", empty, scratch, {}, {}});
    cases.push_back({"main window with menu and text", empty, scratch, {"text"}, {}});
    cases.push_back({"main window form with drink 1", form, scratch, {}, {}});
    constexpr std::size_t kFirstProgram = 3;
    for (int i = 6; i < argc; ++i) {
        const std::filesystem::path database = argv[i];
        const auto folder = bench::case_folder(scratch, i);
        std::filesystem::copy_file(database, folder / "TPW77.ROL",
                                   std::filesystem::copy_options::overwrite_existing);
        cases.push_back({database.filename().string(), probe, folder, {}, {}});
    }
    // The first run of each warms the page cache. The program's goes first: its main window's
    // size, menu bar included, is the size the empty windows are given.
    const Sample program = run_once(cases[kFirstProgram].program, cases[kFirstProgram].folder,
                                    cases[kFirstProgram].arguments);
    const std::string size = std::to_string(program.width) + "x" + std::to_string(program.height);
    cases[0].arguments.push_back(size);
    cases[1].arguments.push_back(size);
    for (Case& c : cases) {
        const Sample first = run_once(c.program, c.folder, c.arguments);
        if (first.width != program.width || first.height != program.height) {
            std::fprintf(stderr, "%s shows a window of %dx%d, the program one of %s\n",
                         c.label.c_str(), first.width, first.height, size.c_str());
            return 1;
        }
    }
    for (int r = 0; r < runs; ++r) {
        for (Case& c : cases)
            c.samples.push_back(run_once(c.program, c.folder, c.arguments));
    }

    std::printf("platform %s, window %s, median of %d runs each (memory: largest)\n", argv[1],
                size.c_str(), runs);
    std::printf("%-31s %9s %6s %6s %9s %6s %9s %6s %6s %9s %6s\n", "case", "shown ms", "xempty",
                "xform", "exit ms", "xempty", "RSS KiB", "xempty", "xform", "peak KiB", "xempty");
    const Sample base = median(cases.front().samples);
    const Sample floor = median(cases[kFirstProgram - 1].samples);
    for (const Case& c : cases) {
        const Sample s = median(c.samples);
        std::printf("%-31s %9.1f %6.2f %6.2f %9.1f %6.2f %9ld %6.2f %6.2f %9ld %6.2f\n",
                    c.label.c_str(), s.mapped_ms, s.mapped_ms / base.mapped_ms,
                    s.mapped_ms / floor.mapped_ms, s.milliseconds,
                    s.milliseconds / base.milliseconds, s.mapped_rss_kib,
                    double(s.mapped_rss_kib) / double(base.mapped_rss_kib),
                    double(s.mapped_rss_kib) / double(floor.mapped_rss_kib), s.max_rss_kib,
                    double(s.max_rss_kib) / double(base.max_rss_kib));
    }
    // The program's time to its first drink on screen beside the form probe (the main window's
    // own design filled with drink 1) and beside the independent probe (an empty Qt main window
    // with a menu bar and one label).
    const struct {
        const char* name;
        const Sample floor;
        double target;
    } yardsticks[] = {{"form probe", floor, 1.15},
                      {"window with menu and label", median(cases[1].samples), 1.3}};
    std::printf("\n%-24s %-28s %9s %9s %6s %6s  %s\n", "program on", "beside", "shown ms",
                "floor ms", "ratio", "target", "verdict");
    for (std::size_t k = kFirstProgram; k < cases.size(); ++k) {
        const Sample s = median(cases[k].samples);
        for (const auto& y : yardsticks) {
            const double ratio = s.mapped_ms / y.floor.mapped_ms;
            std::printf("%-24s %-28s %9.1f %9.1f %6.2f %6.2f  %s\n", cases[k].label.c_str(), y.name,
                        s.mapped_ms, y.floor.mapped_ms, ratio, y.target,
                        ratio <= y.target ? "met" : "missed");
        }
    }
    std::filesystem::remove_all(scratch);
    return 0;
}
