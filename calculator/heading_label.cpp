/*
 * Lays the heading out as wrapped plain text from the top left and paints it through
 * window_common's cut-short drawing, with QLabel's own painting when that returns false; it also
 * builds plain tool tips.
 */
#include "calculator/heading_label.h"

#include "window_common/cut_short.h"

#include <QTextDocument>

namespace calculator {

HeadingLabel::HeadingLabel(QWidget* parent) : EventLabel(parent) {
    setTextFormat(Qt::PlainText);  // a typed place name is never markup
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString HeadingLabel::shownText() const { return window_common::ShownCaption(*this); }

void HeadingLabel::paintEvent(QPaintEvent* event) {
    if (!window_common::DrawCutShort(*this)) QLabel::paintEvent(event);
}

QString PlainToolTip(const QString& text) {
    // Text Qt would read as markup is escaped, and pre-wrap keeps its runs of blanks as written.
    if (!Qt::mightBeRichText(text)) return text;
    return "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>";
}

}  // namespace calculator
