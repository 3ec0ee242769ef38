// A save that fails leaves the previous file as it was, no temporary file
// behind, and says why.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "venue/storage/venue_storage.h"
#include "venue/file/tests/killed_save.h"
#include "venue/storage/tests/storage_test_util.h"

using namespace storage_test;

namespace {

// Each test starts from a fresh temporary folder holding hall.ven, a copy of the bytes of the test
// data file current.ven, and from a venue of type "Arvo" with 8 cabinets that would save without
// error.
class FailedSave : public ::testing::Test {
protected:
    FailedSave() {
        venue_.SetArrayType("Arvo");
        venue_.VenueName = "new design";
        venue_.NumBoxes1 = 8;
        previous_ = ReadRaw(DataPath("current.ven"));
        WriteRaw(dir_ / "hall.ven", previous_);
    }
    // Both halves matter: the bytes must be unchanged, and the folder must hold hall.ven alone, so
    // a temporary left behind by the save fails the test.
    void ExpectPreviousKept() {
        EXPECT_EQ(ReadRaw(dir_ / "hall.ven"), previous_);
        EXPECT_EQ(dir_.Entries(), std::set<std::string>{"hall.ven"});
    }

    TempFolder dir_;
    TVenue venue_;
    std::string previous_;
};

}  // namespace

TEST_F(FailedSave, MissingFolder) {
    // SaveVenueToFile appends ".ven" before anything else, so the message names both the missing
    // folder and the full target path.
    EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(venue_, dir_ / "gone/hall"); }),
              "The folder " + (dir_ / "gone") + " does not exist (" + (dir_ / "gone/hall.ven") + ")");
    ExpectPreviousKept();
}

TEST_F(FailedSave, TargetIsAFolder) {
    // A folder takes the target's name; the expected entries include it, so ExpectPreviousKept
    // cannot be used here.
    ASSERT_EQ(::mkdir((dir_ / "folder.ven").c_str(), 0700), 0);
    EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(venue_, dir_ / "folder"); }),
              "File access denied: it is a folder, not a file (" + (dir_ / "folder.ven") + ")");
    EXPECT_EQ(dir_.Entries(), (std::set<std::string>{"folder.ven", "hall.ven"}));
    EXPECT_EQ(ReadRaw(dir_ / "hall.ven"), previous_);
}

TEST_F(FailedSave, WriteFailingMidway) {
    // The file size limit stops the write after 1000 of some 2600 bytes.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that going past the limit makes the write fail with an error instead
    // of ending the process; both the limit and the handler are put back before any check runs.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ErrorOf([&] { SaveVenueToFile(venue_, dir_ / "hall"); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // The error for the size limit is reported as "Disk full".
    EXPECT_EQ(error, "Disk full (" + (dir_ / "hall.ven") + ")");
    ExpectPreviousKept();
}

TEST_F(FailedSave, ValueWithoutAFormStopsBeforeTheDisk) {
    venue_.CoverageStop = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(venue_, dir_ / "hall"); }),
              "Cannot write CoverageStop = NaN: not a finite number (" + (dir_ / "hall.ven") + ", line 20)");
    ExpectPreviousKept();
    // A finite value lets this second save get past the plane checks and reach the splay angle
    // check.
    venue_.CoverageStop = 30;
    venue_.Splay->Angle[39] = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(venue_, dir_ / "hall"); }),
              "Cannot write Splay angle 39: not a finite number (" + (dir_ / "hall.ven") + ", line 110)");
    ExpectPreviousKept();
}

TEST_F(FailedSave, SuccessfulSaveReplacesTheFile) {
    SaveVenueToFile(venue_, dir_ / "hall");
    const std::vector<std::string> lines = Lines(ReadRaw(dir_ / "hall.ven"));
    ASSERT_EQ(lines.size(), 111u);
    EXPECT_EQ(lines[0], "new design");
    EXPECT_EQ(lines[5], "8");
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"hall.ven"});
}

