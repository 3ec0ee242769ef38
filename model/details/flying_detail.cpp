/*
 * Draws a scaled side view of an array's rigging on a canvas: the grid or ground-stack base, one
 * cabinet hung from or stacked on it, and optionally a lift bar above the pick points.
 * FitFlyingDetailScale sizes a world window in metres from grid and cabinet dimensions and stores
 * metres per pixel on the array. DrawArrayFlyingDetail reads that scale back into a DetailPainter,
 * places the painter's pixel datum, then draws cabinet and grid for a flown rig, or grid then a
 * tilted bottom cabinet for a ground stack. DrawGrid must run before a stacked DrawCabinet, since
 * the strut starts at the rear link hole DrawGrid records. DrawArrayFlyingDetailWithLiftBar reuses
 * the front pick point returned through PickPoint as the datum for the bar, and these calls leave
 * a different cabinet selected on the array.
 */
#include "model/details/flying_detail.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "platform/core/checked.h"
#include "platform/core/rounding.h"

using rtl::CheckedAdd;
using rtl::CheckedMul;
using rtl::CheckedSub;
using rtl::Color;
using rtl::Point;
using rtl::Round;

namespace {

constexpr double kMargin = 0.05;  // m round the picture
constexpr double kUnit = 0.01;    // m, width unit of link bars, lugs and the bar's ends
constexpr int kSmallestTitle = 6;  // pt, the least a printed title is set at

// A position in metres relative to the painter's datum; WorldToPixel adds y to the pixel row, so
// larger y is lower on the canvas.
struct WorldPoint {
    double x;
    double y;
};

// Arrays headed by mini subwoofers.
bool IsMiniSubType(const TLoudspeakerArray& A) {
    // Only the first entry of the type's model list decides, so that list must hold at least one
    // model.
    return A.TypeInfo().Models[0] == TCabinetModel::Ivor;
}

void SetSolidBrush(rtl::Canvas& C, Color Colour) {
    C.SetBrush(rtl::Brush{Colour, rtl::BrushStyle::Solid});
}

// Turns a world point about the datum; positive angles turn the front of a
// cabinet down, as everywhere in the array model.
WorldPoint RotatePoint(WorldPoint P, double AngleDegrees) {
    // A plain rotation that keeps distance from the datum: (1, 0) at 90 degrees becomes (0, -1),
    // which on the canvas is above the datum.
    const double a = AngleDegrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return WorldPoint{P.x * c + P.y * s, -P.x * s + P.y * c};
}

// What the parts of one drawing share: the datum, the scale, the dot radius
// and where the grid put its rear link hole.
class DetailPainter {
public:
    // The public fields below must be set by the caller before drawing; their defaults are a zero
    // datum, a 2 px dot and one metre per pixel.
    DetailPainter(TLoudspeakerArray& A, rtl::Canvas& C, int32_t Left, int32_t Top)
        : A_(A), C_(C), Left_(Left), Top_(Top) {}

    // Pixel offset of the world datum from Left_ and Top_.
    int32_t PX = 0;
    int32_t PY = 0;
    // Dot radius in pixels; the pick arrow's size is built from multiples of it.
    int32_t r = 2;
    // Metres per pixel horizontally and vertically.
    double sx = 1.0;
    double sy = 1.0;
    // Written by DrawGrid and read by a stacked DrawCabinet as the strut's start.
    Point GridRearLink{};

    // Scales and rounds each axis and adds the frame and datum offsets, with overflow-checked
    // sums: Left 10, PX 100, sx 0.005 and x 0.5 give 10 + 100 + 100 = 210.
    Point WorldToPixel(WorldPoint P) const {
        return Point{CheckedAdd(CheckedAdd(Left_, PX), Round(P.x / sx)),
                     CheckedAdd(CheckedAdd(Top_, PY), Round(P.y / sy))};
    }

    // Fills a circle of radius r about P, then restores whatever brush was current before.
    void DrawDot(Point P, Color Colour) {
        C_.SetPenWidth(1);
        const rtl::Brush saved = C_.GetBrush();
        SetSolidBrush(C_, Colour);
        C_.Ellipse(CheckedSub(P.x, r), CheckedSub(P.y, r), CheckedAdd(P.x, r), CheckedAdd(P.y, r));
        C_.SetBrush(saved);
    }

