/*
 * Each overlay keeps its place in twips, turns it into a pixel geometry through window_common and
 * paints inside that widget; lines and shapes let clicks through to the map, while labels keep
 * theirs.
 */
#include "calculator/map_controls.h"

#include "window_common/window_text.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace calculator {

MapLine::MapLine(QWidget* parent, QColor colour, int penWidth) : QWidget(parent), colour_(colour), penWidth_(penWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MapLine::setPoints(double x1, double y1, double x2, double y2) {
    line_ = {x1, y1, x2, y2};
    const QLine pixels = window_common::PixelLine(line_);
    // Pen width plus one pixel on every side keeps thick strokes and round caps unclipped: ends
    // (10,5) and (20,30) with pen 2 give a box at (7,2) sized 17×32.
    const int margin = penWidth_ + 1;
    const int left = std::min(pixels.x1(), pixels.x2()) - margin;
    const int top = std::min(pixels.y1(), pixels.y2()) - margin;
    const int right = std::max(pixels.x1(), pixels.x2()) + margin;
    const int bottom = std::max(pixels.y1(), pixels.y2()) + margin;
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    update();
}

void MapLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, penWidth_, Qt::SolidLine, Qt::RoundCap));
    // The line is kept in parent pixels, so moving it by minus the widget's position gives local
    // coordinates.
    painter.drawLine(window_common::PixelLine(line_).translated(-pos()));
}

MapShape::MapShape(QWidget* parent, Kind kind, QColor fill, QColor border)
    : QWidget(parent), kind_(kind), fill_(fill), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MapShape::setTwips(double left, double top, double width, double height) {
    box_ = {left, top, width, height};
    setGeometry(window_common::PixelBox(box_));
    update();
}

void MapShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(border_);
    painter.setBrush(fill_);
    if (kind_ == Circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The smaller side less one keeps the outline inside, and the offsets centre the circle.
        const int side = std::min(width(), height()) - 1;
        painter.drawEllipse(QRectF((width() - 1 - side) / 2.0, (height() - 1 - side) / 2.0, side, side));
    } else {
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

MapLabel::MapLabel(const QString& text, QWidget* parent, QColor colour) : QLabel(text, parent) {
    window_common::SetTextColour(this, colour);
}

// Accepting keeps the press from reaching the map, so no point is picked.
void MapLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace calculator