TEST_F(FailedSave, VenueTheReaderWouldRefuseIsNotWritten) {
    const struct {
        const char* what;
        void (*edit)(TVenue&);
        std::string error;  // before " (path, line N)"
        int line;
    } cases[] = {
        {"41 cabinets", [](TVenue& v) { v.NumBoxes1 = 41; },
         "NumBoxes1 = 41: more cabinets in the array than the 40 of the splay list", 6},
        {"-1 cabinets", [](TVenue& v) { v.NumBoxes1 = -1; },
         "NumBoxes1 = -1: a cabinet count cannot be negative", 6},
        {"second count over", [](TVenue& v) { v.NumBoxes1 = 30; v.NumBoxes2 = 11; },
         "NumBoxes2 = 11: more cabinets in the array than the 40 of the splay list", 7},
        {"third count over",
         [](TVenue& v) { v.SetArrayType("MIXIvorDoviElka"); v.NumBoxes2 = 30; v.NumBoxes3 = 3; },
         "NumBoxes3 = 3: more cabinets in the array than the 40 of the splay list", 112},
        {"NaN height", [](TVenue& v) { v.ArrayHeight = std::numeric_limits<double>::quiet_NaN(); },
         "ArrayHeight = NaN: not a finite number", 4},
        {"force -2000", [](TVenue& v) { v.FTValue = -2000; },
         "FTValue = -2000: the push-over force must be above 0", 30},
        {"rig mode 3", [](TVenue& v) { v.RigMode = 3; },
         "RigMode = 3: unknown rig mode (1 flown, 2 ground-stacked)", 28},
        {"unknown type", [](TVenue& v) { v.ArrayType = "Zeta"; }, "Unknown array type \"Zeta\"", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from its own venue so that one case's edit cannot carry into the next.
        TVenue v;
        v.SetArrayType("Arvo");
        v.NumBoxes1 = 8;
        c.edit(v);
        EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(v, dir_ / "hall"); }),
                  "Cannot write " + c.error + " (" + (dir_ / "hall.ven") + ", line " +
                      std::to_string(c.line) + ")");
        ExpectPreviousKept();
    }
    // A count of a model the type does not have is not written, so not refused.
    venue_.NumBoxes3 = -5;
    // The save is expected to produce no error text.
    EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(venue_, dir_ / "hall"); }), "");
}

TEST_F(FailedSave, NoNameIsAnInvalidFilename) {
    // With no name there is no path to quote; a name ending in "/" is quoted with ".ven" appended.
    EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(venue_, ""); }), "Invalid filename");
    EXPECT_EQ(ErrorOf([&] { SaveVenueToFile(venue_, dir_.path() + "/"); }),
              "Invalid filename (" + dir_.path() + "/.ven)");
    ExpectPreviousKept();
}

// A save killed before its rename leaves its temporary beside the file; the
// next save of that file removes it, and nothing a user named, however
// alike.  A temporary only just made may belong to a save that has not
// locked it yet.
TEST_F(FailedSave, NextSaveRemovesOnlyTheLeftoversOfKilledSaves) {
    using killed_save::KillASave;
    const std::string killed = KillASave(dir_.path(), "hall.ven"), held = KillASave(dir_.path(), "hall.ven"),
                      fresh = KillASave(dir_.path(), "hall.ven"), others = KillASave(dir_.path(), "other.ven");
    // Adding "" to the set yields 5 entries only if the four names differ from each other and none
    // of them is empty.
    ASSERT_EQ((std::set<std::string>{killed, held, fresh, others, ""}).size(), 5u);
    std::string altered = killed;
    // Flipping the last character between '0' and '1' keeps a leftover's form but changes its
    // check, so the name has to survive.
    altered.back() = altered.back() == '0' ? '1' : '0';
    // A user's notes, the form the temporaries once had, a left-over's name
    // with its check changed.
    std::set<std::string> kept{".hall.ven.backup", ".hall.ven.copy01", ".hall.ven.a1B2c3", altered};
    for (const std::string& user : kept) WriteRaw(dir_ / user, previous_);
    kept.insert({held, others, killed});
    // Every file except fresh is aged, so only fresh looks just made, and it is kept.
    for (const std::string& name : kept) killed_save::MakeOld(dir_ / name);
    // killed is the only leftover that no one holds, is old and belongs to hall.ven, so it is
    // expected to go.
    kept.erase(killed);
    kept.insert({"hall.ven", fresh});
    // The exclusive lock makes held look like the temporary of a save still running.
    const int lock = ::open((dir_ / held).c_str(), O_RDONLY);  // a save still running
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    SaveVenueToFile(venue_, dir_ / "hall");
    ::close(lock);
    EXPECT_EQ(dir_.Entries(), kept);
}
