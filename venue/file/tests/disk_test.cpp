/*
 * Tests whole-file reading and atomic saving against a real scratch folder. Small helpers create
 * that folder, write and read raw bytes, list its entries, and turn a thrown rtl::InOutError into
 * its code and message. The reading tests check that bytes pass unchanged and that each failure
 * names the path and what it is. The saving tests check creating and replacing, kept permissions,
 * links, failures that leave the folder as it was, removal of a killed save's temporary, and a
 * write cut short by a file-size limit.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "platform/core/errors.h"
#include "venue/file/disk.h"
#include "venue/file/tests/killed_save.h"

using namespace venuefile;

namespace {

// A fresh folder under the temporary directory, removed with its files.
class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/venuefile-test.XXXXXX";
        // mkdtemp fills in the six X's inside tmpl's own buffer and creates the folder. When it
        // fails, path_ stays empty.
        char* made = ::mkdtemp(tmpl.data());
        if (made) path_ = made;
    }
    ~TempFolder() {
        ::chmod(path_.c_str(), 0700);
        std::string cmd = "rm -rf '" + path_ + "'";
        if (!path_.empty()) (void)std::system(cmd.c_str());
    }
    const std::string& path() const { return path_; }
    // The name is joined with "/", so dir / "sub/x.ven" names a file in a subfolder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteRaw(const std::string& path, const std::string& bytes) {
    // Binary mode and truncation keep bytes such as CR and NUL unchanged and replace any older,
    // longer content.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::string ReadRaw(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The folder's names are listed without "." and "..". A folder that cannot be opened gives an
// empty set.
std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.insert(n);
        }
        ::closedir(d);
    }
    return names;
}

// Returns the code of the InOutError that fn throws, with its message stored in *text when given.
// A result of 0 means nothing was thrown. Exceptions of other types are not caught here.
int CodeOf(void (*fn)(const std::string&), const std::string& arg, std::string* text = nullptr) {
    try {
        fn(arg);
    } catch (const rtl::InOutError& e) {
        if (text) *text = e.what();
        return e.code();
    }
    return 0;
}

// These are plain functions so they fit CodeOf's function pointer. A lambda without captures
// converts as well, as the write-limit test shows.
void Read(const std::string& p) { ReadWholeFile(p); }
void SaveX(const std::string& p) { SaveFileAtomically(p, "x"); }
void SaveNew(const std::string& p) { SaveFileAtomically(p, "new"); }

}  // namespace

// Each row maps an error number, for a file or for a path, to a run-time code. ENOENT gives 2 for
// a file and 3 for a path. A number with no code of its own gives 1000 plus the number, so EIO
// becomes 1005.
TEST(ErrnoMapping, RunTimeCodes) {
    // An error number that is also a run-time code must not pass for it:
    // EIO (5) is no "File access denied".
    const struct {
        int error;
        bool forPath;
        int code;
    } cases[] = {{ENOENT, false, 2}, {ENOENT, true, 3}, {ENOTDIR, false, 3}, {EMFILE, false, 4},
                 {EACCES, true, 5},  {EROFS, true, 5},  {EISDIR, true, 5},   {ENOSPC, true, 101},
                 {EFBIG, true, 101}, {EIO, false, 1000 + EIO}};
    for (const auto& c : cases)
        EXPECT_EQ(InOutCodeFromErrno(c.error, c.forPath), c.code) << c.error << " " << c.forPath;
    EXPECT_STREQ(rtl::InOutError(InOutCodeFromErrno(EIO, false)).what(), "I/O error 1005");
    // EXDEV for a path comes back as the number itself.
    EXPECT_EQ(InOutCodeFromErrno(EXDEV, true), EXDEV);
}

TEST(ReadingAFile, BytesAsTheyAre) {
    TempFolder dir;
    // The nine bytes hold CR LF, a lone CR, NUL and 0xFF. The length argument keeps the NUL, which
    // would otherwise end the literal.
    const std::string bytes("a\r\nb\rc\n\0\xFF", 9);
    WriteRaw(dir / "x.ven", bytes);
    EXPECT_EQ(ReadWholeFile(dir / "x.ven"), bytes);
    WriteRaw(dir / "empty.ven", "");
    // An empty file reads as an empty string, not as an error.
    EXPECT_EQ(ReadWholeFile(dir / "empty.ven"), "");
}

TEST(ReadingAFile, FailuresNameThePath) {
    TempFolder dir;
    std::string text;
    EXPECT_EQ(CodeOf(Read, dir / "missing.ven", &text), 2);
    // The message is the code's text followed by the path in parentheses.
    EXPECT_EQ(text, "File not found (" + (dir / "missing.ven") + ")");
    // A folder is no venue file.
    EXPECT_EQ(CodeOf(Read, dir.path(), &text), 5);
    EXPECT_EQ(text, "File access denied: a folder, not a file (" + dir.path() + ")");
    // A file used as a folder.
    WriteRaw(dir / "plain", "x");
    // A regular file used as a folder fails with ENOTDIR, which maps to code 3.
    EXPECT_EQ(CodeOf(Read, dir / "plain/x.ven"), 3);
    // A pipe with no writer: refused at once instead of waiting; a device
    // might never end, and a socket cannot be opened at all.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size, so a long TMPDIR could leave no room. The test stops rather than
    // bind a cut-off name.
    ASSERT_LT((dir / "socket").size(), sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", (dir / "socket").c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const auto& [path, what] : {std::pair{dir / "pipe", "a pipe"}, {std::string("/dev/null"), "a device"},
                                     {dir / "socket", "a socket"}}) {
        // All three give code 5 with their kind: the pipe and /dev/null through fstat after a
        // successful open, the socket through ENXIO from the open and a stat.
        EXPECT_EQ(CodeOf(Read, path, &text), 5);
        EXPECT_EQ(text, "File access denied: " + std::string(what) + ", not a file (" + path + ")");
    }
    ::close(sock);
}

TEST(ReadingAFile, UnreadableFileIsAccessDenied) {
    // Root passes the permission bits, so the open would succeed and nothing would be tested.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    TempFolder dir;
    WriteRaw(dir / "locked.ven", "x");
    ::chmod((dir / "locked.ven").c_str(), 0200);
    EXPECT_EQ(CodeOf(Read, dir / "locked.ven"), 5);
}

TEST(SavingAFile, CreatesAndReplaces) {
    TempFolder dir;
    const std::string target = dir / "hall.ven";
    SaveFileAtomically(target, "one\r\n");
    EXPECT_EQ(ReadRaw(target), "one\r\n");
    // Only the target is listed: the temporary was renamed over it, not left beside it.
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"hall.ven"});
    SaveFileAtomically(target, "two\r\nlines\r\n");
    EXPECT_EQ(ReadRaw(target), "two\r\nlines\r\n");
    // Saving no bytes gives an empty file.
    SaveFileAtomically(target, "");
    EXPECT_EQ(ReadRaw(target), "");
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"hall.ven"});
}

TEST(SavingAFile, KeepsThePermissionsOfTheOldFile) {
    TempFolder dir;
    const std::string target = dir / "hall.ven";
    WriteRaw(target, "old");
    // 0640 is not the usual 0666 less the umask, so the check shows the mode was taken from the
    // old file.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    SaveFileAtomically(target, "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SavingAFile, SymbolicLinkIsFollowed) {
    TempFolder dir;
    WriteRaw(dir / "real.ven", "old");
    ASSERT_EQ(::symlink((dir / "real.ven").c_str(), (dir / "link.ven").c_str()), 0);
    SaveFileAtomically(dir / "link.ven", "new");
    EXPECT_EQ(ReadRaw(dir / "real.ven"), "new");
    struct stat st {};
    // lstat looks at the link itself. It is still a link, so the rename went to the real file
    // rather than over the link.
    ASSERT_EQ(::lstat((dir / "link.ven").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(SavingAFile, DanglingSymbolicLinkGetsItsFileAndStaysALink) {
    // Each link names a file that does not exist yet: the save creates that
    // file and leaves the link as it was.
    TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0700), 0);
    const struct {
        const char* link;
        std::string pointsTo;
        std::string created;
    } cases[] = {
        {"absolute.ven", dir / "abs-target.ven", dir / "abs-target.ven"},
        {"relative.ven", "sub/rel-target.ven", dir / "sub/rel-target.ven"},
        {"sub/up.ven", "../up-target.ven", dir / "up-target.ven"},
        {"chain.ven", "absolute.ven", dir / "abs-target.ven"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_EQ(::symlink(c.pointsTo.c_str(), (dir / c.link).c_str()), 0);
        SaveFileAtomically(dir / c.link, std::string("saved via ") + c.link);
        EXPECT_EQ(ReadRaw(c.created), std::string("saved via ") + c.link);
        struct stat st {};
        ASSERT_EQ(::lstat((dir / c.link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
}

// A save that cannot be made says what stands in its way and leaves
// nothing behind; a link in its way stays.
TEST(SavingAFile, AMissingFolderALoopOrANameTooLongIsSaidAndLeavesNothingBehind) {
    TempFolder dir;
    ASSERT_EQ(::symlink((dir / "gone/target.ven").c_str(), (dir / "missing.ven").c_str()), 0);
    // The two links point at each other, so following them runs out of hops and the save fails
    // with the loop message.
    ASSERT_EQ(::symlink("loop-b.ven", (dir / "loop-a.ven").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a.ven", (dir / "loop-b.ven").c_str()), 0);
    WriteRaw(dir / "plain", "x");
    // link marks the rows whose path is itself a link that must survive the failed save.
    const struct { std::string name, why; bool link = false; } cases[] = {
        {"missing.ven", "The folder " + (dir / "gone") + " does not exist", true},
        {"loop-a.ven", "Invalid filename: the symbolic links on the way lead round in a loop", true},
        {"gone/deeper/hall.ven", "The folder " + (dir / "gone") + " does not exist"},
        {"plain/hall.ven", "Invalid filename: " + (dir / "plain") + " is a file, not a folder"},
        {std::string(256, 'n'),
         "Invalid filename: the name has 256 bytes, more than the 255 a name in " + dir.path() + " can hold"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        // Each of these failures carries code 3, the code for a path.
        EXPECT_EQ(CodeOf(SaveX, dir / c.name, &text), 3);
        EXPECT_EQ(text, c.why + " (" + (dir / c.name) + ")");
        if (!c.link) continue;
        struct stat st {};
        ASSERT_EQ(::lstat((dir / c.name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    // The only entries are the ones the test made: no temporary was left behind.
    EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"loop-a.ven", "loop-b.ven", "missing.ven", "plain"}));
}

// Every name the folder holds (255 bytes) is saved, and what a killed save
// of it left is removed by the next save.
TEST(SavingAFile, EveryNameTheFolderHoldsIsSavedAndCleanedUpAfter) {
    TempFolder dir;
    // The accented name is 1 + 125 × 2 bytes plus ".ven", which is 255. A temporary adds 19 bytes,
    // leaving room for 236 of the name. Byte 236 is the second byte of an é, so the cut moves back
    // to 235 to keep whole characters.
    std::string accented = "x";
    for (int i = 0; i < 125; ++i) accented += "\xC3\xA9";  // é
    for (const std::string& name : {std::string(251, 'a') + ".ven", accented + ".ven", std::string("h.ven")}) {
        SaveFileAtomically(dir / name, "x");
        // KillASave leaves a temporary of a killed save and returns its name. MakeOld ages it past
        // the ten seconds a save waits before it removes a left-over.
        const std::string left = killed_save::KillASave(dir.path(), name);
        ASSERT_NE(left, "");
        killed_save::MakeOld(dir / left);
        SaveFileAtomically(dir / name, "again");
        // The second save removed the aged left-over and put its own bytes in place.
        EXPECT_EQ(Entries(dir.path()).count(left), 0u);
        EXPECT_EQ(ReadRaw(dir / name), "again");
    }
}

// An existing target that is no regular file is refused as access denied, code 5, and the folder
// and its file are left as they were.
TEST(SavingAFile, TargetThatIsAFolderIsLeftAlone) {
    TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "hall.ven").c_str(), 0700), 0);
    WriteRaw(dir / "hall.ven/inside", "keep");
    std::string text;
    EXPECT_EQ(CodeOf(SaveX, dir / "hall.ven", &text), 5);
    EXPECT_EQ(text, "File access denied: it is a folder, not a file (" + (dir / "hall.ven") + ")");
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"hall.ven"});
    EXPECT_EQ(ReadRaw(dir / "hall.ven/inside"), "keep");
}

TEST(SavingAFile, WriteFailingMidwayKeepsTheOldFile) {
    // A file-size limit makes the write fail part way through, for root as
    // for anybody: what a full disk does.
    TempFolder dir;
    const std::string target = dir / "hall.ven";
    const std::string old = "the old design\r\n";
    WriteRaw(target, old);

    // A 100-byte file-size limit makes the 5000-byte write fail part way through. SIGXFSZ is
    // ignored so the signal does not end the process and the write returns EFBIG, which gives code
    // 101, "Disk full".
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string text;
    const int code = CodeOf([](const std::string& p) { SaveFileAtomically(p, std::string(5000, 'x')); },
                            target, &text);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(code, 101);
    EXPECT_EQ(text, "Disk full (" + target + ")");
    EXPECT_EQ(ReadRaw(target), old);
    // The temporary written in part was removed after the failure.
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"hall.ven"});
}

TEST(SavingAFile, ReadOnlyFolderOrFileIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder dir;
    const std::string target = dir / "hall.ven";
    WriteRaw(target, "old");
    // In a 0500 folder no temporary can be created, so the save fails with EACCES, code 5. The
    // folder is reopened to 0700 before it is checked.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
    EXPECT_EQ(CodeOf(SaveNew, target), 5);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
    EXPECT_EQ(ReadRaw(target), "old");
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"hall.ven"});
    // A read-only file in a writable folder is not replaced either.
    ASSERT_EQ(::chmod(target.c_str(), 0400), 0);
    EXPECT_EQ(CodeOf(SaveNew, target), 5);
    EXPECT_EQ(ReadRaw(target), "old");
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"hall.ven"});
}
