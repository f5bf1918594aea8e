#include "announcer/elided_label.h"

#include "window_common/cut_short.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace announcer {

bool ElidedLabel::isElided() const { return window_common::IsCutShort(*this); }

void ElidedLabel::paintEvent(QPaintEvent* event) {
    if (!window_common::DrawCutShort(*this)) QLabel::paintEvent(event);
}

bool ElidedLabel::event(QEvent* e) {
    // A caption drawn short is shown whole on hover; a set tool tip of its own wins.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(e);
        if (isElided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

}  // namespace announcer
