// The colours the windows write and draw in. The windows were designed in these
// exact values, so each is spelled out here and nowhere else.
#pragma once

#include <QColor>

namespace window_common {

inline constexpr QColor Black(0, 0, 0);
inline constexpr QColor LightGrey(224, 224, 224);  // the map's compass face
inline constexpr QColor Red(255, 0, 0);            // the map's place and its captions
inline constexpr QColor DeepRed(192, 0, 0);        // the announcer's marker and needle, the editor's note
inline constexpr QColor DarkRed(128, 0, 0);        // the calculator's hints on signs
inline constexpr QColor Rust(192, 64, 0);          // the next prayer
inline constexpr QColor Green(0, 192, 0);          // the map's mark of the Kabah
inline constexpr QColor DarkGreen(0, 128, 0);      // the preview's heading, the current prayer, the Kabah
inline constexpr QColor Blue(0, 0, 255);           // the map's qiblah needle
inline constexpr QColor DeepBlue(0, 0, 192);       // the calculator's note on the file name

}  // namespace window_common
