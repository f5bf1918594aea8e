// Both programs lay their windows out in twips, 15 to a pixel.
#pragma once

#include <QLine>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <algorithm>

#include <cmath>

namespace window_common {

inline constexpr int TwipsPerPixel = 15;

// To the nearest pixel.
inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

inline QRect Twips(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// A point of a drawing, fractions kept: lines and circles are drawn antialiased, so a
// needle that turns by a few twips moves by a part of a pixel instead of jumping a row.
inline QPointF TwipsToDrawingPoint(double xTwips, double yTwips) {
    return QPointF(xTwips / TwipsPerPixel, yTwips / TwipsPerPixel);
}

// A line of a window's drawing, its ends in twips of the client area (y grows downwards).
struct TwipsLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The box of a drawn shape in twips: a square fills it, a circle lies inside it.
struct TwipsBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// Drawn antialiased, fractions kept (see TwipsToDrawingPoint).
inline QLineF DrawingLine(const TwipsLine& l) {
    return QLineF(TwipsToDrawingPoint(l.X1, l.Y1), TwipsToDrawingPoint(l.X2, l.Y2));
}
inline QRectF DrawingBox(const TwipsBox& b) {
    return QRectF(TwipsToDrawingPoint(b.Left, b.Top), TwipsToDrawingPoint(b.Left + b.Width, b.Top + b.Height));
}

// Drawn on whole pixels, the nearest ones; a box keeps at least one pixel each way.
inline QLine PixelLine(const TwipsLine& l) {
    return QLine(TwipsToPixels(l.X1), TwipsToPixels(l.Y1), TwipsToPixels(l.X2), TwipsToPixels(l.Y2));
}
inline QRect PixelBox(const TwipsBox& b) {
    return QRect(TwipsToPixels(b.Left), TwipsToPixels(b.Top), std::max(1, TwipsToPixels(b.Width)),
                 std::max(1, TwipsToPixels(b.Height)));
}

}  // namespace window_common