    // Points down at P and leaves P itself free for the dot under it.
    void DrawPickArrow(Point P, Color Colour) {
        C_.SetPenWidth(1);
        const rtl::Brush saved = C_.GetBrush();
        SetSolidBrush(C_, Colour);
        const int32_t r2 = CheckedMul(2, r);
        const int32_t r3 = CheckedMul(3, r);
        const int32_t r7 = CheckedMul(7, r);
        const int32_t r11 = CheckedMul(11, r);
        // The tip sits 3r above P, the triangle's base at 7r and the 2r-wide shaft runs from 7r to
        // 11r; with r = 2 the tip stays 6 px above P, clear of a 2 px dot.
        const Point head[] = {{P.x, CheckedSub(P.y, r3)},
                              {CheckedAdd(P.x, r2), CheckedSub(P.y, r7)},
                              {CheckedSub(P.x, r2), CheckedSub(P.y, r7)}};
        C_.Polygon(head);
        const Point shaft[] = {{CheckedSub(P.x, r), CheckedSub(P.y, r7)},
                               {CheckedAdd(P.x, r), CheckedSub(P.y, r7)},
                               {CheckedAdd(P.x, r), CheckedSub(P.y, r11)},
                               {CheckedSub(P.x, r), CheckedSub(P.y, r11)}};
        C_.Polygon(shaft);
        C_.SetBrush(saved);
    }

    // A filled shape from world corners, each turned by Angle first.
    void Shape(std::initializer_list<WorldPoint> Corners, Color Fill, double Angle = 0.0) {
        // Uses the canvas's current pen for the outline; only the brush is set here.
        std::vector<Point> pts;
        pts.reserve(Corners.size());
        for (const WorldPoint& w : Corners) pts.push_back(WorldToPixel(RotatePoint(w, Angle)));
        SetSolidBrush(C_, Fill);
        C_.Polygon(pts);
    }

    // Blanks the frame in white, then leaves a black 1 px border on the inner edge, ending at
    // right - 1 and bottom - 1, with the pen left black at width 1.
    void ClearFrame(int32_t Width, int32_t Height) {
        C_.SetPenColor(rtl::colors::White);
        SetSolidBrush(C_, rtl::colors::White);
        const int32_t right = CheckedAdd(Left_, Width);
        const int32_t bottom = CheckedAdd(Top_, Height);
        const Point area[] = {{Left_, Top_}, {right, Top_}, {right, bottom}, {Left_, bottom}};
        C_.Polygon(area);
        C_.SetPenWidth(1);
        C_.SetPenColor(rtl::colors::Black);
        const int32_t r1 = CheckedSub(right, 1);
        const int32_t b1 = CheckedSub(bottom, 1);
        C_.MoveTo(Left_, Top_);
        C_.LineTo(r1, Top_);
        C_.LineTo(r1, b1);
        C_.LineTo(Left_, b1);
        C_.LineTo(Left_, Top_);
    }

