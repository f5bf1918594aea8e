// The small pieces both programs' windows share: twips to pixels and the program icon.
#include "window_common/program_icon.h"
#include "window_common/twips.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace window_common {
namespace {

// Controls stand on whole pixels, the nearest ones; drawings keep the fractions.
TEST(TwipsToPixels, ControlsRoundDrawingsKeepFractions) {
    const struct {
        double twips;
        int control;
        double drawing;
    } cases[] = {{0, 0, 0}, {7, 0, 7 / 15.0}, {8, 1, 8 / 15.0}, {22, 1, 22 / 15.0}, {300, 20, 20}, {2310, 154, 154}};
    for (const auto& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips), c.control) << c.twips;
        const QPointF point = TwipsToDrawingPoint(c.twips, 2 * c.twips);
        EXPECT_DOUBLE_EQ(point.x(), c.drawing) << c.twips;
        EXPECT_DOUBLE_EQ(point.y(), 2 * c.drawing) << c.twips;
    }
    EXPECT_EQ(Twips(105, 22, 1200, 7), QRect(7, 1, 80, 0));
}

// Lines and shapes: on whole pixels for the map's controls, a shape never less than a
// pixel each way; with fractions for the announcer's antialiased drawing.
TEST(TwipsToPixels, LinesAndShapes) {
    EXPECT_EQ(PixelLine({240, 2130, 1860, 2130}), QLine(16, 142, 124, 142));
    EXPECT_EQ(PixelLine({1050, 1322, 1808, 2137}), QLine(70, 88, 121, 142));
    EXPECT_EQ(PixelBox({6600, 1750, 75, 75}), QRect(440, 117, 5, 5));
    EXPECT_EQ(PixelBox({-100, 3540, 45, 7}), QRect(-7, 236, 3, 1));
    EXPECT_EQ(PixelBox({0, 0, 0, 0}), QRect(0, 0, 1, 1));
    EXPECT_EQ(DrawingBox({3840, 300, 1440, 1440}), QRectF(256, 20, 96, 96));
    EXPECT_EQ(DrawingLine({4560, 1020, 4567, 220}), QLineF(304, 68, 4567 / 15.0, 220 / 15.0));
}

// Each size of the icon shows the picture made for it.
TEST(ProgramIcon, EverySizeShowsItsOwnPicture) {
    const QIcon icon = ProgramIcon(QStringLiteral(SUITE_SOURCE_DIR "/announcer/resources/azaan_%1.png"));
    for (int size : {16, 32, 64}) {
        const QImage picture =
            test_support::SourcePicture(QStringLiteral("announcer/resources/azaan_%1.png").arg(size));
        EXPECT_TRUE(test_support::IconShows(icon, picture)) << size;
    }
}

}  // namespace
}  // namespace window_common
