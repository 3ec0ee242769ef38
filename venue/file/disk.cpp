#include "venue/file/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

namespace venuefile {

namespace {

using rtl::FileNameOf;
using rtl::FolderOf;
using rtl::InOutError;

[[noreturn]] void Fail(int err, const std::string& path) {
    throw InOutError(InOutCodeFromErrno(err, false), path);
}

// A save of `path` failed; `examined` (where a link leads) tells why.
[[noreturn]] void FailWriting(int err, const std::string& path, const std::string& examined) {
    throw rtl::CannotWriteError(err, path, examined);
}

// Closes a descriptor when the scope is left early.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result, which for a written file can carry
    // a late write error.
    int Close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// The path a chain of symbolic links ends at (the path itself when it is no
// link); a relative link is taken from its own folder.  Too many links:
// "Invalid filename", as the system says for a loop.
std::string LinkTarget(const std::string& path) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat lst {};
        if (::lstat(at.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) return at;
        std::vector<char> buf(PATH_MAX + 1);
        const ssize_t n = ::readlink(at.c_str(), buf.data(), buf.size());
        if (n < 0) FailWriting(errno, path, at);
        if (static_cast<std::size_t>(n) >= buf.size()) FailWriting(ENAMETOOLONG, path, at);
        std::string next(buf.data(), static_cast<std::size_t>(n));
        if (next.empty()) FailWriting(ENOENT, path, at);
        at = next.front() == '/' ? next : FolderOf(at) + "/" + next;
    }
    FailWriting(ELOOP, path, path);
}

mode_t DefaultMode() {
    // The process runs everything on one thread, so reading the umask this
    // way cannot race.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A save's temporary: "." + the target's name, cut to fit + "." + six
// letters or digits at random + "." + the check.  The check, over the
// target's whole name and the six, is what proves a left-over the save's
// own: a user who names a file ".hall.ven.backup" or ".hall.ven.a1B2c3"
// keeps it.
constexpr std::size_t kRandomLength = 6;
constexpr std::size_t kCheckLength = 10;
constexpr std::size_t kTempExtra = 1 + 1 + kRandomLength + 1 + kCheckLength;

std::string CheckOf(const std::string& name, std::string_view random) {
    // 64-bit FNV-1a; its top 40 bits, which every byte reaches.
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    for (const char c : name) mix(static_cast<unsigned char>(c));
    mix(0);
    for (const char c : random) mix(static_cast<unsigned char>(c));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string check(kCheckLength, '0');
    for (std::size_t i = 0; i < kCheckLength; ++i) check[i] = kHex[(h >> (60 - 4 * i)) & 0xF];
    return check;
}

std::string TemporaryName(const std::string& name, long nameMax, std::string_view random) {
    const std::size_t room =
        nameMax > static_cast<long>(kTempExtra) ? static_cast<std::size_t>(nameMax) - kTempExtra : 0;
    std::size_t keep = std::min(name.size(), room);
    // Cut between characters: a UTF-8 continuation byte starts none.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return "." + name.substr(0, keep) + "." + std::string(random) + "." + CheckOf(name, random);
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    if (entry.size() < kTempExtra || entry[0] != '.') return false;
    const std::size_t kept = entry.size() - kTempExtra;
    const std::size_t randomAt = kept + 2;
    if (kept > name.size() || entry.compare(1, kept, name, 0, kept) != 0 || entry[kept + 1] != '.' ||
        entry[randomAt + kRandomLength] != '.')
        return false;
    const std::string_view random = std::string_view(entry).substr(randomAt, kRandomLength);
    return entry.compare(entry.size() - kCheckLength, kCheckLength, CheckOf(name, random)) == 0;
}

// A temporary younger than this may belong to a save between creating it and
// locking it; a left-over is removed by a later save instead.
constexpr std::time_t kLeftoverAgeSeconds = 10;

// A folder, opened to name files in it whatever becomes of its path.
int OpenFolder(const std::string& folder) {
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

void RemoveLeftoversIn(int folder, const std::string& name) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* d = ::fdopendir(listed);
    if (d == nullptr) {
        ::close(listed);
        return;
    }
    std::vector<std::string> found;
    while (const dirent* e = ::readdir(d))
        if (IsTemporaryOf(e->d_name, name)) found.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& entry : found) {
        Descriptor fd(
            ::openat(folder, entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        if (fd.get() < 0) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // A save only just started may not have locked its temporary yet.
        if (st.st_mtime > ::time(nullptr) - kLeftoverAgeSeconds) continue;
        // A save in progress holds its lock; a killed one holds none.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        ::unlinkat(folder, entry.c_str(), 0);
    }
}

}  // namespace

FileTooLarge::FileTooLarge(std::size_t maxBytes, const std::string& path)
    : rtl::RuntimeError(1000 + EFBIG, "File too large: more than " + std::to_string(maxBytes) +
                                          " bytes (" + path + ")") {}

NotAFile::NotAFile(std::string kind, const std::string& path)
    : rtl::InOutError(
          rtl::InOutError::Saying(AccessDenied, TextFor(AccessDenied) + ": " + kind + ", not a file", path)),
      kind_(std::move(kind)) {}

namespace {

// What a path that is no plain file is, for NotAFile.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    return ReadWholeFile(path, static_cast<std::size_t>(-1));
}

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK so that opening a pipe cannot wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        const int err = errno;
        // A socket, or a device without its driver, cannot be opened at all.
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            throw NotAFile(KindOf(st.st_mode), path);
        Fail(err, path);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) Fail(errno, path);
    if (!S_ISREG(st.st_mode)) throw NotAFile(KindOf(st.st_mode), path);
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) throw FileTooLarge(maxBytes, path);

    std::string data;
    if (st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buf, sizeof buf);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(errno, path);
        }
        if (got == 0) break;
        if (static_cast<std::size_t>(got) > maxBytes - data.size()) throw FileTooLarge(maxBytes, path);
        data.append(buf, static_cast<std::size_t>(got));
    }
    if (fd.Close() != 0) Fail(errno, path);
    return data;
}