    // The grid, or the ground-stack base, at the datum.  RigMode is the
    // caller's argument; the unsafe-stack arrows follow the array's own rig
    // mode.
    void DrawGrid(int32_t RigMode, Point& PickPoint) {
        const TGrid& g = *A_.Grid;
        const double Tp = g.PlateThickness;
        const double d = kUnit;
        C_.SetPenWidth(1);
        C_.SetPenColor(rtl::colors::Black);

        // The rear plate runs from the datum back past the link inset; the front plate runs
        // forward, between twice the front step and the plate thickness.
        const double rearEnd = -(g.BaseRearLength + g.LinkInset);
        Shape({{0, 0}, {rearEnd, 0}, {rearEnd, Tp}, {0, Tp}}, rtl::colors::SkyBlue);
        Shape({{0, 2 * g.BaseFrontStep},
               {g.BaseFrontLength, 2 * g.BaseFrontStep},
               {g.BaseFrontLength, Tp},
               {0, Tp}},
              rtl::colors::SkyBlue);

        DrawDot(WorldToPixel({-g.LinkInset, Tp - g.HoleInset}), rtl::colors::Silver);
        DrawDot(WorldToPixel({-g.LinkInset, g.HoleInset}), rtl::colors::Silver);
        DrawDot(WorldToPixel({-g.LinkInset - g.AlternateHoleShift, Tp - g.HoleInset}),
                rtl::colors::Silver);
        // Kept so the ground-stack strut can start at this hole.
        GridRearLink = WorldToPixel({-g.LinkInset - g.LinkSpacing, Tp - g.RearLinkHeight});
        DrawDot(GridRearLink, rtl::colors::Silver);
        // The subwoofer grid, which every array with subwoofers on top hangs
        // from, has no alternate rear link hole.
        if (A_.TypeInfo().Models[0] != TCabinetModel::Hoba)
            DrawDot(WorldToPixel({-g.LinkInset - g.AlternateHoleShift - g.LinkSpacing,
                                  Tp - g.RearLinkHeight}),
                    rtl::colors::Silver);

        // A negative pick height puts the pick points above the plate; each lug then runs from the
        // plate's top to three units beyond the pick height.
        if (g.PickHeight < 0) {
            const double yL = g.PickHeight - 3 * d;
            if (RigMode == TLoudspeakerArray::Flown)
                Shape({{g.FrontPickX + 2 * d, 0},
                       {g.FrontPickX + 2 * d, yL},
                       {g.FrontPickX - 2 * d, yL},
                       {g.FrontPickX - 2 * d, 0}},
                      rtl::colors::SkyBlue);
            else
                Shape({{0, 0}, {0, yL}, {-4 * d, yL}, {-4 * d, 0}}, rtl::colors::MoneyGreen);
            Shape({{g.RearPickX + 2 * d, 0},
                   {g.RearPickX + 2 * d, yL},
                   {g.RearPickX - 2 * d, yL},
                   {g.RearPickX - 2 * d, 0}},
                  rtl::colors::SkyBlue);
        }

        // The front pick point goes back to the caller, where the lift-bar drawing uses it as its
        // datum.
        const Point front = WorldToPixel({g.FrontPickX, g.PickHeight});
        DrawDot(front, rtl::colors::Red);
        PickPoint = front;
        DrawDot(WorldToPixel({g.RearPickX, g.PickHeight}), rtl::colors::Red);

        // Only for ground stacks at safety level 2: arrows over both ends of the base, at twice
        // the plate thickness.
        if (A_.RigMode == TLoudspeakerArray::GroundStacked && A_.GroundStackSafetyLevel() == 2) {
            DrawPickArrow(WorldToPixel({g.BaseFrontLength, 2 * Tp}), rtl::colors::Red);
            DrawPickArrow(WorldToPixel({rearEnd, 2 * Tp}), rtl::colors::Red);
        }
    }

