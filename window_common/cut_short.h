// A caption too long for its label's box is drawn cut short with "…", while the
// label keeps the whole caption as its text.
#pragma once

#include <QString>

class QLabel;

namespace window_common {

// Whether the caption needs more room than the label's box: on one line, more width;
// wrapped at the box's width, more height, or a word wider than the box.
bool IsCutShort(const QLabel& label);

// The caption as drawn: whole when it fits. Cut short on one line, the toolkit's own
// elided line; wrapped, its longest start that fits with "…" after it, cut between
// characters as the reader sees them and with no blank before the "…".
QString ShownCaption(const QLabel& label);

// Draws a caption that does not fit cut short, from the label's paint event; false
// when it fits, for the label to draw it as usual.
bool DrawCutShort(QLabel& label);

}  // namespace window_common
