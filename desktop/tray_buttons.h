// Which button on the tray icon does what.
#pragma once

#include "desktop/desktop.h"

#include <QSystemTrayIcon>

#include <optional>

namespace desktop {

// Qt names the left button's click "Trigger" and the right button's "Context";
// a double click and the middle button are no release the programs answer.
inline std::optional<TrayEvent> TrayEventFor(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger: return TrayEvent::LeftRelease;
        case QSystemTrayIcon::Context: return TrayEvent::RightRelease;
        default: return std::nullopt;
    }
}

}  // namespace desktop
