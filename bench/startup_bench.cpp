// Whole-process start-up of the drink guide, from exec to the first drink on screen (the main
// window mapped, exposed and painted), beside an empty Qt main window started the same way
// (and one with a menu bar and a line of text). The cases take turns, run after run, so that
// a slower moment of the machine falls on all of them alike. Prints the median wall time and
// the peak resident memory of each case.
//
//   startup_bench PLATFORM PROBE EMPTY_PROBE RUNS DATABASE [DATABASE ...]
//
// PLATFORM is a Qt platform plugin: offscreen, or xcb under an X server such as Xvfb. PROBE is
// run in a fresh folder holding a copy of each DATABASE as TPW77.ROL.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    long max_rss_kib;
};

Sample run_once(const std::string& program, const std::filesystem::path& folder,
                const char* argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed in %s\n", program.c_str(), folder.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

Sample median(std::vector<Sample> samples) {
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.milliseconds < b.milliseconds; });
    Sample middle = samples[samples.size() / 2];
    long rss = 0;
    for (const Sample& s : samples)
        rss = std::max(rss, s.max_rss_kib);
    middle.max_rss_kib = rss;
    return middle;
}

struct Case {
    std::string label;
    std::string program;
    std::filesystem::path folder;
    const char* argument = nullptr;
    std::vector<Sample> samples;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: startup_bench PLATFORM PROBE EMPTY_PROBE RUNS DATABASE...\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", argv[1], 1);
    const std::string probe = std::filesystem::absolute(argv[2]);
    const std::string empty = std::filesystem::absolute(argv[3]);
    const int runs = std::max(1, std::atoi(argv[4]));

    const auto scratch =
        std::filesystem::temp_directory_path() / ("tapwright-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    setenv("XDG_DATA_HOME", (scratch / "data-home").c_str(), 1);
    const auto runtime = scratch / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    std::vector<Case> cases;
    cases.push_back({"empty Qt main window", empty, scratch, nullptr, {}});
    cases.push_back({"main window with menu and text", empty, scratch, "text", {}});
    for (int i = 5; i < argc; ++i) {
        const std::filesystem::path database = argv[i];
        const auto folder = scratch / ("case" + std::to_string(i));
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(database, folder / "TPW77.ROL",
                                   std::filesystem::copy_options::overwrite_existing);
        cases.push_back({database.filename().string(), probe, folder, nullptr, {}});
    }
    for (Case& c : cases)
        run_once(c.program, c.folder, c.argument); // warms the page cache
    for (int r = 0; r < runs; ++r) {
        for (Case& c : cases)
            c.samples.push_back(run_once(c.program, c.folder, c.argument));
    }

    std::printf("platform %s, median of %d runs each\n", argv[1], runs);
    std::printf("%-34s %10s %12s %8s %8s\n", "case", "median ms", "peak RSS KiB", "x time",
                "x memory");
    const Sample base = median(cases.front().samples);
    for (const Case& c : cases) {
        const Sample s = median(c.samples);
        std::printf("%-34s %10.1f %12ld %8.2f %8.2f\n", c.label.c_str(), s.milliseconds,
                    s.max_rss_kib, s.milliseconds / base.milliseconds,
                    double(s.max_rss_kib) / double(base.max_rss_kib));
    }
    std::filesystem::remove_all(scratch);
    return 0;
}
