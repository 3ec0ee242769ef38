// The array controls on the venue page: the splay grids, one row per
// cabinet, their titles and the rigging controls a type allows, brought
// into line with the array type by SetupArrayControls.

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

#include "app/background1.h"
#include "platform/core/numtext.h"
#include "platform/core/rounding.h"
#include "app/form_build.h"
#include "app/form_venue_values.h"
#include "model/hardware/box.h"
#include "model/hardware/grid.h"
#include "model/hardware/groundstackbar.h"
#include "model/hardware/splay.h"
#include "model/hardware/units.h"
#include "venue/model/venue.h"
#include "platform/qtapp/updown.h"
#include "app/rules/rig_choices.h"
#include "app/rules/type_controls.h"
#include "app/rules/venue_page_layout.h"

namespace {

// Each grid starts with three rows of two columns (label and value) and no headers.
// SetupArrayControls later sets the row count to the cabinet count.
QTableWidget* MakeGrid(QWidget* parent, const char* name) {
    auto* g = formbuild::Named(new QTableWidget(3, 2, parent), name);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setVisible(false);
    // The value column takes what the label column leaves: side by side the
    // grids are narrow, and a sideways scroll bar would hide a row.
    g->horizontalHeader()->setStretchLastSection(true);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the grid for the next control; the arrow keys move
    // between its cells.
    g->setTabKeyNavigation(false);
    return g;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An existing item is reused and only its text changes. An empty cell has no item, so a new one is
// created for it, and the grid owns it.
void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
    if (QTableWidgetItem* item = grid->item(row, column)) item->setText(text);
    else grid->setItem(row, column, new QTableWidgetItem(text));
}

// The background of a grid or an edit: the window's colour for `role`
// (Base for an active one, Button for a disabled one).
void SetBase(const QWidget& form, QWidget* w, QPalette::ColorRole role) {
    formbuild::SetBase(w, form.palette().color(role));
}

// A splay angle as the grids show it: "4.50".
std::string AngleText(double degrees) { return rtl::FormatFixed(degrees, 5, 2); }

}  // namespace

// The second and third grids start hidden, and so does the third title. The second title stays
// visible with no text. All six widgets get their geometry only through PlaceSplayGrids at the
// end.
void TForm1::BuildArrayControls() {
    ArvoStrGrid = MakeGrid(VenueTab, "ArvoStrGrid");
    BexaStrGrid = MakeGrid(VenueTab, "BexaStrGrid");
    BexaStrGrid->hide();
    box3strgrid = MakeGrid(VenueTab, "box3strgrid");
    box3strgrid->hide();
    g1lab = formbuild::Make<QLabel>(VenueTab, "g1lab", "Arvo Splay Angles");
    g2lab = formbuild::Make<QLabel>(VenueTab, "g2lab");
    g3lab = formbuild::Make<QLabel>(VenueTab, "g3lab", "Type 3 Splay Angles");
    g3lab->hide();
    PlaceSplayGrids();
}

// The grids shown stand side by side in the grid column, each with its title
// under it; a hidden grid's title takes the place its grid would have.
void TForm1::PlaceSplayGrids() {
    namespace page = rules::venuepage;
    // Grids and titles pair up by index: title k sits under grid k.
    QTableWidget* const grids[] = {ArvoStrGrid, BexaStrGrid, box3strgrid};
    QLabel* const titles[] = {g1lab, g2lab, g3lab};
    int shown = 0;
    for (QTableWidget* g : grids) shown += g->isHidden() ? 0 : 1;
    PlaceOnPage(VenueTab, [&] {
        int slot = 0;
        for (int k = 0; k < 3; ++k) {
            // Shown grids take consecutive slots, and a hidden one takes at least its own index.
            // With only the Arvo grid shown (shown=1): k=0 gets place 0 of 1; k=1 gets max(1,1)=1
            // of 2; k=2 gets max(1,2)=2 of 3.
            const int place = grids[k]->isHidden() ? std::max(slot, k) : slot++;
            // The count passed on is never below place+1, so the slot index stays inside the count
            // the layout rules are given.
            const int of = std::max(shown, place + 1);
            const rules::Box g = page::SplayGridSlot(place, of);
            const rules::Box t = page::SplayGridTitle(place, of);
            grids[k]->setGeometry(g.Left, g.Top, g.Width, g.Height);
            titles[k]->setGeometry(t.Left, t.Top, t.Width, t.Height);
        }
    });
}