    // The current cabinet, its front-top corner at (0, Tp + G) before the
    // turn by Angle about the datum.
    void DrawCabinet(bool Stacked, double Angle) {
        const TBox& box = *A_.CurrentBox;
        const TGrid& g = *A_.Grid;
        const double H = box.FrontHeight;
        const double Hr = box.RearHeight;
        const double D = box.Depth;
        const double k = std::tan(box.TaperAngle);
        const double Tp = g.PlateThickness;
        const double G = g.TopGap;
        const double T = Tp + G;
        const double d = kUnit;
        const TArrayType type = A_.ArrayType();
        auto pixel = [&](WorldPoint w) { return WorldToPixel(RotatePoint(w, Angle)); };

        // The side is a trapezoid centred on the front height: H 0.4 and Hr 0.3 give a half step
        // of 0.05, so the rear edge spans T + 0.05 to T + 0.35.
        const double halfStep = (H - Hr) / 2;
        Shape({{0, H + T}, {0, T}, {-D, T + halfStep}, {-D, H + T - halfStep}},
              rtl::colors::Cream, Angle);
        const double ls = box.LinkSetback;
        // The front link plate reaches back by the setback, its top and bottom closing in by
        // tan(TaperAngle) per metre.
        Shape({{0, H + T}, {0, T}, {-ls, T + k * ls}, {-ls, H + T - k * ls}},
              rtl::colors::MoneyGreen, Angle);
        // The rear link plate starts TopOffset in from the rear face and is LinkDrop deep,
        // tapering the same way.
        const double x1 = -D + box.TopOffset;
        const double x2 = x1 + box.LinkDrop;
        const double yT = T + halfStep;
        const double yB = H + T - halfStep;
        Shape({{x2, yB + k * box.LinkDrop}, {x2, yT - k * box.LinkDrop}, {x1, yT}, {x1, yB}},
              rtl::colors::MoneyGreen, Angle);

        DrawDot(pixel({-g.LinkInset, T + g.HoleInset}), rtl::colors::Silver);
        if (!Stacked)
            Shape({{-g.LinkInset + d, Tp},
                   {-g.LinkInset - d, Tp},
                   {-g.LinkInset - d, Tp + G},
                   {-g.LinkInset + d, Tp + G}},
                  rtl::colors::SkyBlue, Angle);

        // The rear hole moves 0.02 m forward for Elka arrays and 0.185 m back for mini subwoofer
        // arrays; its height follows the taper over the cabinet's depth.
        double xR = -g.LinkInset - g.LinkSpacing;
        if (type == TArrayType::Elka) xR += 0.02;
        if (IsMiniSubType(A_)) xR -= 0.185;
        DrawDot(pixel({xR, T + (D - g.HoleInset) * k + g.HoleInset}), rtl::colors::Silver);

        // The mini downfill hangs without a rear link bar.
        if (!Stacked && type != TArrayType::Elka) {
            const double x0 = -g.LinkInset - g.LinkSpacing;
            const double y1 = T + (D - g.HoleInset) * k + d * k;
            const double yG = Tp - g.RearLinkHeight;
            Shape({{x0 - d, y1}, {x0 + d, y1 - 2 * d * k}, {x0 + d, yG}, {x0 - d, yG}},
                  rtl::colors::MoneyGreen, Angle);
        }

        // Rigging holes: the first always, the next six with more than one
        // splay choice, the eighth with more than seven.
        Point hole[8];
        bool placed[8] = {};
        for (int n = 0; n < 8; ++n) {
            if (n == 0 || (n <= 6 && box.SplayCount > 1) || (n == 7 && box.SplayCount > 7)) {
                // Hole X is measured back from the front face and Y up from the cabinet's lower
                // edge at T + H.
                hole[n] = pixel({-box.Holes[n].X, T + H - box.Holes[n].Y});
                placed[n] = true;
            }
        }
        // The ground-stack strut meets the cabinet hole of the bar's setting.
        int c = 0;
        Point strutEnd{};
        bool strut = false;
        if (Stacked) {
            const TGroundStackBar& bar = *A_.GroundStackBar;
            c = bar.CabinetHole[bar.CurrentIndex];
            if (c >= 1 && c <= 8) {
                // With fewer than two splay choices only the first hole exists, so any setting
                // maps to it; otherwise setting c uses hole c - 1, computed here if the loop above
                // skipped it, e.g. c = 8 with seven choices.
                const int n = box.SplayCount >= 2 ? c - 1 : 0;
                strutEnd = placed[n] ? hole[n]
                                     : pixel({-box.Holes[n].X, T + H - box.Holes[n].Y});
                strut = true;
            }
            C_.SetPenColor(rtl::colors::MoneyGreen);
            // The strut is three units wide at the vertical scale: 0.03 m at 0.005 m per pixel
            // gives 6 px.
            C_.SetPenWidth(Round(3 * d / sy));
            if (strut) {
                C_.MoveTo(GridRearLink.x, GridRearLink.y);
                C_.LineTo(strutEnd.x, strutEnd.y);
            }
            C_.SetPenWidth(1);
            C_.SetPenColor(rtl::colors::Black);
        }
        // Dots drawn after the strut so they sit on top of it.
        if (box.SplayCount > 4) {
            if (Stacked) DrawDot(GridRearLink, rtl::colors::Red);
            for (int n = 0; n < 8; ++n)
                if (placed[n]) DrawDot(hole[n], rtl::colors::Silver);
        }
        if (Stacked && box.SplayCount > 1 && strut) DrawDot(strutEnd, rtl::colors::Red);
        if (Stacked) DrawDot(GridRearLink, rtl::colors::Red);
        // The first hole is always placed, so a single-choice cabinet always gets its red hole.
        if (box.SplayCount == 1) DrawDot(hole[0], rtl::colors::Red);
    }

