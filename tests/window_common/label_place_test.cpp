// Labels at their designed boxes: a box grows only where its window asks, and then so
// far that the caption is not cut off.
#include "window_common/label_place.h"
#include "window_common/window_font.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace window_common {
namespace {

// A kept box is placed exactly as given; a grown one keeps its top-left corner and becomes at
// least as wide as the caption and as high as designed.
TEST(LabelAt, TheBoxGrowsOnlyWhereTheWindowAsks) {
    const struct {
        LabelRoom room;
        const char* caption;
        QRect box;
        bool keepsBox;
    } cases[] = {
        {LabelRoom::AsDesigned, "Rawalpindi Cantonment Board Area North", QRect(3, 5, 20, 13), true},
        {LabelRoom::Widened, "N", QRect(66, 76, 200, 13), true},
        {LabelRoom::Widened, "N", QRect(66, 76, 0, 13), false},
        {LabelRoom::Widened, "[Click on map]", QRect(62, 212, 20, 13), false},
        {LabelRoom::Fitted, "Output file", QRect(15, 176, 200, 20), true},
        {LabelRoom::Fitted, "Criteria for Asr prayer time", QRect(12, 240, 30, 13), false},
    };
    QWidget window;
    // The labels inherit this font, so their measurements match those checked below.
    window.setFont(WindowFontInPixels());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each label is a child of the window and is deleted with it.
        QLabel* label = LabelAt(&window, c.caption, c.box, c.room);
        // LabelAt sets plain text whatever the caption holds.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        const QRect placed = label->geometry();
        if (c.keepsBox) {
            EXPECT_EQ(placed, c.box);
            continue;
        }
        EXPECT_EQ(placed.topLeft(), c.box.topLeft());
        // The width is checked against the caption's advance in the label's own font.
        EXPECT_GE(placed.width(), QFontMetrics(label->font()).horizontalAdvance(c.caption));
        EXPECT_GE(placed.height(), c.box.height());
    }
}

}  // namespace
}  // namespace window_common
