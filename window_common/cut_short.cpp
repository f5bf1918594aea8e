#include "window_common/cut_short.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace window_common {

namespace {

const QChar Ellipsis(0x2026);

int DrawFlags(const QLabel& label) {
    return static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
}

// Wrapped at the box's width, the text must fit its height; a word wider than the box
// does not fit either, as it would run past the box's edge.
bool FitsWrapped(const QLabel& label, const QString& text) {
    const QRect area = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(area, DrawFlags(label), text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

QString CutShortWrapped(const QLabel& label) {
    const QString caption = label.text();
    // Longer starts wrap to more lines, so the longest start that fits is found by halving.
    qsizetype low = 0;
    qsizetype high = caption.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (FitsWrapped(label, caption.left(middle) + Ellipsis))
            low = middle;
        else
            high = middle - 1;
    }
    // Cut between characters as the reader sees them, and leave no blank before the "…".
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, caption);
    characters.setPosition(low);
    if (!characters.isAtBoundary()) low = std::max<qsizetype>(0, characters.toPreviousBoundary());
    while (low > 0 && caption.at(low - 1).isSpace()) --low;
    return caption.left(low) + Ellipsis;
}

QString CutShort(const QLabel& label) {
    if (label.wordWrap()) return CutShortWrapped(label);
    return label.fontMetrics().elidedText(label.text(), Qt::ElideRight, label.contentsRect().width());
}

}  // namespace

bool IsCutShort(const QLabel& label) {
    if (label.wordWrap()) return !FitsWrapped(label, label.text());
    return label.fontMetrics().horizontalAdvance(label.text()) > label.contentsRect().width();
}

QString ShownCaption(const QLabel& label) { return IsCutShort(label) ? CutShort(label) : label.text(); }

bool DrawCutShort(QLabel& label) {
    if (!IsCutShort(label)) return false;
    QPainter painter(&label);
    label.style()->drawItemText(&painter, label.contentsRect(), DrawFlags(label), label.palette(), label.isEnabled(),
                                CutShort(label), label.foregroundRole());
    return true;
}

}  // namespace window_common
