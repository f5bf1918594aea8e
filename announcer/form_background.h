// The main window's own background: it draws the window's lines and shapes
// (the compass and the qiblah needle) and reports mouse moves over itself,
// not over the controls that lie on it.
#pragma once

#include "window_common/twips.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace announcer {

using window_common::TwipsBox;
using window_common::TwipsLine;

class FormBackground : public QWidget {
    Q_OBJECT
public:
    explicit FormBackground(QWidget* parent = nullptr);

    std::vector<const TwipsBox*> circles;  // the circle inside each box
    std::vector<const TwipsLine*> lines;
    std::vector<const TwipsLine*> needles;  // drawn over the lines, in red
    std::function<void()> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace announcer
