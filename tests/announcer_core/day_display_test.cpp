/*
 * Tests ChooseDayDisplay, which for a moment of the day and today's times picks the next prayer,
 * the current prayer, and a countdown caption together with the prayer it sits beside. Also tests
 * CalcTimeLeft's hour:minute text and the DayHeading text. The Abha times come from the shared
 * test data.
 */
#include "announcer/core/day_display.h"

#include "abha_times.h"

#include <gtest/gtest.h>

namespace announcer {
namespace {

using announcer_test::Hms;
constexpr auto Abha = announcer_test::AbhaTimes;

// Shorthand so that cases with no next or current prayer read on one line.
constexpr std::nullopt_t None = std::nullopt;

// One expected display. An empty marker with beside unset means no countdown is shown.
struct Case {
    const char* when;
    int now;
    std::optional<engine::Prayer> next, current;
    const char* marker;
    std::optional<engine::Prayer> beside;
};

void Check(const TodayTimes& times, const Case& c) {
    const auto d = ChooseDayDisplay(c.now, times);
    EXPECT_EQ(d.next, c.next) << c.when;
    EXPECT_EQ(d.current, c.current) << c.when;
    EXPECT_EQ(d.markerCaption, c.marker) << c.when;
    EXPECT_EQ(d.markerBeside, c.beside) << c.when;
}

TEST(DayDisplayTest, ThroughTheDay) {
    // At 5:07:00 Fajr becomes current and the countdown turns to sunrise at 6:29 (1:22). From 6:29
    // until Zuhr no prayer is current. From Isha onward nothing lies ahead.
    const Case cases[] = {
        {"midnight", Hms(0, 0), engine::Fajr, None, "( - 5:07 hrs)", engine::Fajr},
        {"5:06:59", Hms(5, 6, 59), engine::Fajr, None, "( - 0:01 hrs)", engine::Fajr},
        {"5:07:00", Hms(5, 7), None, engine::Fajr, "( - 1:22 hrs)", engine::Fajr},
        {"6:28:59", Hms(6, 28, 59), None, engine::Fajr, "( - 0:01 hrs)", engine::Fajr},
        {"6:29:00", Hms(6, 29), engine::Zuhr, None, "( - 5:46 hrs)", engine::Zuhr},
        {"12:15", Hms(12, 15), engine::Asr, engine::Zuhr, "( - 3:15 hrs)", engine::Asr},
        {"15:30", Hms(15, 30), engine::Maghrib, engine::Asr, "( - 2:25 hrs)", engine::Maghrib},
        {"17:55", Hms(17, 55), engine::Isha, engine::Maghrib, "( - 1:20 hrs)", engine::Isha},
        {"Isha", Hms(19, 15), None, engine::Isha, "", None},
        {"23:59:59", Hms(23, 59, 59), None, engine::Isha, "", None},
    };
    for (const auto& c : cases) Check(Abha(), c);
}

TEST(DayDisplayTest, ShiftedAcrossMidnight) {
    TodayTimes isha = Abha();
    isha[engine::Isha] = TimeValue{1, Hms(0, 30)};
    // Isha at 0:30 the next day is 40 minutes after 11:50 PM.
    Check(isha, {"Isha next day, 11:50 PM", Hms(23, 50), engine::Isha, engine::Maghrib, "( - 0:40 hrs)", engine::Isha});

    TodayTimes fajr = Abha();
    fajr[engine::Fajr] = TimeValue{-1, Hms(23, 30)};
    // Fajr at 23:30 the day before is already current at 0:10, counting 6:19 to sunrise at 6:29.
    Check(fajr, {"Fajr day before, 0:10", Hms(0, 10), None, engine::Fajr, "( - 6:19 hrs)", engine::Fajr});

    TodayTimes far = Abha();
    far[engine::Fajr] = TimeValue{1, Hms(5, 7)};
    // Fajr one day ahead at the same clock time counts a full 24:00.
    Check(far, {"Fajr a day ahead", Hms(5, 7), engine::Fajr, None, "( - 24:00 hrs)", engine::Fajr});
}

TEST(DayDisplayTest, NoTimesMeansNothingAhead) {
    // With no times, Isha is taken as current and nothing lies ahead.
    Check(TodayTimes{}, {"no record", Hms(0, 0), None, engine::Isha, "", None});
    Check(TodayTimes{}, {"no record", Hms(10, 0), None, engine::Isha, "", None});
    TodayTimes noFajr = Abha();
    noFajr[engine::Fajr].reset();
    // Without Fajr, Fajr is still current at 1:00, and the countdown runs to sunrise: 6:29 − 1:00
    // = 5:29.
    Check(noFajr, {"no Fajr", Hms(1, 0), None, engine::Fajr, "( - 5:29 hrs)", engine::Fajr});
}

TEST(CalcTimeLeftTest, Table) {
    // Hours are not capped at 24 (1500 minutes give 25:00), while 6000 minutes, which is 100
    // hours, show as "00:00".
    const std::pair<long long, const char*> cases[] = {
        {0, "0:00"},    {5, "0:05"},     {59, "0:59"},    {60, "1:00"},    {70, "1:10"},    {135, "2:15"},
        {600, "10:00"}, {1439, "23:59"}, {1440, "24:00"}, {1500, "25:00"}, {6000, "00:00"}, {6059, "00:59"},
    };
    for (const auto& [minutes, text] : cases) EXPECT_EQ(CalcTimeLeft(minutes), text) << minutes;
}

TEST(DayHeadingTest, CityAndDate) {
    // Day without a leading zero, short month name, "\r" separators, and two blanks before "on";
    // an empty city leaves three blanks.
    EXPECT_EQ(DayHeading("Abha", {2026, 12, 9}), "Prayer times in Abha  on\r9 Dec 2026\r\r");
    EXPECT_EQ(DayHeading("", {2026, 1, 31}), "Prayer times in   on\r31 Jan 2026\r\r");
}

}  // namespace
}  // namespace announcer