    // The lift bar over the grid's pick points; the datum is the grid's
    // front pick point on the canvas.
    void DrawLiftBar(const TLiftBar& Bar, int32_t PickMode, int32_t BestHole) {
        const TGrid& g = *A_.Grid;
        // The datum is the front pick point, so the rear pick point lies delta along x.
        const double delta = g.RearPickX - g.FrontPickX;
        const int32_t N = Bar.HoleCount;
        const double p = Bar.HolePitch;
        const double yH = -Bar.HoleDrop;
        const double b = Bar.BarHeight;
        // Distance between the end holes: 5 holes at 0.05 m pitch give 0.2 m; the bar reaches
        // 0.015 m past each end hole.
        const double span = static_cast<double>(CheckedSub(N, 1)) * p;
        C_.SetPenWidth(1);
        C_.SetPenColor(rtl::colors::Black);

        std::vector<Point> holes;
        // On the front side the holes run forward from the rear pick point; on the rear side they
        // run backward from the front one.
        if (Bar.PickSide == TGrid::SideFront) {
            Shape({{delta - 0.015, yH - b / 2},
                   {delta - 0.015, yH + b / 2},
                   {delta + span + 0.015, yH + b / 2},
                   {delta + span + 0.015, yH - b / 2}},
                  rtl::colors::SkyBlue);
            for (int32_t i = 0; i < N; ++i) {
                holes.push_back(WorldToPixel({delta + i * p, yH}));
                DrawDot(holes.back(), rtl::colors::Grey);
            }
        } else {
            Shape({{0.015, yH - b / 2},
                   {0.015, yH + b / 2},
                   {-span - 0.015, yH + b / 2},
                   {-span - 0.015, yH - b / 2}},
                  rtl::colors::SkyBlue);
            for (int32_t i = 0; i < N; ++i) holes.push_back(WorldToPixel({-i * p, yH}));
        }
        // Two-point mode marks the end holes; one-point mode marks hole BestHole - 1, taking
        // BestHole as counted from 1 and computing it in 64 bits so no int32 value overflows. An
        // out-of-range BestHole marks nothing.
        for (int32_t i = 0; i < N; ++i) {
            bool picked = false;
            if (PickMode == TGrid::PickLiftBarTwoPoint)
                picked = i == 0 || i == N - 1;
            else
                picked = static_cast<int64_t>(i) == static_cast<int64_t>(BestHole) - 1;
            if (picked)
                DrawPickArrow(holes[static_cast<size_t>(i)], rtl::colors::Red);
            else
                DrawDot(holes[static_cast<size_t>(i)], rtl::colors::Grey);
        }
        // Red dots over the grid's two pick points, the front one at the datum.
        DrawDot(WorldToPixel({0, 0}), rtl::colors::Red);
        DrawDot(WorldToPixel({delta, 0}), rtl::colors::Red);
    }

private:
    TLoudspeakerArray& A_;
    rtl::Canvas& C_;
    int32_t Left_;
    int32_t Top_;
};

}  // namespace

// Selects cabinet 1 and writes the view margins, extents and metres per pixel onto the array;
// Extra values widen the window in metres.
void FitFlyingDetailScale(TLoudspeakerArray& A, bool EqualScale, int32_t Width, int32_t Height,
                          double ExtraX, double ExtraY) {
    A.ViewMarginX = kMargin;
    A.ViewMarginY = kMargin;
    A.SelectCabinet(1);
    const TGrid& g = *A.Grid;
    const TBox& box = *A.CurrentBox;
    // The mini subwoofer arrays are as wide as their cabinet, not their grid.
    if (IsMiniSubType(A))
        A.ViewExtentX = 2 * kMargin + box.Depth + ExtraX;
    else
        A.ViewExtentX = g.BaseRearLength + g.BaseFrontLength + 2 * kMargin + ExtraX;
    // The height covers plate, top gap, a 0.1 m allowance and the cabinet's front height.
    A.ViewExtentY = g.PlateThickness + g.TopGap + 0.1 + box.FrontHeight + 2 * kMargin + ExtraY;
    // A non-positive canvas size counts as one pixel; a 1.0 m extent over 400 px gives 0.0025 m
    // per pixel.
    double sx = Width > 0 ? A.ViewExtentX / Width : A.ViewExtentX;
    double sy = Height > 0 ? A.ViewExtentY / Height : A.ViewExtentY;
    // Taking the larger value keeps both axes inside the canvas at one scale.
    if (EqualScale) {
        if (sx > sy)
            sy = sx;
        else
            sx = sy;
    }
    A.DetailMetresPerPixelX = sx;
    A.DetailMetresPerPixelY = sy;
}

