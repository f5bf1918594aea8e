#include "engine/city_line.h"

#include "engine/utf8_text.h"

#include <string_view>

namespace engine {
namespace {

bool IsAsciiControl(char32_t c) { return c < 0x20 || c == 0x7f; }

// In UTF-8 also the C1 controls (a NEL shows as a box) and the line and
// paragraph separators (a label breaks its line at them).
bool BreaksTheLineInUtf8(char32_t c) {
    return IsAsciiControl(c) || (c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string NameOnOneLine(const std::string& name) {
    // A name that is not UTF-8 is in its Western code page, where every byte
    // from 0x80 up is a letter or a sign (0x85 is "...").
    if (!IsUtf8(name)) {
        std::string line = name;
        for (char& c : line)
            if (IsAsciiControl(static_cast<unsigned char>(c))) c = ' ';
        return line;
    }
    std::string line;
    line.reserve(name.size());
    std::string_view rest(name);
    while (!rest.empty()) {
        char32_t c = 0;
        const std::size_t length = Utf8CharAt(rest, c);  // never 0: the whole name is UTF-8
        if (BreaksTheLineInUtf8(c))
            line += ' ';
        else
            line.append(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return line;
}

std::string CityLine(const std::string& name) {
    std::string line = NameOnOneLine(name);
    for (char& c : line)
        if (c == ',') c = '-';
    return line;
}

}  // namespace engine
