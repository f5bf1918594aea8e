// Bringing a window the user asked for into sight.
#pragma once

#include <QWidget>

namespace window_common {

// Shows the window in front and active; a minimised one comes back at its
// normal size (a window manager may draw a minimise button on any window).
inline void BringToFront(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace window_common
