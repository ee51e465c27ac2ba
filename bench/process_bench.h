#pragma once
// What the whole-process benchmarks share: a scratch folder standing in for the user's own,
// a probe program started in a folder of its own and waited for, and the median of the runs.
#include <algorithm>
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

namespace bench {

// A fresh folder for the whole benchmark, holding the data and runtime folders the probes are
// given, so that they neither read nor write anything of the user's.
inline std::filesystem::path scratch_folder(const std::string& kind) {
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("tapwright-" + kind + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    setenv("XDG_DATA_HOME", (scratch / "data-home").c_str(), 1);
    const auto runtime = scratch / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    return scratch;
}

// The folder, made in the scratch folder, where the probe runs on the database of argument i.
inline std::filesystem::path case_folder(const std::filesystem::path& scratch, int i) {
    const auto folder = scratch / ("case" + std::to_string(i));
    std::filesystem::create_directories(folder);
    return folder;
}

// A program run in a folder, its standard output kept when asked. All is set up before start(),
// so that a benchmark timing the process times little more than the spawn and the wait.
class Child {
public:
    Child(const std::string& program, const std::filesystem::path& folder,
          const std::vector<std::string>& arguments, bool keep_output)
        : program_(program) {
        if (keep_output && pipe(out_) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str());
        if (keep_output) {
            posix_spawn_file_actions_adddup2(&actions_, out_[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions_, out_[0]);
        }
        argv_.push_back(const_cast<char*>(program_.c_str()));
        for (const std::string& a : arguments)
            argv_.push_back(const_cast<char*>(a.c_str()));
        argv_.push_back(nullptr);
    }
    ~Child() {
        posix_spawn_file_actions_destroy(&actions_);
        for (int fd : out_)
            if (fd >= 0)
                close(fd);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The benchmark stops if the program cannot be started.
    void start() {
        if (posix_spawn(&pid_, program_.c_str(), &actions_, nullptr, argv_.data(), environ) != 0) {
            std::perror("posix_spawn");
            std::exit(1);
        }
    }

    // All the program writes to its standard output, up to its closing it.
    std::string output() {
        close(out_[1]);
        out_[1] = -1;
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(out_[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(n));
        return text;
    }

    // Waits for the program's end, its resources into usage if given: whether it exited with 0.
    bool wait(rusage* usage = nullptr) {
        int status = 0;
        wait4(pid_, &status, 0, usage);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string program_;
    std::vector<char*> argv_;
    posix_spawn_file_actions_t actions_;
    int out_[2] = {-1, -1};
    pid_t pid_ = 0;
};

template <typename T> T median_of(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of one field of the samples, as median_of(&Sample::rss).
template <typename Sample, typename T>
T median_of(const std::vector<Sample>& samples, T Sample::*field) {
    std::vector<T> values;
    for (const Sample& s : samples)
        values.push_back(s.*field);
    return median_of(values);
}

} // namespace bench
