// Labels at the boxes the windows were designed with, in twips turned to pixels by Twips().
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

#include <utility>

namespace window_common {

// What a box does with a caption that needs more room than it gives: the windows'
// font need not match the one they were designed in.
enum class LabelRoom {
    AsDesigned,  // the box as designed
    Widened,     // one line, widened to the right to the caption's own width
    Fitted,      // a box of two lines or more wraps and grows down; a smaller one is
                 // one line that grows right and down, so that no caption is cut off
};

// Gives the label its box, grown as `room` says.
void PlaceLabel(QLabel* label, const QRect& box, LabelRoom room = LabelRoom::AsDesigned);

// A new label of the parent at the box, its caption shown as plain text: a name from a
// file or typed in is never markup. Label is a QLabel or a kind made from (text, parent,
// extra...).
template <class Label = QLabel, class... Extra>
Label* LabelAt(QWidget* parent, const QString& text, const QRect& box, LabelRoom room = LabelRoom::AsDesigned,
               Extra&&... extra) {
    auto* label = new Label(text, parent, std::forward<Extra>(extra)...);
    label->setTextFormat(Qt::PlainText);
    PlaceLabel(label, box, room);
    return label;
}

}  // namespace window_common
