#pragma once
// A save killed as it writes, for the tests of what the next save or start
// removes: a child process saves with a file-size limit below the contents,
// and the system ends it there (SIGXFSZ), as a crash would.

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <set>
#include <string>

#include "venue/file/disk.h"

namespace killed_save {

inline std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) names.insert(e->d_name);
        ::closedir(d);
    }
    return names;
}

// Kills a save of `folder`/`name` and gives the name of what it left in the
// folder ("" when the save was not killed or left nothing).
inline std::string KillASave(const std::string& folder, const std::string& name) {
    const std::set<std::string> before = NamesIn(folder);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        venuefile::SaveFileAtomically(folder + "/" + name, std::string(5000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return "";
    for (const std::string& n : NamesIn(folder))
        if (before.count(n) == 0) return n;
    return "";
}

// Makes the file at `path` a minute old, as a save killed a minute ago left it.
inline bool MakeOld(const std::string& path) {
    const timespec times[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace killed_save
