#pragma once
// A save killed as it writes: a child process saves with a file-size limit
// below the contents, and the system ends it there (SIGXFSZ), as a crash would.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "venue/file/disk.h"

namespace killed_save {

namespace fs = std::filesystem;

// The name of what a killed save of `folder`/`name` left there ("" for none).
inline std::string KillASave(const std::string& folder, const std::string& name) {
    std::set<fs::path> before;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) before.insert(e.path().filename());
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0}, small{100, 100};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        venuefile::SaveFileAtomically(folder + "/" + name, std::string(5000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return "";
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (before.count(e.path().filename()) == 0) return e.path().filename();
    return "";
}

// Makes the file a minute old, as a save killed a minute ago left it.
inline void MakeOld(const std::string& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(1));
}

}  // namespace killed_save
