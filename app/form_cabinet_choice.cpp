// The cabinet choice: one radio per array type on the "Single" and "Mixed"
// pages, the touring / install choice, the counts of up to three cabinet
// models with their up/downs and limits, the Hoba match and the clear
// buttons.  Every choice ends in Recalculate.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include "app/background1.h"
#include "platform/core/errors.h"
#include "platform/core/numtext.h"
#include "platform/core/rounding.h"
#include "app/rules/count_limits.h"
#include "app/rules/type_controls.h"
#include "app/rules/venue_page_layout.h"
#include "app/form_build.h"
#include "model/hardware/box.h"
#include "venue/model/venue.h"
#include "platform/qtapp/connect.h"
#include "platform/qtapp/updown.h"

namespace {

using formbuild::Spec;

// What a type's choice does to the rig, by rig mode.
enum class RigChoice : uint8_t {
    // None leaves the rig as it stands; CabinetChoiceClick's switch has a case for each value, so
    // a new value needs its own case there.
    None,
    StackedSet,          // stacked: the stack settings
    FrontRearThenStack,  // front and rear picks (flown: pick option 1); stacked: the stack settings
    FrontRearThenStackFT,  // as above, and the stacked test force 200
    FlownFrontRear,      // always flown with front and rear picks
    FlownFrontRearFront, // as above, grid at the front
    StackUnlessFlown,    // flown: front and rear picks, lift-bar side cleared; else the stack settings
    FrontRearAlways,     // front and rear picks; pick option 1 when flown
    FrontRearCovStart,   // as above, and the coverage start up/down follows
};

// One row per type radio: the member it fills, its object name and caption, the page it sits on,
// its place on that page, and what choosing it does to the rig. BuildCabinetChoice creates the
// radios from these rows. CabinetChoiceClick, TypeRadio and the clear methods find the radios
// through the same rows.
struct ChoiceRow {
    QRadioButton* TForm1::*radio;
    const char* name;
    const char* caption;
    bool mixedPage;
    TArrayType type;
    formbuild::Place at;
    RigChoice rig;
    bool clearSplay;  // the splay angles go back to zero first
};

using T = TArrayType;
using RC = RigChoice;

// RowOf matches rows by radio and TypeRadio matches them by type, each taking the first match, so
// each radio member and each type appears once. A place is left, top, width and height inside the
// row's page. Only the Rudd and Hoba rows clear the splay.
constexpr ChoiceRow kChoices[] = {
    {&TForm1::allarvorad, "allarvorad", "Arvo", false, T::Arvo, {4, 4, 70, 20}, RC::StackedSet, false},
    {&TForm1::allbexarad, "allbexarad", "Bexa", false, T::Bexa, {4, 24, 70, 20}, RC::FrontRearThenStack, false},
    {&TForm1::alldovirad, "alldovirad", "Dovi", false, T::Dovi, {4, 44, 70, 20}, RC::FrontRearThenStackFT, false},
    {&TForm1::AllElkarad, "AllElkarad", "Elka", false, T::Elka, {4, 64, 70, 20}, RC::FrontRearThenStackFT, false},
    {&TForm1::allruddrad, "allruddrad", "Rudd", false, T::Rudd, {80, 4, 70, 20}, RC::StackedSet, true},
    {&TForm1::allarvoxrad, "allarvoxrad", "Hoba", false, T::Hoba, {80, 24, 70, 20}, RC::FlownFrontRear, true},
    {&TForm1::allivorrad, "allivorrad", "Ivor", false, T::Ivor, {80, 44, 70, 20}, RC::FlownFrontRearFront, false},
    {&TForm1::mixarvobexarad, "mixarvobexarad", "Arvo Bexa", true, T::ArvoBexa, {4, 4, 100, 20}, RC::None, false},
    {&TForm1::mixarvogirafrad, "mixarvogirafrad", "Arvo Gira", true, T::ArvoGiraF, {4, 24, 100, 20}, RC::None, false},
    {&TForm1::mixBexaCadrirad, "mixBexaCadrirad", "Bexa Cadri", true, T::BexaCadri, {4, 44, 100, 20}, RC::StackUnlessFlown, false},
    {&TForm1::mixbexadoviRAD, "mixbexadoviRAD", "Bexa Dovi", true, T::BexaDovi, {4, 64, 100, 20}, RC::None, false},
    {&TForm1::mixdovielkarad, "mixdovielkarad", "Dovi Elka", true, T::DoviElka, {106, 4, 100, 20}, RC::StackUnlessFlown, false},
    {&TForm1::mixruddarvorad, "mixruddarvorad", "Rudd Arvo", true, T::RuddArvo, {106, 24, 100, 20}, RC::None, false},
    {&TForm1::mixruddbexarad, "mixruddbexarad", "Rudd Bexa", true, T::RuddBexa, {106, 44, 100, 20}, RC::None, false},
    {&TForm1::mixarvoxbexarad, "mixarvoxbexarad", "Hoba Bexa", true, T::HobaBexa, {106, 64, 100, 20}, RC::FrontRearAlways, false},
    {&TForm1::mixhobadovirad, "mixhobadovirad", "Hoba Dovi", true, T::HobaDovi, {208, 4, 110, 20}, RC::FrontRearAlways, false},
    {&TForm1::mixivordovirad, "mixivordovirad", "Ivor Dovi", true, T::IvorDovi, {208, 24, 110, 20}, RC::FrontRearAlways, false},
    {&TForm1::MIXIVORELKARAD, "MIXIVORELKARAD", "Ivor Elka", true, T::IvorElka, {208, 44, 110, 20}, RC::FrontRearCovStart, false},
    {&TForm1::MIXIVORDOVIELKARAD, "MIXIVORDOVIELKARAD", "Ivor Dovi Elka", true, T::IvorDoviElka, {208, 64, 120, 20}, RC::FrontRearCovStart, false},
};

namespace page = rules::venuepage;
// Place of the k-th count panel, k from 0. The panels share one top and stand kCountPanelPitch
// apart, starting at the cabinet choice's left edge, so k = 2 sits at Left + 2 * pitch.
constexpr formbuild::Place CountPanel(int k) {
    return {page::kCabinetChoice.Left + k * page::kCountPanelPitch, page::kCountTop,
            page::kCountPanelWidth, page::kCountPanelHeight};
}
constexpr formbuild::Place PlaceOf(rules::Box b) { return {b.Left, b.Top, b.Width, b.Height}; }

// Three count panels built on the venue tab with no caption, one for each model of a type with up
// to three models. They must exist before the kCountRows loop reads their members.
constexpr Spec<QWidget> kPanels[] = {
    {&TForm1::Numbox1pan, "Numbox1pan", nullptr, CountPanel(0)},
    {&TForm1::NumBox2Pan, "NumBox2Pan", nullptr, CountPanel(1)},
    {&TForm1::Numbox3Pan, "Numbox3Pan", nullptr, CountPanel(2)},
};

// The touring and install radios, placed by the venue page layout rather than on the cabinet
// pages.
constexpr Spec<QRadioButton> kModeRadios[] = {
    {&TForm1::tourrad, "tourrad", "Touring", PlaceOf(page::kTouring)},
    {&TForm1::installrad, "installrad", "Install", PlaceOf(page::kInstall)},
};

// Member pointers and object names for one count: its panel, label, read-only edit and up/down.
// The panel member is read, not created, so kPanels must be built first.
struct CountRow {
    QWidget* TForm1::*panel;
    QLabel* TForm1::*label;
    const char* labelName;
    const char* caption;
    QLineEdit* TForm1::*edit;
    const char* editName;
    qtapp::UpDown* TForm1::*upDown;
    const char* upDownName;
};

constexpr CountRow kCountRows[] = {
    {&TForm1::Numbox1pan, &TForm1::NumBox1Lab, "NumBox1Lab", "Num Arvo", &TForm1::NumBoxes,
     "NumBoxes", &TForm1::numbox1updn, "numbox1updn"},
    {&TForm1::NumBox2Pan, &TForm1::numbox2lab, "numbox2lab", "Num Bexa", &TForm1::NUMxaED,
     "NUMxaED", &TForm1::numbox2updn, "numbox2updn"},
    {&TForm1::Numbox3Pan, &TForm1::numbox3lab, "numbox3lab", "Num box3", &TForm1::numbox3ed,
     "numbox3ed", &TForm1::numbox3updn, "numbox3updn"},
};

// Each table pairs a widget member with the form method it runs; BuildCabinetChoice connects them
// only after every widget exists.
constexpr formbuild::On<qtapp::UpDown> kUpDownHandlers[] = {
    {&TForm1::numbox1updn, &TForm1::numbox1updnClick},
    {&TForm1::numbox2updn, &TForm1::numbox2updnClick},
    {&TForm1::numbox3updn, &TForm1::numbox3updnClick},
    {&TForm1::numhobaupdn, &TForm1::numhobaupdnClick},
};
constexpr formbuild::On<QRadioButton> kRadioHandlers[] = {
    {&TForm1::installrad, &TForm1::installradClick},
    {&TForm1::tourrad, &TForm1::tourradClick},
};
constexpr formbuild::On<QPushButton> kButtonHandlers[] = {
    {&TForm1::matchhobabut, &TForm1::matchhobabutClick},
    {&TForm1::clearsingle, &TForm1::clearsingleClick},
    {&TForm1::clearmix, &TForm1::clearmixClick},
};

// The count labels' model names, by TCabinetModel.
constexpr const char* kModelNames[] = {"",     "Arvo", "Bexa", "Rudd", "Hoba",
                                       "Dovi", "Gira", "Elka", "Ivor", "Cadri"};

// Compares the radio pointers the form currently holds, so a row is found only after
// BuildCabinetChoice has filled the members. A radio with no row gives null, which
// CabinetChoiceClick takes as nothing to do.
const ChoiceRow* RowOf(const TForm1& f, const QRadioButton* radio) {
    for (const ChoiceRow& r : kChoices)
        if (f.*r.radio == radio) return &r;
    return nullptr;
}

// Turns the std::string results of rtl::IntToStr into QString for the edits.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Creates the widgets in a fixed order: the tab pages and type radios, the Hoba match and clear
// controls, the count panels and their contents, and the mode radios. The handlers are connected
// last, so no setChecked or SetRange made during construction reaches a handler.
void TForm1::BuildCabinetChoice() {
    // The panel takes the page control's place; the page control fills it.
    Panel10 = formbuild::Make<QWidget>(VenueTab, "Panel10");
    formbuild::PlaceAt(Panel10, PlaceOf(page::kCabinetChoice));
    boxchoicePC = formbuild::Make<QTabWidget>(Panel10, "boxchoicePC");
    boxchoicePC->setGeometry(0, 0, page::kCabinetChoice.Width, page::kCabinetChoice.Height);
    // Both pages are made without a parent; addTab reparents them into the tab widget.
    Singlets = formbuild::Make<QWidget>(nullptr, "Singlets");
    Mixedts = formbuild::Make<QWidget>(nullptr, "Mixedts");
    boxchoicePC->addTab(Singlets, QStringLiteral("Single"));
    boxchoicePC->addTab(Mixedts, QStringLiteral("Mixed"));
    for (const ChoiceRow& r : kChoices) {
        auto* radio = formbuild::Make<QRadioButton>(r.mixedPage ? Mixedts : Singlets, r.name,
                                                    r.caption);
        formbuild::PlaceAt(radio, r.at);
        // The two pages are one choice: a radio's checked state is managed
        // by the handlers, not by its siblings.
        radio->setAutoExclusive(false);
        this->*r.radio = radio;
    }
    // Arvo starts checked, which agrees with the first count label "Num Arvo" and the 1 to 16
    // range set below. No handler runs, because the handlers are not yet connected.
    allarvorad->setChecked(true);
    matchhobabut = formbuild::Make<QPushButton>(Singlets, "matchhobabut", "Match");
    matchhobabut->setGeometry(160, 30, 60, 24);
    numhobaed = formbuild::Make<QLineEdit>(Singlets, "numhobaed", "10");
    numhobaed->setGeometry(222, 31, 32, 22);
    numhobaed->setReadOnly(true);
    numhobaupdn = formbuild::Make<qtapp::UpDown>(Singlets, "numhobaupdn");
    numhobaupdn->move(256, 31);
    // Same 1 to 12 bounds that matchhobabutClick enforces when it reads the edit back.
    numhobaupdn->SetRange(1, 12);
    clearsingle = formbuild::Make<QPushButton>(Singlets, "clearsingle", "0");
    clearsingle->setGeometry(160, 4, 24, 22);
    // The single page's clear button stays hidden; ClearSingleRadios is still reached through page
    // changes.
    clearsingle->hide();
    clearmix = formbuild::Make<QPushButton>(Mixedts, "clearmix", "0");
    clearmix->setGeometry(300, 90, 24, 22);
    SplayHobalab = formbuild::Make<QLabel>(Mixedts, "SplayHobalab", "Splay Hoba");
    SplayHobalab->setGeometry(4, 90, 80, 20);
    SplayHobachk = formbuild::Make<QCheckBox>(Mixedts, "SplayHobachk");
    SplayHobachk->setGeometry(86, 90, 20, 20);

    formbuild::Build(*this, VenueTab, kPanels);
    for (const CountRow& c : kCountRows) {
        QWidget* panel = this->*c.panel;
        this->*c.label = formbuild::Make<QLabel>(panel, c.labelName, c.caption);
        (this->*c.label)->setGeometry(0, 2, 56, 20);
        this->*c.edit = formbuild::Make<QLineEdit>(panel, c.editName, "10");
        (this->*c.edit)->setGeometry(56, 0, 32, 22);
        (this->*c.edit)->setReadOnly(true);
        this->*c.upDown = formbuild::Make<qtapp::UpDown>(panel, c.upDownName);
        (this->*c.upDown)->move(90, 0);
    }
    // The second and third counts start at 0, with a range of 0 to 0, and hidden, so only the
    // first count shows. SetBoxLimits gives them real ranges once a type with more models is
    // chosen.
    NUMxaED->setText(QStringLiteral("0"));
    numbox3ed->setText(QStringLiteral("0"));
    numbox1updn->SetRange(1, 16);
    numbox2updn->SetRange(0, 0);
    numbox3updn->SetRange(0, 0);
    NumBox2Pan->hide();
    Numbox3Pan->hide();
    numbox2lab->hide();
    numbox3lab->hide();

    formbuild::Build(*this, VenueTab, kModeRadios);
    // The pair is one choice of its own, apart from the page's other radios.
    tourrad->setAutoExclusive(false);
    installrad->setAutoExclusive(false);
    // Touring is the starting mode, matching an FInstallMode of 0.
    tourrad->setChecked(true);

    // The handlers, connected now: nothing the construction does checks a
    // type radio or presses an up/down.
    for (const ChoiceRow& r : kChoices) {
        QRadioButton* radio = this->*r.radio;
        // Each lambda captures its own radio, so the single CabinetChoiceClick serves every row
        // and tells them apart through RowOf.
        qtapp::OnRadioClick(radio, this, [this, radio] { CabinetChoiceClick(radio); });
    }
    qtapp::OnCheckChange(SplayHobachk, this, [this] { SplayHobachkClick(); });
    connect(boxchoicePC, &QTabWidget::currentChanged, this,
            qtapp::Guarded([this] { boxchoicePCChange(); }));
    formbuild::Connect(*this, kRadioHandlers);
    formbuild::Connect(*this, kUpDownHandlers);
    formbuild::Connect(*this, kButtonHandlers);
}

// --- the type radios ---------------------------------------------------------

void TForm1::CabinetChoiceClick(QRadioButton* radio) {
    // Counted before any early return, so a click on a radio with no row is counted too.
    ++FCabinetHandlerRuns;
    const ChoiceRow* row = RowOf(*this, radio);
    if (row == nullptr) return;
    const TArrayTypeInfo& info = ArrayTypeInfo(row->type);
    // The model count picks the panel set: 1 shows one count, 2 shows two, and any other count
    // shows all three.
    const int models = info.ModelCount();
    if (models == 1) ShowOneTypeControls();
    else if (models == 2) ShowTwoTypeControls();
    else ShowThreeTypeControls();
    // One choice per page; the other page is cleared when it is turned to.
    for (const ChoiceRow& r : kChoices)
        if (r.mixedPage == row->mixedPage && this->*r.radio != radio)
            (this->*r.radio)->setChecked(false);
    // matchhobabutClick sets FSuppressChoice around its own checking of the Hoba radio. The panels
    // and the unchecking of the page's other radios above still happen, but the type, counts and
    // rig are left as the match set them.
    if (FSuppressChoice == 1) return;

    // Records which page holds the choice; boxchoicePCChange reads it to clear the other page.
    FMixedChoice = row->mixedPage ? 1 : 0;
    // Any new type drops a previous Hoba match.
    FHobaMatched = 0;
    // Every two- or three-model type is put on the flown radio, for example Hoba Dovi with
    // FrontRearAlways. Bexa Cadri and Dovi Elka use StackUnlessFlown and keep the current mode. A
    // single type is never switched here.
    const bool mixStaysFlown =
        models > 1 && row->rig != RC::StackUnlessFlown;  // every mix but the two stackable
    if (mixStaysFlown)
        flyrad->setChecked(true);
    // Raised while the type changes. Reset's destructor puts it back to 0 on any way out,
    // including an exception from the calls below.
    FChangingType = 1;
    struct Reset {
        uint8_t& flag;
        ~Reset() { flag = 0; }
    } changing{FChangingType};
    tbauto->setChecked(true);
    // Only the Rudd and Hoba rows have clearSplay set.
    if (row->clearSplay) FVenue->ClearSplay();

    // The type name is kept on the form and handed to the venue before the labels and limits
    // follow it.
    FArrayType = std::string(info.Name);
    FVenue->SetArrayType(FArrayType);
    // Label k takes "Num " followed by the name of the type's k-th model, with the model's enum
    // value indexing kModelNames. Labels beyond the model count keep their old text and stay
    // hidden.
    for (int k = 0; k < models; ++k) {
        const auto m = static_cast<std::size_t>(info.Models[static_cast<std::size_t>(k)]);
        QLabel* l = k == 0 ? NumBox1Lab : k == 1 ? numbox2lab : numbox3lab;
        l->setText(QStringLiteral("Num ") + QString::fromLatin1(kModelNames[m]));
    }
    // Counts for models the new type lacks go to zero before the clamp. Otherwise a switch from
    // three models to one would leave stale counts in the total.
    if (models < 2) FNumBoxes2 = 0;
    if (models < 3) FNumBoxes3 = 0;
    // Limits now follow the new type, the rig mode and the install flag, and the counts are
    // clamped to them.
    SetBoxLimits();

    // Always checks the front-and-rear pick radio. Pick option 1 is set only when the caller asks
    // for it.
    auto pickFrontRear = [this](bool setOption) {
        if (setOption) FPickOption = 1;
        FandRPPrad->setChecked(true);
    };
    // The up/down position is the coverage start divided by the step, rounded. A start of 10 with
    // a step of 2.5 puts it at 4. A step of zero or less is skipped, since it would divide by
    // zero.
    auto coverageStartPosition = [this] {
        if (FCoverageStep > 0.0) covstartupdn->SetPosition(rtl::Round(FCovStart / FCoverageStep));
    };
    // The stack settings: array height 2.0, grid at the front and pick option 6, then the coverage
    // start position.
    auto stackedSet = [&] {
        FArrayHeight = 2.0;
        FGridPosition = "FRONT";
        FPickOption = 6;
        coverageStartPosition();
    };
    // Rig mode 1 is flown and 2 is stacked. Any other value is neither, so StackedSet then does
    // nothing, and the front-rear cases check the radio without setting a pick option.
    const bool flown = FRigMode == 1, stacked = FRigMode == 2;
    switch (row->rig) {
        case RC::None: break;
        case RC::StackedSet:
            if (stacked) stackedSet();
            break;
        case RC::FrontRearThenStack:
        case RC::FrontRearThenStackFT:
            pickFrontRear(flown);
            if (stacked) {
                stackedSet();
                if (row->rig == RC::FrontRearThenStackFT) FFTValue = 200.0;
            }
            break;
        case RC::FlownFrontRear:
        case RC::FlownFrontRearFront:
            // Hoba and Ivor force the flown mode whatever the mode was before.
            FRigMode = 1;
            pickFrontRear(true);
            if (row->rig == RC::FlownFrontRearFront) FGridPosition = "FRONT";
            break;
        case RC::StackUnlessFlown:
            // The rig starts from the front and rear picks; a lifting bar
            // chosen later stays through every recalculation.
            if (flown) {
                pickFrontRear(true);
                // Position 0 takes off any lifting bar side set earlier.
                FLiftBarPosition = 0;
            } else {
                stackedSet();
            }
            break;
        case RC::FrontRearAlways:
        case RC::FrontRearCovStart:
            pickFrontRear(flown);
            if (row->rig == RC::FrontRearCovStart) coverageStartPosition();
            break;
    }
    // Cleared here, ahead of the recalculation, so Recalculate sees no type change in progress.
    // Reset alone would clear it only on return.
    FChangingType = 0;
    // Before the first design nothing is recalculated; the array controls
    // follow the type all the same (its grids, and the rig choices it
    // offers: no stack radio for a type that does not stack), set up for
    // the array the window holds.
    if (FNoDesign != 1) {
        // With a design, one recalculation brings the venue up to the new type, counts and rig.
        Recalculate();
    } else {
        HandWindowToVenue();
        SetupArrayControls();
    }
    // A three-model type also shows g3lab, and only here, after the recalculation.
    if (models == 3) {
        numbox3lab->show();
        Numbox3Pan->show();
        g3lab->show();
    }
}

// Keeps the check box as a 0 or 1 flag; the array is redrawn only once a design exists.
void TForm1::SplayHobachkClick() {
    FSplayHoba = SplayHobachk->isChecked() ? 1 : 0;
    if (FNoDesign != 1) Recalculate();
}

// --- panels ---------------------------------------------------------------------

void TForm1::ShowOneTypeControls() {
    // Only hides the second and third panels; the counts themselves go to zero in
    // CabinetChoiceClick or matchhobabutClick.
    Numbox1pan->show();
    NumBox1Lab->show();
    for (QWidget* w : {static_cast<QWidget*>(NumBox2Pan), static_cast<QWidget*>(Numbox3Pan),
                       static_cast<QWidget*>(numbox2lab), static_cast<QWidget*>(numbox3lab)})
        w->hide();
}

void TForm1::ShowTwoTypeControls() {
    for (QWidget* w : {Numbox1pan, NumBox2Pan, static_cast<QWidget*>(NumBox1Lab),
                       static_cast<QWidget*>(numbox2lab)})
        w->show();
    Numbox3Pan->hide();
    numbox3lab->hide();
}

void TForm1::ShowThreeTypeControls() {
    for (QWidget* w : {Numbox1pan, NumBox2Pan, Numbox3Pan, static_cast<QWidget*>(NumBox1Lab),
                       static_cast<QWidget*>(numbox2lab), static_cast<QWidget*>(numbox3lab)})
        w->show();
}

// --- limits ------------------------------------------------------------------------

void TForm1::SetBoxLimits() {
    // When the type is known and BoxLimitsFor has limits for it, the rig mode and the install
    // flag, the stored limits are replaced. Otherwise the last stored limits stay and are applied
    // again.
    const std::optional<TArrayType> type = CurrentType();
    if (type) {
        if (const auto l = rules::BoxLimitsFor(*type, FRigMode, FInstallMode == 1)) {
            FBoxMax1 = l->Max1;
            FBoxMin1 = l->Min1;
            FBoxMax2 = l->Max2;
            FBoxMin2 = l->Min2;
            FBoxMax3 = l->Max3;
            FBoxMin3 = l->Min3;
            FBoxMaxTotal = l->MaxTotal;
        }
    }
    // The limits as now stored, for both the up/down ranges and the clamp.
    const rules::BoxLimits limits{FBoxMax1, FBoxMin1, FBoxMax2, FBoxMin2,
                                  FBoxMax3, FBoxMin3, FBoxMaxTotal};
    numbox1updn->SetRange(FBoxMin1, FBoxMax1);
    numbox2updn->SetRange(FBoxMin2, FBoxMax2);
    numbox3updn->SetRange(FBoxMin3, FBoxMax3);

    // Tells ClampBoxCounts which count the user is stepping, from the busy flags that only the
    // three count handlers raise. After a type or mode change none is busy, so it gets None.
    const rules::CountBeingChanged changing =
        FBusy1 == 1   ? rules::CountBeingChanged::First
        : FBusy2 == 1 ? rules::CountBeingChanged::Second
        : FBusy3 == 1 ? rules::CountBeingChanged::Third
                      : rules::CountBeingChanged::None;
    // An unknown type keeps its limits and takes the total rule of most types.
    const rules::BoxCounts c = rules::ClampBoxCounts(
        type.value_or(TArrayType::Arvo), limits, {FNumBoxes1, FNumBoxes2, FNumBoxes3}, changing);
    // The clamped counts replace the stored ones before anything shows them.
    FNumBoxes1 = c.N1;
    FNumBoxes2 = c.N2;
    FNumBoxes3 = c.N3;

    // The up/downs and edits then show the clamped counts, so a step the limits refuse never
    // reaches the display.
    numbox1updn->SetPosition(FNumBoxes1);
    numbox2updn->SetPosition(FNumBoxes2);
    numbox3updn->SetPosition(FNumBoxes3);
    NumBoxes->setText(Q(rtl::IntToStr(FNumBoxes1)));
    NUMxaED->setText(Q(rtl::IntToStr(FNumBoxes2)));
    numbox3ed->setText(Q(rtl::IntToStr(FNumBoxes3)));
}

// --- counts ----------------------------------------------------------------------

namespace {
// Next steps up by one; every other button steps down by one.
int Step(qtapp::UDBtnType b) { return b == qtapp::UDBtnType::Next ? 1 : -1; }
}  // namespace

// Steps the first count with CheckedAdd, then sends it through SetBoxLimits with FBusy1 raised, so
// the clamp knows this count was the one stepped. The flag is lowered before the recalculation.
void TForm1::numbox1updnClick(qtapp::UDBtnType button) {
    ++FCabinetHandlerRuns;
    FBusy1 = 1;
    FNumBoxes1 = rtl::CheckedAdd(FNumBoxes1, Step(button));
    SetBoxLimits();
    FBusy1 = 0;
    NumBoxes->setText(Q(rtl::IntToStr(FNumBoxes1)));
    if (FNoDesign == 1) return;
    Recalculate();
    SetupArrayControls();
    // A flown array whose bottom now hangs below the listeners' ears goes up
    // by one cabinet.  Only a designed array has a lowest point to compare.
    if (FVenue->LowestHeight < FP1EarHeight && FVenue->LSArray && FVenue->LSArray->CurrentBox) {
        FArrayHeight += FVenue->LSArray->CurrentBox->FrontHeight;
        Recalculate();
    }
}

// Same step-and-clamp as the first count, without the ear-height lift. FBusy2 is lowered only
// after the edit shows the clamped count.
void TForm1::numbox2updnClick(qtapp::UDBtnType button) {
    ++FCabinetHandlerRuns;
    FBusy2 = 1;
    FNumBoxes2 = rtl::CheckedAdd(FNumBoxes2, Step(button));
    SetBoxLimits();
    NUMxaED->setText(Q(rtl::IntToStr(FNumBoxes2)));
    FBusy2 = 0;
    if (FNoDesign == 1) return;
    Recalculate();
    SetupArrayControls();
}

void TForm1::numbox3updnClick(qtapp::UDBtnType button) {
    ++FCabinetHandlerRuns;
    FBusy3 = 1;
    // Lowers FBusy3 on any way out, including an exception from SetBoxLimits or Recalculate.
    // Unlike the other two handlers, the edit is set after the recalculation.
    struct Clear {
        uint8_t& flag;
        ~Clear() { flag = 0; }
    } busy{FBusy3};
    FNumBoxes3 = rtl::CheckedAdd(FNumBoxes3, Step(button));
    SetBoxLimits();
    if (FNoDesign != 1) {
        Recalculate();
        SetupArrayControls();
    }
    numbox3ed->setText(Q(rtl::IntToStr(FNumBoxes3)));
}

// --- touring and install --------------------------------------------------------

namespace {
// The types install rigging does not allow (the others stay choosable).
void EnableTouringOnly(TForm1& f, bool on) {
    // Each type whose controls row says it is not for install is enabled for touring and disabled
    // for install. Types allowed for install are never touched here. The Hoba match offer is then
    // reset, since it depends on the mode.
    for (const rules::TypeControls& c : rules::kTypeControls)
        if (!c.Install) f.TypeRadio(c.Type)->setEnabled(on);
    f.EnableHobaMatch();
}
}  // namespace

void TForm1::ChooseTouring() {
    FInstallMode = 0;
    {
        // The blocker keeps tourrad's signals quiet while it is checked from code, so its own
        // handler does not run again from inside ChooseTouring.
        const QSignalBlocker quiet(tourrad);
        tourrad->setChecked(true);
    }
    // Unchecked by hand because the pair is not auto-exclusive.
    installrad->setChecked(false);
    EnableTouringOnly(*this, true);
    // The install flag is one of BoxLimitsFor's inputs, so a mode change can change the limits and
    // clamp the counts.
    SetBoxLimits();
}

void TForm1::ChooseInstall() {
    FInstallMode = 1;
    {
        // Same blocking as in ChooseTouring, here for installrad.
        const QSignalBlocker quiet(installrad);
        installrad->setChecked(true);
    }
    tourrad->setChecked(false);
    EnableTouringOnly(*this, false);
    SetBoxLimits();
}

// Changes the mode and the limits first; the design is recalculated only when one exists.
void TForm1::installradClick() {
    ++FCabinetHandlerRuns;
    ChooseInstall();
    if (FNoDesign != 1) {
        Recalculate();
        Recalculate();
    }
}

void TForm1::tourradClick() {
    ++FCabinetHandlerRuns;
    ChooseTouring();
    if (FNoDesign != 1) {
        Recalculate();
        Recalculate();
    }
}

// --- Hoba match ------------------------------------------------------------------------

void TForm1::numhobaupdnClick(qtapp::UDBtnType button) {
    // Only the edit changes here. The count takes effect when Match is pressed, which reads the
    // edit back and checks it.
    FNumHoba = rtl::CheckedAdd(FNumHoba, Step(button));
    numhobaed->setText(Q(rtl::IntToStr(FNumHoba)));
}

// Runs only when HobaMatchOffered allows it and the venue's main array is an Arvo or Bexa. It then
// turns the choice into a flown Hoba array matched to that main array.
void TForm1::matchhobabutClick() {
    // Only a designed flown touring main array has a Hoba array matched.
    if (!HobaMatchOffered()) return;
    ShowOneTypeControls();
    // With no array in the venue, only the one-type panels are shown and nothing else changes.
    if (!FVenue->LSArray) return;
    const uint8_t mainType = FVenue->LSArray->TypeCode;
    if (mainType != TypeCodeOf(TArrayType::Arvo) && mainType != TypeCodeOf(TArrayType::Bexa))
        return;
    bool ok = false;
    const int hoba = numhobaed->text().trimmed().toInt(&ok);
    // The edit must hold a whole number from 1 to 12: 12 passes, while 13 or "x" throws, quoting
    // the text.
    if (!ok || hoba < 1 || hoba > 12)
        throw rtl::RuntimeError(
            1, "'" + numhobaed->text().toStdString() + "' is not a valid integer value");
    FNumHoba = hoba;
    // The main array's count is kept before FNumBoxes1 is given the Hoba count, because
    // MatchSubArray needs the main array's count and height.
    const int mainCount = FNumBoxes1;
    FNumBoxes1 = FNumHoba;
    FNumBoxes2 = 0;
    FVenue->MatchSubArray(mainType, *FSplay, mainCount, FArrayHeight);
    FHobaMatched = 1;
    FChangingType = 1;
    struct Reset {
        uint8_t& flag;
        ~Reset() { flag = 0; }
    } changing{FChangingType};
    // Matching switches to manual and clears the splay, so the matched splay is the one the array
    // uses.
    tbman->setChecked(true);
    FVenue->ClearSplay();
    FArrayType = "Hoba";
    NumBox1Lab->setText(QStringLiteral("Num Hoba"));
    // Raised while the loop checks only the Hoba radio and unchecks all the others.
    // CabinetChoiceClick and boxchoicePCChange then leave the matched state alone if they run.
    FSuppressChoice = 1;
    for (const ChoiceRow& r : kChoices) (this->*r.radio)->setChecked(this->*r.radio == allarvoxrad);
    FSuppressChoice = 0;
    FNumBoxes2 = 0;
    FNumBoxes3 = 0;
    SetBoxLimits();
    // Flown with front and rear picks and pick option 1, as for a Hoba chosen from its radio.
    FRigMode = 1;
    FPickOption = 1;
    FandRPPrad->setChecked(true);
    FChangingType = 0;
    // The venue array is matched to the main array's splay only when it is a THobaARRAY.
    if (auto* hoba = dynamic_cast<THobaARRAY*>(FVenue->LSArray.get()))
        hoba->MatchToMainArray(*FSplay);
    if (FNoDesign != 1) Recalculate();
}

// --- the type radios by type ----------------------------------------------------

QRadioButton* TForm1::TypeRadio(TArrayType type) const {
    // Returns the radio of the first row with this type, and throws when no row has it.
    for (const ChoiceRow& r : kChoices)
        if (r.type == type) return this->*r.radio;
    // Every array type has its row.
    throw rtl::RuntimeError(0, "No radio for the array type " + std::string(ArrayTypeInfo(type).Name));
}

// Enables or disables every type whose controls row marks it as hanging only.
void TForm1::EnableFlownOnlyChoices(bool on) {
    for (const rules::TypeControls& c : rules::kTypeControls)
        if (c.HangsOnly) TypeRadio(c.Type)->setEnabled(on);
}

// --- clearing and page change --------------------------------------------------

void TForm1::ClearSingleRadios() {
    // Unchecks every single-page radio; the stored type and counts stay as they were.
    for (const ChoiceRow& r : kChoices)
        if (!r.mixedPage) (this->*r.radio)->setChecked(false);
}

// Unchecks every mixed-page radio; the stored type and counts stay as they were.
void TForm1::ClearMixedRadios() {
    for (const ChoiceRow& r : kChoices)
        if (r.mixedPage) (this->*r.radio)->setChecked(false);
}

void TForm1::clearsingleClick() { ClearSingleRadios(); }
void TForm1::clearmixClick() { ClearMixedRadios(); }

// Whichever page is turned to, FMixedChoice decides what is cleared: the page that does not hold
// the current choice, so the chosen radio stays checked. It is skipped while matchhobabutClick is
// checking radios.
void TForm1::boxchoicePCChange() {
    if (FSuppressChoice == 1) return;
    if (FMixedChoice == 1) ClearSingleRadios();
    else ClearMixedRadios();
}
