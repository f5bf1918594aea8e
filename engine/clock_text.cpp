/*
 * Formats seconds of the day as English 12-hour times, and month and day numbers as English dates.
 * ToClock12 folds any second count into one day and splits it into hour, minute, second and AM/PM.
 * LongTime and ShortTime differ only in showing seconds. Month lookups go through MonthIndex, so a
 * month outside 1..12 reads as January.
 */
#include "engine/clock_text.h"

#include <cstdio>

namespace engine {

const char* const MonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const MonthName[12] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

namespace {

constexpr int SecondsInDay = 86400;

int MonthIndex(int month) { return month >= 1 && month <= 12 ? month - 1 : 0; }

struct Clock12 {
    int hour;  // 1..12
    int minute;
    int second;
    const char* designator;
};

Clock12 ToClock12(int secondsOfDay) {
    int s = secondsOfDay % SecondsInDay;
    // C++ keeps the sign in %, so -60 stays -60 until a day is added: 86340, 11:59 PM.
    if (s < 0) s += SecondsInDay;
    const int h24 = s / 3600;
    // Hours 0 and 12 both show as 12: 1800 seconds is 12:30 AM, 45000 is 12:30 PM.
    const int hour = h24 % 12 == 0 ? 12 : h24 % 12;
    return {hour, s / 60 % 60, s % 60, h24 < 12 ? "AM" : "PM"};
}

}  // namespace

std::string LongTime(int secondsOfDay) {
    const Clock12 c = ToClock12(secondsOfDay);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", c.hour, c.minute, c.second, c.designator);
    return buf;
}

std::string ShortTime(int secondsOfDay) {
    const Clock12 c = ToClock12(secondsOfDay);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d:%02d %s", c.hour, c.minute, c.designator);
    return buf;
}

const char* MonthAbbreviation(int month) { return MonthAbbrev[MonthIndex(month)]; }

std::string MonthDay(int month, int day) {
    return std::string(MonthName[MonthIndex(month)]) + " " + std::to_string(day);
}

std::string DayMonthYear(int day, int month, int year) {
    char buf[48];
    // Day padded to two digits, year to four: day 5 of month 3 starts "05 Mar ".
    std::snprintf(buf, sizeof buf, "%02d %s %04d", day, MonthAbbreviation(month), year);
    return buf;
}

}  // namespace engine
