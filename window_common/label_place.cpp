/*
 * Gives a label its box grown by the room rule, measured with the label's font, size hint or
 * height for width.
 */
#include "window_common/label_place.h"

#include <QFontMetrics>

#include <algorithm>

namespace window_common {

void PlaceLabel(QLabel* label, const QRect& box, LabelRoom room) {
    QRect rect = box;
    switch (room) {
        case LabelRoom::AsDesigned: break;
        case LabelRoom::Widened: rect.setWidth(std::max(box.width(), label->sizeHint().width())); break;
        case LabelRoom::Fitted: {
            const QFontMetrics metrics(label->font());
            // A box nearly two lines high wraps: with a 13-pixel line, 24 pixels or more wraps, as
            // 2 × 13 − 2 = 24.
            const bool wraps = box.height() >= 2 * metrics.height() - 2;
            label->setWordWrap(wraps);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (wraps) {
                // Wrapped, the width stays as designed and only the height grows.
                rect.setHeight(std::max(box.height(), label->heightForWidth(box.width())));
            } else {
                rect.setWidth(std::max(box.width(), metrics.horizontalAdvance(label->text()) + 2));
                rect.setHeight(std::max(box.height(), metrics.height()));
            }
            break;
        }
    }
    label->setGeometry(rect);
}

}  // namespace window_common
