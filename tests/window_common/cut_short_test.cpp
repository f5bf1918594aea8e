// Captions too long for their label: drawn cut short with "…", the label keeping the whole caption.
#include "window_common/cut_short.h"
#include "window_common/window_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace window_common {
namespace {

// Every test label holds this caption as its text; only the width of its box varies.
const QString Caption = QStringLiteral("Saint Saint Saint Saint End");

// A label of the caption, one line high and as wide as the text given.
std::unique_ptr<QLabel> LabelAsWideAs(const QString& text, bool wraps) {
    // The label always holds Caption, and text only sets the width: one pixel over its advance, so
    // that text just fits, with a height that leaves room for a single line.
    auto label = std::make_unique<QLabel>(Caption);
    QLabel& l = *label;
    l.setFont(WindowFontInPixels());
    l.setWordWrap(wraps);
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics metrics(l.font());
    l.resize(metrics.horizontalAdvance(text) + 1, metrics.height() + 2);
    return label;
}

TEST(CutShort, AWrappedCaptionEndsAtAWholeWordWithNoBlankBeforeTheEllipsis) {
    // The box fits "Saint Saint …" with its blank, so halving keeps "Saint Saint " and the blank
    // before the ellipsis is then dropped.
    const auto label = LabelAsWideAs(QString::fromUtf8("Saint Saint \u2026"), true);
    EXPECT_TRUE(IsCutShort(*label));
    EXPECT_EQ(ShownCaption(*label).toStdString(), "Saint Saint\u2026");
    EXPECT_EQ(label->text().toStdString(), "Saint Saint Saint Saint End");
}

TEST(CutShort, ACaptionThatFitsIsShownWhole) {
    for (const bool wraps : {false, true}) {
        // Sized to the whole caption, the box fits it whether or not the label wraps.
        const auto label = LabelAsWideAs(Caption, wraps);
        EXPECT_FALSE(IsCutShort(*label)) << wraps;
        EXPECT_EQ(ShownCaption(*label).toStdString(), "Saint Saint Saint Saint End") << wraps;
    }
}

TEST(CutShort, OneLineIsCutAtItsEnd) {
    const auto label = LabelAsWideAs(QStringLiteral("Saint Saint Saint"), false);
    EXPECT_TRUE(IsCutShort(*label));
    const QString shown = ShownCaption(*label);
    // The toolkit's elided line is checked only by its ends and its length, not letter by letter.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Saint Saint "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(shown.size(), Caption.size());
}

}  // namespace
}  // namespace window_common
