/*
 * Converts one audience plane between X and Y (horizontal run and rise, in the units shown) and R
 * and A (slant distance in the units shown, angle in degrees in its edit and radians in PointA),
 * and sketches the right-angled triangle into a fixed 153 by 105 raster. SetPoint takes metres
 * from the main window, writes X and Y, then runs "GET R - A" on those texts. "GET X - Y" works
 * the other way. Every text the tool writes is registered in FWritten beside the exact value it
 * stands for, and each edit is read back through it. "Close and Update" passes the plane number to
 * TakePlane and hides the tool.
 */
#include "app/rthetaxytool.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/numtext.h"
#include "app/form_build.h"
#include "model/hardware/units.h"
#include "model/hardware/zmath.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qtapp/connect.h"
#include "platform/qtapp/picturebox.h"

namespace {

// kMargin is the room the sketch leaves beside the triangle along its fitted axis: the triangle
// spans at most width minus 25 or height minus 25 pixels, and is centred in the picture.
constexpr double kPi = 3.141592653589793;
constexpr int kImageWidth = 153;
constexpr int kImageHeight = 105;
constexpr int kMargin = 25;
// The room a window manager's title bar takes beside the title: its
// buttons and margins.
constexpr int kTitleBarButtons = 120;

using formbuild::Named;

// Every edit the tool fills goes through this, so its text is a rounding of the exact value
// FWritten keeps beside it.
QString Shown(double v) { return QString::fromStdString(rtl::FormatFixed(v, 5, 1)); }

// Nearest integer, halves to even; nullopt when it does not fit an int.
std::optional<int> RoundToPixel(double v) {
    // The 1e9 bound lies well inside int's range, so the cast cannot overflow. NaN and infinities
    // fail isfinite.
    if (!std::isfinite(v) || std::fabs(v) > 1.0e9) return std::nullopt;
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

TForm3::TForm3(QWidget* owner)
    // Above the main window by belonging to it (the main window adopts it);
    // a tool window's small caption with its close button only, so that the
    // title reads whole.
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      FImage(std::make_unique<rtl::RasterCanvas>(kImageWidth, kImageHeight)) {
    setObjectName(QStringLiteral("Form3"));
    // Closing this tool, even as the last window shown, does not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Polar to Cartesian"));
    // Wide enough for a title bar to read the whole title beside its
    // buttons; the controls stand in the middle.
    QFont titleFont = font();
    titleFont.setBold(true);
    // The window is at least as wide as the picture. For example, a title 100 pixels wide gives
    // 220, and the panel below is placed at (220 - 153) / 2 = 33.
    const int width =
        std::max(kImageWidth, QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons);
    // 221 holds the picture (0 to 105), the edit rows at 110 and 136, and the buttons at 164 and
    // 192 (24 high, ending at 216).
    setFixedSize(width, 221);
    auto* panel = new QWidget(this);
    panel->setGeometry((width - kImageWidth) / 2, 0, kImageWidth, 221);

    Image1 = Named(new qtapp::PictureBox(panel), "Image1");
    Image1->setGeometry(0, 0, kImageWidth, kImageHeight);
    struct Row {
        QLabel** label;
        const char* labelName;
        const char* caption;
        QLineEdit** edit;
        const char* editName;
        int x, y;
    };
    // X and Y form the left column and R and A the right one at x 78. Each edit stands 14 pixels
    // right of its 12-pixel label.
    const Row rows[] = {
        {&Label1, "Label1", "X", &editX, "editX", 4, 110},
        {&Label2, "Label2", "Y", &editY, "editY", 4, 136},
        {&Label3, "Label3", "R", &editR, "editR", 78, 110},
        {&Label4, "Label4", "A", &editA, "editA", 78, 136},
    };
    for (const Row& r : rows) {
        *r.label = Named(new QLabel(QString::fromLatin1(r.caption), panel), r.labelName);
        (*r.label)->setGeometry(r.x, r.y, 12, 22);
        *r.edit = Named(new QLineEdit(panel), r.editName);
        (*r.edit)->setGeometry(r.x + 14, r.y, 56, 22);
    }
    BitBtn1 = Named(new QPushButton(QStringLiteral("GET X - Y"), panel), "BitBtn1");
    BitBtn1->setGeometry(4, 164, 70, 24);
    BitBtn2 = Named(new QPushButton(QStringLiteral("GET R - A"), panel), "BitBtn2");
    BitBtn2->setGeometry(78, 164, 70, 24);
    BitBtn3 = Named(new QPushButton(QStringLiteral("Close and Update"), panel), "BitBtn3");
    BitBtn3->setGeometry(4, 192, 144, 24);

    qtapp::OnButtonClick(BitBtn1, this, [this] { BitBtn1Click(); });
    qtapp::OnButtonClick(BitBtn2, this, [this] { BitBtn2Click(); });
    qtapp::OnButtonClick(BitBtn3, this, [this] { BitBtn3Click(); });

    editX->setText(QStringLiteral("10"));
    editY->setText(QStringLiteral("10"));
}

TForm3::~TForm3() = default;

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Escape closes the tool as its close button does: nothing is handed back.
    if (event->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(event);
}

// UnitsFlag set means metres, so one unit shown is one metre. Otherwise it is one foot.
double TForm3::MetresPerShown() const { return UnitsFlag ? 1.0 : units::kMetresPerFoot; }

void TForm3::Show(QLineEdit* edit, double value, double exact) {
    formbuild::WriteEdit(FWritten, edit, rules::WrittenText{Shown(value).toStdString(), exact});
}

void TForm3::ShowXY() {
    Show(editX, PointX, LengthMetres);
    Show(editY, PointY, HeightMetres);
}

void TForm3::SetPoint(int plane, bool unitsFlag, double lengthMetres, double heightMetres) {
    PlaneNumber = plane;
    UnitsFlag = unitsFlag;
    LengthMetres = lengthMetres;
    HeightMetres = heightMetres;
    // PointX and PointY are in the units shown, while LengthMetres and HeightMetres keep the
    // metres as handed over.
    PointX = units::ShownLength(lengthMetres, unitsFlag);
    PointY = units::ShownLength(heightMetres, unitsFlag);
    ShowXY();
    // The R-A conversion then reads the X and Y texts just written, which stand for the
    // handed-over metres.
    BitBtn2Click();
}

void TForm3::BitBtn2Click() {
    // An empty edit is written as 0 first, so it reads as 0 instead of failing.
    if (editX->text().isEmpty()) editX->setText(QStringLiteral("0"));
    if (editY->text().isEmpty()) editY->setText(QStringLiteral("0"));
    // Both are read before either is kept: a text that is no number leaves
    // every value, and the sketch, as they were.
    const double perShown = MetresPerShown();
    const double xMetres = formbuild::EditValue(FWritten, editX, perShown);
    const double yMetres = formbuild::EditValue(FWritten, editY, perShown);
    // These are back in the units shown. For example, 3.048 m with feet shown gives 10.
    const double x = xMetres / perShown, y = yMetres / perShown;
    // For example, X 10 and Y 10 give R 14.142..., shown rounded and kept exact.
    const double r = std::hypot(x, y);
    // hypot of two large finite values can overflow to infinity. The throw comes before any field
    // changes.
    if (!std::isfinite(r))
        throw rtl::RuntimeError(1, "X " + editX->text().toStdString() + " and Y " +
                                       editY->text().toStdString() + " give no finite R");
    LengthMetres = xMetres;
    HeightMetres = yMetres;
    PointX = x;
    PointY = y;
    PointR = r;
    PointA = zmath::ArcTan2OfDoubles(PointY, PointX);
    // Each is registered in the units FWritten keeps for it: R in the units shown, A in degrees.
    Show(editR, PointR, PointR);
    Show(editA, PointA * 180.0 / kPi, PointA * 180.0 / kPi);
    DrawDiagram();
}

void TForm3::BitBtn1Click() {
    if (editA->text().isEmpty()) editA->setText(QStringLiteral("0"));
    if (editR->text().isEmpty()) editR->setText(QStringLiteral("0"));
    // R and A as the tool wrote them stand for the point they were worked
    // out from, which stays to the last digit.
    if (!FWritten.Unchanged(editR, editR->text().toStdString()) ||
        !FWritten.Unchanged(editA, editA->text().toStdString())) {
        // When either text was typed, both are read again with factor 1, since R is already in the
        // units shown and A in degrees.
        const double r = formbuild::EditValue(FWritten, editR, 1.0);
        const double a = formbuild::EditValue(FWritten, editA, 1.0);
        // For example, R 10 and A 30 give radians 0.5236, X 8.660 and Y 5.000.
        const double radians = a * kPi / 180.0;
        const double x = std::cos(radians) * r;
        const double y = std::sin(radians) * r;
        // An angle too large for its sine leaves no point to take.
        if (!std::isfinite(x) || !std::isfinite(y))
            throw rtl::RuntimeError(1, "R " + editR->text().toStdString() + " and A " +
                                           editA->text().toStdString() + " give no finite X and Y");
        PointR = r;
        PointA = radians;
        PointY = y;
        PointX = x;
        LengthMetres = x * MetresPerShown();
        HeightMetres = y * MetresPerShown();
    }
    // X and Y are rewritten even when R and A were left as written, so their texts stay registered
    // with the exact metres.
    ShowXY();
    DrawDiagram();
}

void TForm3::BitBtn3Click() {
    // Before any SetPoint, PlaneNumber is 0, so the button only hides the tool. TakePlane is
    // called only when it has been set.
    if (PlaneNumber >= 1 && PlaneNumber <= 3 && TakePlane) TakePlane(PlaneNumber);
    hide();
}

void TForm3::DrawDiagram(rtl::Canvas& canvas, int width, int height) const {
    const int W = width, H = height;
    canvas.SetPenColor(rtl::colors::Black);
    canvas.SetBrushStyle(rtl::BrushStyle::Solid);
    canvas.SetBrushColor(rtl::colors::White);
    // The picture is cleared first, so every early return below leaves a blank white sketch.
    canvas.FillRect(0, 0, W, H);

    // The triangle needs a run to the right and a rise (or none).
    if (!(PointX > 0.0) || !(PointY >= 0.0) || !std::isfinite(PointX) || !std::isfinite(PointY))
        return;
    // The triangle is first fitted to the width. If its rise would then be too tall or too large
    // for an int, it is fitted to the height; PointY is above 0 there, since a rise of 0 always
    // fits. For example, 153 by 105 with X 10 and Y 10: s = 12.8 gives a rise of 128 > 80, so s =
    // 8, sx = sy = 80, ox = 36 (36.5 to even) and oy = 12 (12.5 to even).
    double s = (W - kMargin) / PointX;
    const std::optional<int> rise = RoundToPixel(s * PointY);
    if (!rise || *rise > H - kMargin) s = (H - kMargin) / PointY;
    const std::optional<int> sxr = RoundToPixel(s * PointX);
    const std::optional<int> syr = RoundToPixel(s * PointY);
    if (!sxr || !syr) return;
    const int sx = *sxr, sy = *syr;
    const std::optional<int> oxr = RoundToPixel((W - sx) / 2.0);
    const std::optional<int> oyr = RoundToPixel((H - sy) / 2.0);
    // For the triangle's own angle, tan(A)·X/2·s is half the rise (40 pixels in the example). The
    // R label is lifted by this much beside the middle of the slant.
    const float tanA = zmath::Tan(static_cast<float>(PointA));
    const std::optional<int> lift = RoundToPixel(tanA * PointX / 2.0 * s);
    if (!oxr || !oyr || !lift) return;
    const int ox = *oxr, oy = *oyr;
    // Screen y grows downward, so H - oy is the base line. O is the corner at angle A, F is the
    // foot under the point, and P is the point itself.
    const rtl::Point O{ox, H - oy};
    const rtl::Point F{ox + sx, H - oy};
    const rtl::Point P{ox + sx, H - oy - sy};

    // The slant O-P is drawn in black and the two legs in blue.
    canvas.SetPenColor(rtl::colors::Black);
    canvas.MoveTo(O.x, O.y);
    canvas.LineTo(P.x, P.y);
    canvas.SetPenColor(rtl::colors::Blue);
    canvas.MoveTo(O.x, O.y);
    canvas.LineTo(F.x, F.y);
    canvas.LineTo(P.x, P.y);

    canvas.SetFontName("arial");
    canvas.SetFontSize(6);
    canvas.SetFontColor(rtl::colors::Black);
    canvas.TextOut(ox + sx / 2, H - oy + 1, "x");
    canvas.TextOut(ox + sx + 5, H - oy - sy / 2 - canvas.TextHeight("y") / 2, "y");
    canvas.TextOut(ox + sx / 2 - canvas.TextWidth("R"), H - oy - *lift - canvas.TextHeight("R"),
                   "R");
    canvas.SetFontColor(rtl::colors::Red);
    canvas.TextOut(ox + sx / 4, H - oy + 1, "A");

    canvas.SetPenColor(rtl::colors::Blue);
    canvas.SetBrushColor(rtl::colors::Red);
    // The red wedge from O to the midpoints of the slant and the base marks angle A.
    canvas.Polygon({O, rtl::Point{ox + sx / 2, H - oy - sy / 2}, rtl::Point{ox + sx / 2, H - oy}});
}

void TForm3::DrawDiagram() {
    DrawDiagram(*FImage, kImageWidth, kImageHeight);
    Image1->SetPicture(FImage->Image());
}