void TForm1::ClearSplayGrids(bool grid1, bool grid2, bool grid3) {
    // SetupArrayControls calls this while its own TFillGuard is alive, so a second guard is taken
    // here on top of it.
    const TFillGuard filling(*this);
    const bool flags[] = {grid1, grid2, grid3};
    QTableWidget* grids[] = {ArvoStrGrid, BexaStrGrid, box3strgrid};
    for (int g = 0; g < 3; ++g) {
        if (!flags[g]) continue;
        QTableWidget* grid = grids[g];
        // At most the first 18 rows and 2 columns are visited. Only cells that hold an item are
        // blanked. Row and column counts stay as they were.
        for (int row = 0; row <= 17 && row < grid->rowCount(); ++row)
            for (int column = 0; column <= 1 && column < grid->columnCount(); ++column)
                if (QTableWidgetItem* item = grid->item(row, column)) item->setText(QString());
    }
}

// The rigging controls a type offers; the rig choices it allows.
void TForm1::SetupTypeRigging(const rules::TypeControls& c) {
    // The type's allowed rig choices are written back first, so FFTValue on the next line and the
    // Hoba match enablement see the kept values.
    KeepRigChoicesInForce();
    // Only a type with a positive FT default moves the up-down, and it moves to the rounded kept
    // value.
    if (c.FTDefault > 0.0) FTupdn->SetPosition(rtl::Round(FFTValue));
    EnableHobaMatch();
    SplayHobalab->setEnabled(c.SplayHoba);
    SplayHobachk->setEnabled(c.SplayHoba);
    {
        // Greyed, the box shows no choice: the Hoba splay is only the mix's.
        const QSignalBlocker quiet(SplayHobachk);
        // The box is checked only when the type allows a Hoba splay and FSplayHoba is nonzero. The
        // blocker keeps this programmatic change from reaching the box's toggled handlers.
        SplayHobachk->setChecked(c.SplayHoba && FSplayHoba != 0);
    }
    stackrad->setEnabled(c.StackRad);
    // The lift bar radio follows ArrayTypeInfo for the type, not the TypeControls record.
    liftbarrad->setEnabled(ArrayTypeInfo(c.Type).HasLiftBar());
    installrad->setEnabled(c.InstallRad);
    // Keep leaves the radio untouched and Off greys it. OnChecked enables and checks it. Any other
    // value enables it and leaves its check as it was.
    if (c.FrontRearPick != rules::Set::Keep) {
        FandRPPrad->setEnabled(c.FrontRearPick != rules::Set::Off);
        if (c.FrontRearPick == rules::Set::OnChecked) FandRPPrad->setChecked(true);
    }
}

void TForm1::SetupTypeRigging() {
    // With no type chosen, no rigging control is changed.
    if (const std::optional<TArrayType> type = CurrentType()) SetupTypeRigging(rules::TypeControlsFor(*type));
}

std::optional<TArrayType> TForm1::CurrentType() const {
    // The venue reads the empty type string as "Arvo"; the window's controls
    // and limits are those of no type until one is chosen or loaded.
    return FArrayType.empty() ? std::nullopt : FindArrayType(FArrayType);
}

// With no type chosen, the fields stay exactly as the user set them.
void TForm1::KeepRigChoicesInForce() {
    const std::optional<TArrayType> type = CurrentType();
    if (!type) return;
    const rules::RigChoices chosen = ChosenRigChoices();
    const rules::RigChoices kept = rules::RigChoicesInForce(*type, chosen);
    FRigMode = kept.RigMode;
    FPickOption = kept.PickOption;
    FGridPosition = kept.GridPosition;
    FLiftBarPosition = kept.LiftBarPosition;
    FCombinationGrid = kept.CombinationGrid ? 1 : 0;
    FFTValue = kept.FTValue;
    FFTDefaultType = kept.ForceType;
    FFTDefaultRigMode = kept.ForceRigMode;
    // Install mode is the only choice not copied back. When it was chosen and the type does not
    // keep it, ChooseTouring is called instead.
    if (chosen.Install && !kept.Install) ChooseTouring();
}