void SaveFileAtomically(const std::string& path, std::string_view contents) {
    if (path.empty()) throw InOutError(InOutError::FileNotFound, path);

    // Follow a symbolic link to the file it names, also when that file does
    // not exist yet: the link stays and the file appears where it points.
    const std::string target = LinkTarget(path);
    const std::string name = FileNameOf(target);
    Descriptor folder(OpenFolder(FolderOf(target)));
    if (folder.get() < 0) FailWriting(errno, path, target);

    mode_t mode = 0;
    struct stat st {};
    if (::fstatat(folder.get(), name.c_str(), &st, 0) == 0) {
        if (!S_ISREG(st.st_mode)) FailWriting(EISDIR, path, target);
        if (::faccessat(folder.get(), name.c_str(), W_OK, 0) != 0) FailWriting(errno, path, target);
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        FailWriting(errno, path, target);
    } else {
        mode = DefaultMode();
    }

    RemoveLeftoversIn(folder.get(), name);

    const long nameMax = rtl::NameMaxOf(FolderOf(target));
    std::random_device random;
    static constexpr char kDrawn[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string tempName;
    int made = -1;
    for (int tries = 0; made < 0 && tries < 100; ++tries) {
        std::string drawn(kRandomLength, '0');
        for (char& c : drawn) c = kDrawn[random() % 62];
        tempName = TemporaryName(name, nameMax, drawn);
        made = ::openat(folder.get(), tempName.c_str(),
                        O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (made < 0 && errno != EEXIST) break;
    }
    if (made < 0) FailWriting(errno, path, target);
    Descriptor fd(made);
    // The lock tells a later save that this temporary is no left-over.  It
    // belongs to the open file, which `held` keeps open until the rename is
    // done, also once `fd` is closed.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    Descriptor held(::dup(fd.get()));

    int err = 0;
    if (::fchmod(fd.get(), mode) != 0) err = errno;
    std::size_t done = 0;
    while (err == 0 && done < contents.size()) {
        const ssize_t put = ::write(fd.get(), contents.data() + done, contents.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            err = errno;
        } else {
            done += static_cast<std::size_t>(put);
        }
    }
    if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
    if (fd.Close() != 0 && err == 0) err = errno;
    if (err == 0 && ::renameat(folder.get(), tempName.c_str(), folder.get(), name.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlinkat(folder.get(), tempName.c_str(), 0);
        FailWriting(err, path, target);
    }

    // Make the rename itself durable.  The new file is complete and in place
    // whatever happens here, so a failure is not reported.
    Descriptor sync(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (sync.get() >= 0) ::fsync(sync.get());
}

void RemoveSaveLeftovers(const std::string& path) {
    try {
        const std::string target = LinkTarget(path);
        Descriptor folder(OpenFolder(FolderOf(target)));
        if (folder.get() >= 0) RemoveLeftoversIn(folder.get(), FileNameOf(target));
    } catch (const std::exception&) {
        // A link that leads nowhere has no temporaries to remove.
    }
}

}  // namespace venuefile
