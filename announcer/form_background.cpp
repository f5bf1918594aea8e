#include "announcer/form_background.h"

#include "window_common/window_colours.h"

#include <QMouseEvent>
#include <QPainter>

using window_common::DrawingBox;
using window_common::DrawingLine;

namespace announcer {

FormBackground::FormBackground(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // moves without a button pressed count too
    setAutoFillBackground(true);
}

void FormBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const TwipsBox* c : circles) p.drawEllipse(DrawingBox(*c));
    for (const TwipsLine* l : lines) p.drawLine(DrawingLine(*l));
    p.setPen(QPen(window_common::DeepRed, 2));
    for (const TwipsLine* l : needles) p.drawLine(DrawingLine(*l));
}

void FormBackground::mouseMoveEvent(QMouseEvent* event) {
    // Controls that ignore a move hand it on to us; those are not background moves.
    if (!childAt(event->position().toPoint()) && onMouseMove) onMouseMove();
    QWidget::mouseMoveEvent(event);
}

}  // namespace announcer