// Fields are listed in RigChoices order: mode, pick, grid, lift bar, combination, install, FT
// value, force type, force rig mode. The integer flags become bools, and install counts only when
// FInstallMode is exactly 1.
rules::RigChoices TForm1::ChosenRigChoices() const {
    return {FRigMode,         FPickOption,           FGridPosition,
            FLiftBarPosition, FCombinationGrid != 0, FInstallMode == 1,
            FFTValue,         FFTDefaultType,        FFTDefaultRigMode};
}

bool TForm1::HobaMatchOffered() const {
    // The venue designs an Arvo array while no type is chosen.
    const std::optional<TArrayType> type = FindArrayType(FArrayType.empty() ? "Arvo" : FArrayType);
    // Unlike CurrentType, an empty type still yields an answer here. Whether a design exists
    // (FNoDesign == 0) is passed on to the rule.
    return type &&
           rules::HobaMatchOffered(*type, rules::RigChoicesInForce(*type, ChosenRigChoices()), FNoDesign == 0);
}

void TForm1::EnableHobaMatch() {
    const bool offered = HobaMatchOffered();
    // The match button, the count edit and its up-down share one enabled state.
    for (QWidget* w : std::initializer_list<QWidget*>{matchhobabut, numhobaed, numhobaupdn}) w->setEnabled(offered);
}

