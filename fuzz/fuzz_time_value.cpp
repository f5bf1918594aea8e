// Any text as a time value, as the announcer reads it from the times file and
// its boxes: the reader must end and stay inside the text, and a value it reads
// is a real date and time that its long text form gives back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"

#include "announcer/core/time_value.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::BytesOf(data, size);
    const auto value = announcer::ParseTimeValue(text);
    if (!value) return 0;
    Check(value->seconds >= 0 && value->seconds < announcer::SecondsPerDay);

    // A dated text gives the date it names, and no other (no 31 February); a bare time lies on day 0.
    const announcer::CivilDate date = announcer::DateOfDay(value->day);
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t gap = text.find(' ', first);
    const std::string word = text.substr(first, gap - first);
    if (gap != std::string::npos && word.find('/') != std::string::npos) {
        int month = 0, day = 0, year = 0;
        Check(std::sscanf(word.c_str(), "%d/%d/%d", &month, &day, &year) == 3);
        Check(date == announcer::CivilDate{year, month, day});
    } else {
        Check(value->day == 0);
    }
    Check(announcer::DayOfDate(date) == value->day);

    const auto back = announcer::ParseTimeValue(announcer::TimeValueText(*value));
    Check(back && *back == *value);
    return 0;
}
