// The world map's drawn controls: lines and shapes that lie on the picture and let
// clicks through to it, and labels that keep their clicks to themselves.
// Positions are in twips, as the window lays them out.
#pragma once

#include "window_common/twips.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace calculator {

using window_common::TwipsPerPixel;
using window_common::TwipsToPixels;

class MapLine : public QWidget {
public:
    MapLine(QWidget* parent, QColor colour, int penWidth = 1);

    void setPoints(double x1, double y1, double x2, double y2);
    void setEnd(double x2, double y2) { setPoints(line_.X1, line_.Y1, x2, y2); }
    const window_common::TwipsLine& twips() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int penWidth_;
    window_common::TwipsLine line_;
};

class MapShape : public QWidget {
public:
    enum Kind { Square, Circle };  // a circle takes the smaller side, centred
    MapShape(QWidget* parent, Kind kind, QColor fill, QColor border);

    void setTwips(double left, double top, double width, double height);
    void moveTwips(double left, double top) { setTwips(left, top, box_.Width, box_.Height); }
    const window_common::TwipsBox& twips() const { return box_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
    QColor border_;
    window_common::TwipsBox box_;
};

// A label on the map: transparent, and a click on it picks no point.
class MapLabel : public QLabel {
public:
    MapLabel(const QString& text, QWidget* parent, QColor colour);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace calculator