// Returns true only when a grid was drawn: flown with primary or alternate holes in use, or ground
// stacked. Otherwise PickPoint keeps its value.
bool DrawArrayFlyingDetail(TLoudspeakerArray& A, rtl::Canvas& Canvas, bool EqualScale,
                           bool Printing, int32_t Width, int32_t Height, int32_t Left,
                           int32_t Top, bool /*Metric*/, int32_t RigMode, double ExtraX,
                           double ExtraY, int32_t ShiftX, int32_t ShiftY,
                           rtl::Point& PickPoint) {
    const TGrid& g = *A.Grid;
    // Mini subwoofer arrays picked front and rear get 0.5 m more width.
    if (IsMiniSubType(A) && g.PickMode == TGrid::PickFrontRear) ExtraX += 0.5;
    FitFlyingDetailScale(A, EqualScale, Width, Height, ExtraX, ExtraY);

    DetailPainter p(A, Canvas, Left, Top);
    p.sx = A.DetailMetresPerPixelX;
    p.sy = A.DetailMetresPerPixelY;
    p.ClearFrame(Width, Height);
    // Printed dots are 8 mm in world size: 0.002 m per pixel gives 4 px; on screen they stay 2 px.
    p.r = Printing ? Round(0.008 / p.sx) : 2;
    // The mini downfill hangs turned by its bottom face.
    const double cabinetAngle =
        A.ArrayType() == TArrayType::Elka ? -A.CurrentBox->BottomFaceAngle : 0.0;
    const double Tp = g.PlateThickness;
    const double G = g.TopGap;

    bool gridDrawn = false;
    if (RigMode == TLoudspeakerArray::Flown) {
        // Centres the base plus 0.1 m: Width 400, 1.0 m of base and 0.005 m per pixel give (400 -
        // 220) / 2 = 90.
        const int32_t OriginX =
            CheckedSub(Width, Round((g.BaseRearLength + g.BaseFrontLength + 0.1) / p.sx)) / 2;
        const int32_t OriginY = 0;
        // The datum sits the plate thickness and top gap below the frame's top, moved down by
        // ShiftY.
        p.PY = CheckedAdd(CheckedAdd(OriginY, Round((G + Tp) / p.sy)), ShiftY);
        // The grid datum lies 0.05 m plus the rear length in from OriginX, matching the cabinet's
        // usual inset so both line up.
        const int32_t gridPX =
            CheckedAdd(CheckedAdd(OriginX, Round((0.05 + g.BaseRearLength) / p.sx)), ShiftX);
        // The mini downfill hangs 0.02 m further forward.
        const double inset = A.ArrayType() == TArrayType::Elka ? 0.07 : 0.05;
        // The cabinet is drawn first so the grid overlaps it.
        if (g.PrimaryHolesUsed) {
            p.PX = CheckedAdd(CheckedAdd(OriginX, Round((inset + g.BaseRearLength) / p.sx)), ShiftX);
            p.DrawCabinet(false, cabinetAngle);
            p.PX = gridPX;
            p.DrawGrid(RigMode, PickPoint);
            gridDrawn = true;
        } else if (g.AlternateHolesUsed) {
            // The cabinet hangs from the alternate holes; the grid stays put.
            p.PX = CheckedAdd(
                CheckedAdd(OriginX,
                           Round((inset + g.BaseRearLength - g.AlternateHoleShift) / p.sx)),
                ShiftX);
            p.DrawCabinet(false, cabinetAngle);
            p.PX = gridPX;
            p.DrawGrid(RigMode, PickPoint);
            gridDrawn = true;
        }
    } else if (RigMode == TLoudspeakerArray::GroundStacked) {
        // The bottom cabinet is number Count1 + 1.
        const int32_t bottom = CheckedAdd(A.Count1, 1);
        A.SelectCabinet(bottom);
        const int32_t OriginY = Printing ? Round(Tp / p.sy) : 0;
        const int32_t baseX = Round((0.05 + g.BaseRearLength) / p.sx);
        // The base datum sits one cabinet height plus plate and gap below the origin.
        p.PY = CheckedAdd(OriginY, Round((Tp + G + A.CurrentBox->FrontHeight) / p.sy));
        p.PX = baseX;
        p.DrawGrid(RigMode, PickPoint);
        gridDrawn = true;

        A.SelectCabinet(bottom);
        const double a = A.GroundStackBar->CurrentAngle();
        const double ar = a * std::numbers::pi / 180.0;
        const double L = A.CurrentBox->FrontHeight + Tp + G;
        // Tilting by a moves the cabinet datum by (1 - cos a)L down and sin(a)L across: a = 10
        // degrees and L = 0.5 m give about 0.0076 m and 0.087 m.
        p.PY = CheckedAdd(OriginY, Round(((1 - std::cos(ar)) * L) / p.sy));
        // The horizontal part goes through the vertical scale; every caller
        // asks for equal scales.
        p.PX = CheckedAdd(Round(std::sin(ar) * L / p.sy), baseX);
        // The turn is negated so the cabinet leans to the bar's current angle.
        p.DrawCabinet(true, -a);
    }

    if (Printing) {
        std::string title;
        if (A.CombinationGrid) {
            title = "Flying Detail - side view - Grid = Combination Grid";
        } else {
            A.SelectCabinet(0);
            title = "Flying Detail - side view - Grid = " + A.CurrentBox->ModelName;
        }
        SetSolidBrush(Canvas, rtl::colors::White);
        Canvas.SetFontBold(true);
        // 10 pt, or the largest size down to kSmallestTitle whose title
        // stays between the frame's side lines.
        int32_t tw = 0;
        // If no size fits, the loop ends at kSmallestTitle with that width, and the title is
        // centred even if it overhangs.
        for (int points = 10; points >= kSmallestTitle; --points) {
            Canvas.SetFontSize(points);
            tw = Canvas.TextWidth(title);
            if (tw <= CheckedSub(Width, 2)) break;
        }
        const int32_t th = Canvas.TextHeight(title);
        // Centred across the frame, half a text height below its top.
        Canvas.TextOut(CheckedAdd(Left, CheckedSub(Width, tw) / 2),
                       CheckedAdd(Top, Round(0.5 * th)), title);
    }
    return gridDrawn;
}

