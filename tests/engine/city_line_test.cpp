#include "engine/city_line.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

TEST(CityLine, CommasBecomeDashesAndControlCharactersBlanks) {
    const std::pair<std::string, std::string> cases[] = {
        {"Hyderabad, India", "Hyderabad- India"},
        {"Newline\nCity", "Newline City"},
        {"Two\r\nBreaks\r", "Two  Breaks "},
        {std::string("Tab\tNul") + '\0' + "Del\x7f" + "Esc\x1b", "Tab Nul Del Esc "},
        {"Z\xc3\xbcrich #1 (old) 'x' \"y\"", "Z\xc3\xbcrich #1 (old) 'x' \"y\""},  // nothing else changes
        // In UTF-8 the C1 controls and the line and paragraph separators, one blank each.
        {"Nel\xc2\x85Town", "Nel Town"},
        {"C1\xc2\x80\xc2\x9f.", "C1  ."},
        {"Line\xe2\x80\xa8Sep\xe2\x80\xa9", "Line Sep "},
        {"\xc2\xa0\xe2\x80\xa6\xe2\x80\xa7\xe2\x80\xaa",
         "\xc2\xa0\xe2\x80\xa6\xe2\x80\xa7\xe2\x80\xaa"},  // their neighbours stay
        // Windows-1252: 0x85 is an ellipsis, "\xc2\x85" an A with a circumflex and one.
        {"Caf\xe9\x85\n", "Caf\xe9\x85 "},
        {"\xc2\x85\xe9", "\xc2\x85\xe9"},
        {"", ""},
    };
    for (const auto& [name, line] : cases) EXPECT_EQ(CityLine(name), line);
}

// On screen and in reports a name keeps its commas; only what would break its line goes.
TEST(CityLine, ANameOnOneLineDiffersOnlyInItsCommas) {
    const std::string name = std::string("Hyderabad, India\r\nNul") + '\0' + "\t\x7f";
    EXPECT_EQ(NameOnOneLine(name), "Hyderabad, India  Nul   ");
    EXPECT_EQ(CityLine(name), "Hyderabad- India  Nul   ");
}

}  // namespace
}  // namespace engine
