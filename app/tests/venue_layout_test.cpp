/*
 * Lays out a shown, designed window at several screen sizes, array types and rig modes and checks
 * each page: no shown control overlaps a sibling or a visible scroll bar, and each lies inside its
 * group or page. Covered gives the area a control really occupies, Name a readable name for
 * failures, and ExpectLaidOut walks tab pages, group boxes and plain widgets recursively. Each
 * page is also scrolled to its end to check that every control moved by exactly the scroll offset.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "app/tests/test_support.h"

// The control's geometry, narrowed for a text label to its text's advance width, and clipped to
// its mask's bounds when a mask is set.
static QRect Covered(const QWidget* c) {
    QRect r = c->geometry();
    // Only labels without a pixmap shrink; a label box wider than its text would otherwise report
    // overlaps with neighbours it does not visibly touch.
    if (const auto* l = qobject_cast<const QLabel*>(c); l != nullptr && l->pixmap().isNull())
        r.setWidth(std::min(r.width(), l->fontMetrics().horizontalAdvance(l->text())));
    if (!c->mask().isEmpty()) r &= c->mask().boundingRect().translated(c->pos());  // what is cut off is not shown
    return r;
}

static std::string Name(const QWidget* c) {
    const auto* l = qobject_cast<const QLabel*>(c);
    // An unnamed label is named by its text, so failures stay readable.
    return (c->objectName().isEmpty() && l != nullptr ? l->text() : c->objectName()).toStdString();
}

// No shown control lies over a sibling, in `container` or any group, panel or
// current page inside it; each lies whole inside those (and, if `whole`, in
// `container`).  A label counts as wide as its text.
static void ExpectLaidOut(QWidget* container, bool whole) {
    std::vector<QWidget*> shown;
    // Scroll bars are left out here and checked on their own below; hidden controls and those
    // covering nothing are skipped.
    for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden() && !Covered(c).isEmpty() && qobject_cast<QScrollBar*>(c) == nullptr)
            shown.push_back(c);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRect r = Covered(shown[i]);
        if (whole && !container->rect().contains(r))
            ADD_FAILURE() << Name(shown[i]) << " lies outside " << Name(container);
        for (QScrollBar* bar : container->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (!bar->isHidden() && r.intersects(bar->geometry())) ADD_FAILURE() << Name(shown[i]) << " lies under " << Name(bar);
        // Starting at i + 1 tests each pair once.
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (r.intersects(Covered(shown[j])))
                ADD_FAILURE() << Name(shown[i]) << " lies over " << Name(shown[j]);
        // A tab widget is checked through its current page only; group boxes and plain QWidget
        // panels (exact class name, so subclasses are not entered) must hold their children whole.
        if (auto* pages = qobject_cast<QTabWidget*>(shown[i]))
            ExpectLaidOut(pages->currentWidget(), true);
        else if (qobject_cast<QGroupBox*>(shown[i]) != nullptr ||
                 QByteArray(shown[i]->metaObject()->className()) == "QWidget")
            ExpectLaidOut(shown[i], true);
    }
}

TEST(PageLayout, VenuePageWholeInViewAndNoControlOverAnotherOnAnyPage) {
    const struct { int width, height; const char* type; int rigMode, grids; } cases[] = {
        {1280, 720, "Arvo", 1, 1},        {1280, 720, "Arvo", 2, 1},
        {1920, 1080, "Arvo", 1, 1},       {1920, 1080, "Bexa", 2, 1},
        {1280, 720, "MIXArvoBexa", 1, 2}, {1280, 720, "MIXIvorDoviElka", 1, 3},
        {1366, 768, "MIXDoviElka", 2, 2}, {1366, 768, "Hoba", 1, 1},
        {1366, 768, "Dovi", 2, 1},        {900, 600, "Arvo", 2, 1},  // scrolls
        {800, 600, "Elka", 1, 1},         {640, 480, "Elka", 1, 1},
        {800, 600, "MIXArvoBexa", 1, 2},  {1093, 614, "Elka", 1, 1},  // 1366 x 768 at 125 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.type << " " << c.rigMode);
        TestWindow win;
        TForm1& w = *win;  // shown, with a started design: every up/down and tool button shows
        w.show();
        w.resize(c.width, c.height);
        w.FArrayType = c.type;
        // The counts follow from the grid count: 1 grid gives 5, 0, 0 cabinets; 2 gives 5, 2, 0; 3
        // gives 4, 2, 1.
        w.FMixedChoice = c.grids > 1 ? 1 : 0;
        w.FNumBoxes1 = c.grids == 3 ? 4 : 5;
        w.FNumBoxes2 = c.grids > 1 ? 2 : 0;
        w.FNumBoxes3 = c.grids == 3 ? 1 : 0;
        w.FRigMode = c.rigMode;
        w.FArrayHeight = c.rigMode == 2 ? 1.0 : 8.0;
        w.Recalculate();
        w.RefreshControls();
        // Below 1280 px wide the venue page is expected to scroll, so only then is its whole
        // containment not required.
        const bool scrolls = c.width < 1280;
        for (QWidget* page : {w.VenueTab, w.ArrayTab, w.ProcessorTab}) {
            SCOPED_TRACE(Name(page));
            w.PageControl1->setCurrentWidget(page);
            w.FormPaint(&w);
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            ExpectLaidOut(page, page == w.VenueTab && !scrolls);
            // Scrolled as far as it goes and laid out again (a design): every control moved with the page.
            QScrollBar *h = w.ScrollBarsOf(page).H, *v = w.ScrollBarsOf(page).V;
            std::vector<std::pair<QWidget*, QPoint>> placed;
            // Positions expected after scrolling are taken before it: each current position
            // shifted back by the bars' maxima.
            for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) placed.push_back({c, c->pos() - QPoint(h->maximum(), v->maximum())});
            h->setValue(h->maximum()), v->setValue(v->maximum()), w.RefreshControls(), w.FormPaint(&w);
            for (const auto& [c, at] : placed) EXPECT_TRUE(c == h || c == v || c->pos() == at) << Name(c);
            // Scrolling back to 0 leaves the next page unscrolled.
            ExpectLaidOut(page, false), h->setValue(0), v->setValue(0);
        }
        // The horizontal bar shows exactly when the page scrolls; the vertical one may show only
        // then.
        EXPECT_EQ(w.ScrollBarsOf(w.VenueTab).H->isHidden(), !scrolls);
        EXPECT_TRUE(w.ScrollBarsOf(w.VenueTab).V->isHidden() || scrolls);
        EXPECT_EQ(w.AddsubsBut->isHidden(), c.rigMode == 1);
        int grids = 0;  // shown, wide and high enough for two columns
        // A grid counts only when shown and at least 90 by 100 px.
        for (QTableWidget* g : {w.ArvoStrGrid, w.BexaStrGrid, w.box3strgrid})
            grids += !g->isHidden() && g->width() >= 90 && g->height() >= 100 ? 1 : 0;
        EXPECT_EQ(grids, c.grids);
    }
}