// Only lift-bar pick modes get the overlay; other modes draw the plain detail.
void DrawArrayFlyingDetailWithLiftBar(TLoudspeakerArray& A, const TLiftBar* LiftBar,
                                      rtl::Canvas& Canvas, bool EqualScale, bool Printing,
                                      int32_t Width, int32_t Height, int32_t Left, int32_t Top,
                                      bool Metric, int32_t RigMode, double ExtraX, double ExtraY,
                                      int32_t ShiftX, int32_t ShiftY, rtl::Point& PickPoint) {
    const TGrid& g = *A.Grid;
    const int32_t mode = g.PickMode;
    if (mode != TGrid::PickLiftBarOnePoint && mode != TGrid::PickLiftBarTwoPoint) {
        DrawArrayFlyingDetail(A, Canvas, EqualScale, Printing, Width, Height, Left, Top, Metric,
                              RigMode, ExtraX, ExtraY, ShiftX, ShiftY, PickPoint);
        return;
    }
    // The shifts that make room for the bar use the scale without it.
    FitFlyingDetailScale(A, EqualScale, Width, Height, 0, 0);
    // Without a bar or with an unknown pick side nothing is drawn, though the scale above is
    // already stored.
    if (LiftBar == nullptr) return;
    const int32_t side = LiftBar->PickSide;
    if (side != TGrid::SideFront && side != TGrid::SideRear) return;
    const double Tp = g.PlateThickness;
    // Shifts the drawing down by one plate thickness, and right by 1.1 for rear-side bars.
    const int32_t shiftY = Round(1.0 * Tp / A.DetailMetresPerPixelY);
    const int32_t shiftX = side == TGrid::SideFront ? 0 : Round(1.1 * Tp / A.DetailMetresPerPixelX);

    // The bar hangs from the grid's front pick point as the base drawing
    // placed it; without a grid there is nothing to hang it from.
    Point datum{0, 0};
    if (!DrawArrayFlyingDetail(A, Canvas, EqualScale, Printing, Width, Height, Left, Top, Metric,
                               RigMode, 0.25, 0.05, shiftX, shiftY, datum))
        return;

    // The datum already holds absolute canvas coordinates, including Left and Top, so the frame
    // offset is zero.
    DetailPainter p(A, Canvas, 0, 0);
    p.sx = A.DetailMetresPerPixelX;
    p.sy = A.DetailMetresPerPixelY;
    p.PX = datum.x;
    p.PY = datum.y;
    p.r = Printing ? Round(0.008 / p.sx) : 2;
    p.DrawLiftBar(*LiftBar, mode, A.LiftBarBestHole);
}
