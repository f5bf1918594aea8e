/*
 * Picks what the day screen highlights from the current time and today's times. ChooseDayDisplay
 * walks the times in TodayTimes order and takes the first whose minute is still ahead. It copies
 * that time's row of Rows and adds a countdown caption from CalcTimeLeft. When no time is ahead,
 * Isha stays current, with no next prayer and no marker.
 */
#include "announcer/core/day_display.h"

#include "engine/clock_text.h"

namespace announcer {

namespace {

// What the display shows when this row's time is the first still ahead. Sunrise's row has no next
// prayer and keeps Fajr current.
struct Row {
    std::optional<engine::Prayer> next;
    std::optional<engine::Prayer> current;
    std::optional<engine::Prayer> beside;
};

constexpr std::nullopt_t None = std::nullopt;

// One row for each time that may be the first still ahead, in TodayTimes order.
const Row Rows[TimesPerDay] = {
    {engine::Fajr, None, engine::Fajr},               // Fajr
    {None, engine::Fajr, engine::Fajr},               // Sunrise
    {engine::Zuhr, None, engine::Zuhr},               // Zuhr
    {engine::Asr, engine::Zuhr, engine::Asr},         // Asr
    {engine::Maghrib, engine::Asr, engine::Maghrib},  // Maghrib
    {engine::Isha, engine::Maghrib, engine::Isha},    // Isha
};

}  // namespace

DayDisplay ChooseDayDisplay(int nowSecondsOfDay, const TodayTimes& times) {
    const long long now = nowSecondsOfDay / 60;
    for (int i = 0; i < TimesPerDay; ++i) {
        // A missing time is skipped, so the next present one picks the row.
        if (!times[i]) continue;
        const long long d = now - TotalMinutes(*times[i]);
        if (d < 0) {
            DayDisplay display;
            display.next = Rows[i].next;
            display.current = Rows[i].current;
            display.markerBeside = Rows[i].beside;
            // Example: now at 46,800 seconds is minute 780. With Zuhr already begun, Asr at minute
            // 915 gives d = -135 and "( - 2:15 hrs)".
            display.markerCaption = "( - " + CalcTimeLeft(-d) + " hrs)";
            return display;
        }
    }
    DayDisplay display;
    display.current = engine::Isha;
    return display;
}

std::string CalcTimeLeft(long long minutes) {
    const long long h = minutes / 60;
    const long long r = minutes - 60 * h;
    std::string hours = std::to_string(h);
    if (hours.size() > 2) hours = hours.substr(hours.size() - 2);
    std::string mins = std::to_string(r);
    if (r < 10) mins = "0" + mins;
    return hours + ":" + mins;
}

std::string DayHeading(const std::string& cityName, const CivilDate& today) {
    return "Prayer times in " + cityName + "  on\r" + std::to_string(today.day) + " " +
           engine::MonthAbbreviation(today.month) + " " + std::to_string(today.year) + "\r\r";
}

}  // namespace announcer
