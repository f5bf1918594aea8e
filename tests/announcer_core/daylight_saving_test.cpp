/*
 * Tests ApplyDST, which shifts each of today's times by the hours typed in the daylight saving
 * box, and ShiftTime, which shifts a single time. A time is a day offset plus seconds into that
 * day, so a shift can carry it into the day before or after. Hours that cannot be used leave a
 * time unchanged and make the call return false.
 */
#include "announcer/core/daylight_saving.h"

#include "announcer/core/time_value.h"
#include "announcer/core/today_record.h"

#include "abha_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace announcer {
namespace {

using announcer_test::Hms;
constexpr auto Abha = announcer_test::AbhaTimes;

TEST(DaylightSavingTest, ShiftsByTheBoxHours) {
    struct Case {
        const char* box;
        int startSeconds;
        TimeValue expected;
        const char* text;
    };
    // The box is read by its leading number: "", "summer" and "-" give no shift, and "1.5x" reads
    // as 1.5. Half minutes round to even: 0.025 h is 1.5 min and rounds to 2, while 0.375 h is
    // 22.5 min and rounds to 22. A shift of 48 hours moves the time two days at the same clock
    // time.
    const Case cases[] = {
        {"", Hms(5, 7), {0, Hms(5, 7)}, "5:07 AM"},        {"summer", Hms(5, 7), {0, Hms(5, 7)}, "5:07 AM"},
        {"-", Hms(5, 7), {0, Hms(5, 7)}, "5:07 AM"},       {"1", Hms(5, 7), {0, Hms(6, 7)}, "6:07 AM"},
        {"1.5", Hms(5, 7), {0, Hms(6, 37)}, "6:37 AM"},    {"1.5x", Hms(5, 7), {0, Hms(6, 37)}, "6:37 AM"},
        {"1", Hms(23, 30), {1, Hms(0, 30)}, "12:30 AM"},    // Isha past midnight: the next day
        {"-1", Hms(0, 30), {-1, Hms(23, 30)}, "11:30 PM"},  // Fajr before midnight: the day before
        {"1", Hms(11, 15), {0, Hms(12, 15)}, "12:15 PM"},  {"48", Hms(5, 7), {2, Hms(5, 7)}, "5:07 AM"},
        {"0.025", Hms(5, 7), {0, Hms(5, 9)}, "5:09 AM"},   // 1.5 minutes go up to the even 2
        {"0.375", Hms(5, 7), {0, Hms(5, 29)}, "5:29 AM"},  // 22.5 minutes go down to the even 22
    };
    for (const auto& c : cases) {
        TodayTimes times{};
        times[engine::Isha] = TimeValue{0, c.startSeconds};
        EXPECT_TRUE(ApplyDST(times, c.box)) << c.box;
        EXPECT_EQ(times[engine::Isha]->day, c.expected.day) << c.box;
        EXPECT_EQ(times[engine::Isha]->seconds, c.expected.seconds) << c.box;
        EXPECT_EQ(TodayTimeText(times[engine::Isha]), c.text) << c.box;
        // An empty prayer time is skipped, not created.
        EXPECT_FALSE(times[engine::Fajr]) << "no time stays no time";
    }
}

TEST(DaylightSavingTest, RefusesHoursItCannotUseWithoutChangingTheTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Non-finite and very large shifts are refused; even 1e8 hours, finite as it is, is turned
    // down.
    for (double hours : {nan, inf, -inf, 1e300, -1e300, 1e8, -1e8, 3e15}) {
        TimeValue t{0, Hms(5, 7)};
        EXPECT_FALSE(ShiftTime(t, hours)) << hours;
        EXPECT_EQ(t.day, 0);
        EXPECT_EQ(t.seconds, Hms(5, 7));
    }
    TodayTimes times = Abha();
    EXPECT_FALSE(ApplyDST(times, "1E+300"));
    // A refused box text leaves every time exactly as read.
    EXPECT_EQ(times, Abha());
}

TEST(DaylightSavingTest, StopsAtTheFirstTimeThatWouldLeaveTheCalendar) {
    // Ten hours past the start of 31 Dec 9999: the morning times still fit, Asr does not.
    const long long lastDay = DayOfDate({9999, 12, 31});
    // Hours from day 0 to the start of 31 Dec 9999, plus ten.
    const std::string hours = std::to_string(lastDay * 24 + 10);
    TodayTimes times = Abha();
    // Fajr 5:07 becomes 15:07 and Zuhr 12:15 becomes 22:15, both still on the last day. Asr 15:30
    // would reach 1:30 on a day past the calendar, so the call stops there and returns false,
    // leaving Asr and every later time unshifted.
    EXPECT_FALSE(ApplyDST(times, hours));
    EXPECT_EQ(times[engine::Fajr]->day, lastDay);
    EXPECT_EQ(times[engine::Fajr]->seconds, Hms(15, 7));
    EXPECT_EQ(times[engine::Zuhr]->day, lastDay);
    EXPECT_EQ(times[engine::Zuhr]->seconds, Hms(22, 15));
    EXPECT_EQ(times[engine::Asr], Abha()[engine::Asr]);
    EXPECT_EQ(times[engine::Isha], Abha()[engine::Isha]);
}

// The record is read from the text on each pass, so each shift starts from the file's own times.
TEST(DaylightSavingTest, ReadingAfreshNeverShiftsTwice) {
    const std::string file =
        "Abha\r\n#\r\n 323.46\r\n#\r\n 18.233        42.517        3\r\n#\r\n#\r\n#\r\n#\r\n#\r\n#\r\n#\r\n"
        " 1, Jan 1,#  5:07 AM#,#  6:29 AM#,# 12:15 PM#,#  3:30 PM#,#  5:55 PM#,# 11:30 PM#\r\n";
    TodayRecord r;
    for (int call = 0; call < 2; ++call) {
        ASSERT_EQ(ReadTodayRecord(file, 1, r), engine::ReadOutcome::Whole);
        ASSERT_TRUE(ApplyDST(r.times, "1"));
        const auto texts = MakeTodayTimeTexts(r.times);
        // Both passes show the same single shift: 5:07 AM becomes 6:07 AM, and Isha at 11:30 PM
        // moves to 12:30 AM on day 1.
        EXPECT_EQ(texts[engine::Fajr], "6:07 AM");
        EXPECT_EQ(texts[engine::Isha], "12:30 AM");
        EXPECT_EQ(r.times[engine::Isha]->day, 1);
    }
}

}  // namespace
}  // namespace announcer