void TForm1::SetupArrayControls() {
    const TFillGuard filling(*this);
    g2lab->setVisible(true);
    // The same three count texts are written again after the lengths are refreshed in the tail.
    NumBoxes->setText(Q(rtl::IntToStr(FNumBoxes1)));
    NUMxaED->setText(Q(rtl::IntToStr(FNumBoxes2)));
    numbox3ed->setText(Q(rtl::IntToStr(FNumBoxes3)));

    // No type: no branch, only the tail.
    if (const std::optional<TArrayType> type = CurrentType()) {
        const rules::TypeControls& c = rules::TypeControlsFor(*type);
        const int models = c.Grids();
        const bool designed = FNoDesign == 0;
        SetupTypeRigging(c);

        // Captions and the grids in use.
        QLabel* counts[] = {NumBox1Lab, numbox2lab, numbox3lab};
        const std::string_view countTexts[] = {c.Count1, c.Count2, c.Count3};
        // An empty caption keeps the label's earlier text. Count labels two and three show only
        // when the type has that many models; with models == 2, numbox2lab shows and numbox3lab
        // hides.
        for (int k = 0; k < 3; ++k) {
            if (!countTexts[k].empty()) counts[k]->setText(Q(std::string(countTexts[k])));
            if (k > 0) counts[k]->setVisible(k < models);
        }
        NumBox1Lab->setVisible(true);
        // prefixed is false only for a prefix-after-design type with no design yet. Then the
        // titles keep their earlier text and the first grid's labels are bare numbers.
        const bool prefixed = !c.PrefixAfterDesign || designed;
        if (!c.PrefixAfterDesign || designed) {
            g1lab->setText(Q(std::string(c.Title1)));
            g2lab->setText(Q(std::string(c.Title2)));
            g3lab->setText(Q(std::string(c.Title3)));
        }
        // After a design, such a type shows the first title alone.
        if (c.PrefixAfterDesign && designed) {
            g1lab->setVisible(true);
            g2lab->setVisible(false);
        }
        ArvoStrGrid->setEnabled(true);
        SetBase(*this, ArvoStrGrid, QPalette::Base);
        if (models == 1) {
            BexaStrGrid->hide();
            box3strgrid->hide();
            g3lab->hide();
            NumBox2Pan->hide();
            Numbox3Pan->hide();
            // The second grid is already hidden here, but a type may also ask for it greyed with
            // the disabled background.
            if (c.SecondGridGreyed) {
                BexaStrGrid->setEnabled(false);
                SetBase(*this, BexaStrGrid, QPalette::Button);
            }
        } else {
            BexaStrGrid->setEnabled(true);
            SetBase(*this, BexaStrGrid, QPalette::Base);
            BexaStrGrid->show();
            NumBox2Pan->show();
            if (models == 2) {
                box3strgrid->hide();
                Numbox3Pan->hide();
                g3lab->hide();
            } else {
                Numbox3Pan->show();
                box3strgrid->setEnabled(true);
                g3lab->show();
            }
        }
        // All three grids are cleared before any row count changes. The third grid is shown only
        // after the clear.
        ClearSplayGrids(true, true, true);
        if (models == 3) box3strgrid->show();

        // The rows: one per cabinet of each model.
        QTableWidget* grids[] = {ArvoStrGrid, BexaStrGrid, box3strgrid};
        // A negative count gives a grid of zero rows.
        const int n[] = {FNumBoxes1, FNumBoxes2, FNumBoxes3};
        const QFontMetrics widthOn[] = {QFontMetrics(ArvoStrGrid->font()),
                                        QFontMetrics(BexaStrGrid->font()),
                                        QFontMetrics(BexaStrGrid->font())};
        for (int g = 0; g < models; ++g) {
            QTableWidget* grid = grids[g];
            grid->setColumnCount(2);
            grid->setRowCount(std::max(0, n[g]));
            // The label column starts at the width of the type's width text and may only widen at
            // the end.
            grid->setColumnWidth(0, widthOn[g].horizontalAdvance(
                                        Q(std::string(c.Width[static_cast<std::size_t>(g)]))));
            const int rowHeight = QFontMetrics(grid->font()).height();
            for (int r = 0; r < grid->rowCount(); ++r) grid->setRowHeight(r, rowHeight);
        }

        // The array may be absent. Every lambda that needs a box or the stack bar then throws
        // RuntimeError "no array" instead of writing a row.
        TLoudspeakerArray* array = FVenue ? FVenue->LSArray.get() : nullptr;
        const TSplay& splay = *FSplay;
        // Labels are the prefix plus the 1-based number, such as Prefix[1] followed by "3". The
        // first grid drops the prefix while prefixed is false.
        auto label = [&](int g, int number) {
            if (g == 0 && !prefixed) return rtl::IntToStr(number);
            return std::string(c.Prefix[static_cast<std::size_t>(g)]) + rtl::IntToStr(number);
        };
        auto box = [&]() -> const TBox& {
            if (array == nullptr || array->CurrentBox == nullptr)
                throw rtl::RuntimeError(1, "no array");
            return *array->CurrentBox;
        };
        // Cabinets are selected only in a multi-model array. junction below selects even with one
        // model.
        auto select = [&](int element) {
            if (models > 1 && array != nullptr) array->SelectCabinet(element);
        };
        // Element e's splay step, read from the cabinet of element `from` (1-based).
        auto step = [&](int e, int from) {
            select(from);
            return box().SplayTexts[splay.ChoiceIndex[e]];
        };
        auto junction = [&](int from) {
            if (array != nullptr) array->SelectCabinet(from);
            return AngleText(box().JoinSplay);
        };
        auto stackText = [&] {
            if (array == nullptr || array->GroundStackBar == nullptr)
                throw rtl::RuntimeError(1, "no array");
            return array->GroundStackBar->CurrentValueText();
        };
        auto put = [&](int g, int r, const std::string& l, const std::string& v) {
            SetCell(grids[g], r, 0, Q(l));
            SetCell(grids[g], r, 1, Q(v));
        };

        using R = rules::GridRows;
        // Types with only flown rows, and Mix types, always get flown rows. Single and
        // MixStackable types get them in rig mode 1 and stacked rows in rig mode 2. In any other
        // case the grids stay as cleared.
        const bool flownRows = c.Rows == R::SingleFlownOnly || c.Rows == R::Mix ||
                               (FRigMode == 1 && (c.Rows == R::Single || c.Rows == R::MixStackable));
        const bool stackRows = FRigMode == 2 && (c.Rows == R::Single || c.Rows == R::MixStackable);
        const int n1 = FNumBoxes1, n2 = FNumBoxes2;
        if (flownRows) {
            for (int r = 0; r < n1; ++r) {
                if (r == 0) {
                    // Row 0 is labelled "1 Grid". For a TopLessOffset type with Angle[0]=4.5 and
                    // BottomFaceAngle=1.5, it shows "3.00".
                    const double offset = c.TopLessOffset ? box().BottomFaceAngle : 0.0;
                    put(0, 0, "1 Grid", AngleText(splay.Angle[0] - offset));
                } else {
                    // Row r shows element r's step, read from cabinet r+1: row 1 reads cabinet 2.
                    put(0, r, label(0, r + 1), step(r, r + 1));
                }
            }
            // Elements are numbered through all models. With n1=8 and n2=4, the second grid holds
            // elements 8..11 and the third starts at 12. Element e is cabinet e+1.
            const int starts[] = {0, n1, n1 + n2};
            for (int g = 1; g < models; ++g) {
                const int first = starts[g];
                // Only the first row of the second and third models depends on the type. Later
                // rows are always steps.
                const rules::FirstRowOfModel top = g == 1 ? c.Row0Grid2 : c.Row0Grid3;
                for (int r = 0; r < n[g]; ++r) {
                    const int e = first + r;
                    std::string value;
                    if (r > 0) {
                        value = step(e, e + 1);
                    } else {
                        using F = rules::FirstRowOfModel;
                        switch (top) {
                            case F::Step: value = step(e, e + 1); break;
                            // The joint under the upper model is set with the
                            // upper model's steps: its labels are those.
                            case F::StepOfAbove: value = step(e, e); break;
                            // The first row shows the join splay of its own cabinet, formatted
                            // like the angles.
                            case F::Junction: value = junction(e + 1); break;
                            case F::AllowedAngle:
                                // The allowed angle chosen elsewhere, in general number format
                                // rather than two decimals.
                                value = rtl::FormatGeneral(
                                    AllowedAngles.Angles[AllowedAngles.ChosenIndex]);
                                break;
                            case F::Zero: value = "0"; break;
                            case F::SplayAngle: value = AngleText(splay.Angle[e]); break;
                        }
                    }
                    put(g, r, label(g, r + 1), value);
                }
            }
        } else if (stackRows) {
            if (c.Rows == R::Single) {
                // With n1=5, rows 0..3 show steps and row 4, labelled "5 Grid", shows the ground
                // stack bar's text. With n1=0 nothing is written.
                for (int r = 0; r + 1 < n1; ++r) put(0, r, label(0, r + 1), step(r, r + 1));
                if (n1 >= 1) put(0, n1 - 1, rtl::IntToStr(n1) + " Grid", stackText());
            } else {
                for (int r = 0; r + 1 < n1; ++r) put(0, r, label(0, r + 1), step(r, r + 1));
                // The first grid's last row shows the junction taken from the first cabinet of the
                // second model. The second grid's steps continue from element n1, and its last row
                // shows the stack bar.
                if (n1 >= 1) put(0, n1 - 1, label(0, n1), junction(n1 + 1));
                for (int r = 0; r + 1 < n2; ++r)
                    put(1, r, label(1, r + 1), step(n1 + r, n1 + r + 1));
                if (n2 >= 1) put(1, n2 - 1, label(1, n2), stackText());
            }
        }
        // The label column is at least as wide as its width text, and wide
        // enough for its widest label in this font ("Hoba 12" whole).
        for (int g = 0; g < models; ++g) {
            const QAbstractItemView* view = grids[g];
            // QTableView redeclares sizeHintForColumn as protected, so it is called through the
            // public QAbstractItemView base. The column only ever widens.
            grids[g]->setColumnWidth(0, std::max(grids[g]->columnWidth(0), view->sizeHintForColumn(0)));
        }
    }

    // Tail: the height captions of the rig mode and the lengths in the
    // chosen units.
    const bool flown = FRigMode == 1;
    Label22->setText(flown ? QStringLiteral("Array Height") : QStringLiteral("Stage Height"));
    Label2->setText(flown ? QStringLiteral("Max Pick") : QStringLiteral("Top Box"));
    Label3->setEnabled(flown);
    mintrimupdn->setEnabled(flown);
    MinTrimHeight->setEnabled(flown);
    SetBase(*this, MinTrimHeight, flown ? QPalette::Base : QPalette::Button);
    flyrad->setChecked(flown);
    stackrad->setChecked(!flown);
    AddsubsBut->setVisible(!flown);
    // Every length in kRewriteOrder is rewritten in that order, in the units now chosen.
    for (const venuevalues::Length id : venuevalues::kRewriteOrder) venuevalues::RefreshLength(*this, venuevalues::Row(id));
    NumBoxes->setText(Q(rtl::IntToStr(FNumBoxes1)));
    NUMxaED->setText(Q(rtl::IntToStr(FNumBoxes2)));
    numbox3ed->setText(Q(rtl::IntToStr(FNumBoxes3)));
    // Placement comes last because the branch above may have shown or hidden grids, and hidden
    // grids take different slots.
    PlaceSplayGrids();
}
