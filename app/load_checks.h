#pragma once
// What the window asks of a venue file before it loads it, beyond what the
// venue's reader asks (TForm1::ReadLoadableVenueFile runs them): that every
// value stands where its control can show it, and that the splay list is
// shown as it is computed.  Every refusal takes one form: what is wrong
// with which value, then the file and the line ("FTValue = 1E9: outside
// the 100 to 1000 of its up/down (hall.ven, line 30)").
//
// A venue file keeps each splay angle beside its per-cabinet index, and the
// two are read on their own: the array page, the venue page's grids and the
// printed table show a joint by its index (the step of its cabinet's
// table), by the ground-stack bar's hole, by the junction of a downfill
// model or by the allowed-angle table, while the rig is computed from the
// angle.  A file whose angle is not the one its joint shows would be shown
// as one rig and computed as another.  The window's hand-over lays its own
// joints by the same rows (LayJointsAsShown), so every file it writes loads.

#include <optional>
#include <string>

class TForm1;
class TLoudspeakerArray;
class TSplay;
class TVenue;
struct TVenueFileLines;
struct VenueData;

namespace loadcheck {

// "<what> (<path>, line <line>)"; without a line where it is 0.
std::string InFile(const std::string& what, const std::string& path, int line);
[[noreturn]] void RefuseInFile(const std::string& what, const std::string& path, int line);

// A trial load changes two things outside its own venue, which this puts
// back when it goes: the allowed-angle table's choice (a design chooses),
// and the rigging library's model, which the trial's rig evaluation
// replaced by its own (the window's array is evaluated again).
class TTrialLoad {
public:
    explicit TTrialLoad(TVenue& windowVenue);
    TTrialLoad(const TTrialLoad&) = delete;
    TTrialLoad& operator=(const TTrialLoad&) = delete;
    ~TTrialLoad();

private:
    TVenue& windowVenue_;
    int chosen_;
};

// The lengths, ear heights and push-over force of a file as the window
// takes them from outside its up/downs (a length below 0 becomes 0 where
// the page allows none); one no up/down can stand at is refused.
void TakeValues(const TForm1& w, VenueData& values, const TVenueFileLines& lines, const std::string& path);

// What joint k's row shows where its angle is another: the angle and step
// the row gives, and what is wrong with the joint's angle.  `array` is set
// up as the window's hand-over sets it (type, rig mode, counts).  A row
// shows the step of its cabinet's table that the joint's index names, the
// hole of the ground-stack bar nearest to its angle, the downfill model's
// junction, or the allowed-angle table's entry `chosenAllowed`; the top
// angle of a flown array and the joints set by their angle alone are free.
// Besides what its row shows, a joint may hold what the window's own
// controls set there: the stacked top-angle up/down steps joint 0 by the
// first model's table whatever row 0 is.
struct TJointShown {
    double Angle;
    int Index;
    std::string Why;  // "step 1 ("1.0") of the Arvo cabinet gives 1"
};
std::optional<TJointShown> JointShownOtherwise(TLoudspeakerArray& array, int rigMode, int k, int n1, int n2,
                                               const TSplay& splay, int chosenAllowed);

// Every joint its row shows otherwise takes the angle and step its row
// shows: a change of the counts, the rig mode or the type leaves joints in
// rows their angles do not fit (a bar's tilt on a step row, a step at a
// junction, a flown table's step under the stacked table).
void LayJointsAsShown(TLoudspeakerArray& array, int rigMode, int n1, int n2, int n3, TSplay& splay);

// The splay list of a file loaded without a design of its own: every joint
// from the top to the last cabinet the file holds has an index that is a
// step of a cabinet's table (0 to 8), and the angle its row shows, the
// allowed angle the load chooses at the Hoba-Bexa joint included.
// "Splay angle 2 = 7.5: step 1 ("1.0") of the Arvo cabinet gives 1
// (hall.ven, line 36)".
void CheckSplay(TLoudspeakerArray& array, int rigMode, int n1, int n2, int n3, const TSplay& splay,
                const TVenueFileLines& lines, const std::string& path);

// The entry of the allowed-angle table that holds `angle`, or none.
std::optional<int> AllowedAngleEntry(double angle);

}  // namespace loadcheck
