/*
 * Turns system error numbers into the run-time library's input/output codes and builds the error
 * shown when a file cannot be created or replaced. InOutCodeFromErrno picks the code;
 * CannotWriteError then looks at the disk again (folders via FirstBlockedFolder, name length via
 * NameMaxOf, the file's mode and write access) to add a reason. WhyCannotWrite checks the same
 * things before any write and returns the errno that CannotWriteError explains.
 */
#include "platform/core/file_errors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>

namespace rtl {

namespace {

// The codes InOutError names: 2 to 5 and 100 to 106.
bool IsKnownCode(int code) {
    return (code >= 2 && code <= 5) || (code >= 100 && code <= 106);
}

// The first folder on the way to `folder` that cannot be reached, with the
// reason: ENOENT where it is missing, ENOTDIR where a file stands in its
// place; {0, ""} when all are there.
std::pair<int, std::string> FirstBlockedFolder(const std::string& folder) {
    std::filesystem::path at;
    // `at` grows one part at a time: for "/a/b" it stats "/", then "/a", then "/a/b".
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        at /= part;
        struct stat st {};
        // Any other stat failure, such as EACCES on a folder that cannot be searched, is returned
        // as it is.
        if (::stat(at.c_str(), &st) != 0) return {errno, at.string()};
        if (!S_ISDIR(st.st_mode)) return {ENOTDIR, at.string()};
    }
    return {0, {}};
}

}  // namespace

// "a/b/c" gives "a/b", "/c" gives "/", "c" gives ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// With no slash, npos + 1 wraps to 0, so the whole path is the name.
std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

int InOutCodeFromErrno(int err, bool creating) {
    switch (err) {
        // When creating, a missing name means a missing folder on the way.
        case ENOENT: return creating ? InOutError::PathNotFound : InOutError::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return InOutError::PathNotFound;
        case EMFILE:
        case ENFILE: return InOutError::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY: return InOutError::AccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return InOutError::DiskFull;
        // An unlisted number inside those ranges becomes 1000 + it, so it never shows a standard
        // text that does not belong to it.
        default: return IsKnownCode(err) ? 1000 + err : err;
    }
}

long NameMaxOf(const std::string& folder) {
    const long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on failure or where there is no limit.
    return n > 0 ? n : NAME_MAX;
}

InOutError CannotWriteError(int err, const std::string& path, const std::string& examined) {
    const std::string& at = examined.empty() ? path : examined;
    const std::string folder = FolderOf(at);
    const int code = InOutCodeFromErrno(err, true);
    const auto because = [&](const std::string& why) {
        return InOutError::Saying(code, InOutError::TextFor(code) + ": " + why, path);
    };
    struct stat st {};
    switch (err) {
        case ENOENT:
        case ENOTDIR: {
            // If every folder is there, or stat fails some other way, the generic error below is
            // used.
            const auto [blocked, where] = FirstBlockedFolder(folder);
            if (blocked == ENOENT)
                return InOutError::Saying(code, "The folder " + where + " does not exist", path);
            if (blocked == ENOTDIR) return because(where + " is a file, not a folder");
            break;
        }
        case ENAMETOOLONG: {
            const std::size_t name = FileNameOf(at).size();
            const long most = NameMaxOf(folder);
            // Only an over-long last name is blamed; otherwise it is the whole path.
            if (name > static_cast<std::size_t>(most))
                return because("the name has " + std::to_string(name) + " bytes, more than the " +
                               std::to_string(most) + " a name in " + folder + " can hold");
            return because("the path is longer than the " + std::to_string(PATH_MAX - 1) +
                           " bytes the system takes");
        }
        case ELOOP: return because("the symbolic links on the way lead round in a loop");
        case EISDIR:
            if (::stat(at.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                return because("it is a folder, not a file");
            return because("it is not a plain file");
        case EACCES:
        case EPERM:
            // An existing file that is not writable is read-only; a missing one points to the
            // folder.
            if (::stat(at.c_str(), &st) == 0 && ::access(at.c_str(), W_OK) != 0)
                return because("the file is read-only");
            return because("no permission to write in the folder " + folder);
        case EROFS: return because(folder + " is on a disk that is read-only");
        default: break;
    }
    return InOutError(code, path);
}

int WhyCannotWrite(const std::string& path) {
    // An empty path is reported as a missing file.
    if (path.empty()) return ENOENT;
    const std::string folder = FolderOf(path);
    if (const int blocked = FirstBlockedFolder(folder).first; blocked != 0) return blocked;
    const std::size_t name = FileNameOf(path).size();
    // PATH_MAX counts the closing null byte, so a path of PATH_MAX bytes is already too long.
    if (path.size() >= PATH_MAX || name > static_cast<std::size_t>(NameMaxOf(folder))) return ENAMETOOLONG;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        // Anything but a plain file counts as EISDIR; CannotWriteError then tells a folder from
        // other kinds.
        if (!S_ISREG(st.st_mode)) return EISDIR;
        return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
    }
    // A new file needs write access to its folder; on a read-only disk access may fail with EROFS.
    return ::access(folder.c_str(), W_OK) == 0 ? 0 : errno;
}

}  // namespace rtl
