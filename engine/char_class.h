// The two kinds of character the text rules tell apart by hand, whatever the locale.
#pragma once

namespace engine {

// A blank between words or around a field: a space or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// An ASCII decimal digit.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace engine
