/*
 * Tests the text shown as a preview of prayer times. PreviewLines turns one day line of the times
 * file into three lines that pair Fajr with Asr, Tulu with Maghrib and Zuhr with Isha.
 * TodayPreview gives that day's lines for a place. PreviewCaption and PreviewToolTip name the
 * place and the date.
 */
#include "calculator/core/preview_text.h"

#include <gtest/gtest.h>

namespace calculator {
namespace {

TEST(PreviewText, ThreeLinesFromTheDayLine) {
    // After the day number and date come six times, each between "#" marks, in the order Fajr,
    // Tulu, Zuhr, Asr, Maghrib, Isha; the dot in each time comes out as a colon.
    const std::string line = " 1, Jan 1,#  5.34 AM#,#  6.58 AM#,# 12.24 PM#,#  3.29 PM#,#  5.49 PM#,#  7.18 PM#";
    // The first row joins its pair with two blanks and the other rows with a tab; "\r\n" ends each
    // row but the last.
    EXPECT_EQ(PreviewLines(line),
              "Fajr:  5:34 AM  Asr:  3:29 PM\r\n"
              "Tulu:  6:58 AM\tMaghrib:  5:49 PM\r\n"
              "Zuhr: 12:24 PM\tIsha:  7:18 PM");
}

TEST(PreviewText, TimesWithoutAnHourDigitKeepTheirWidth) {
    // "   .45 AM" has a blank where the hour digit would stand, so ":45" keeps that blank and the
    // column stays as wide as "5:34".
    const std::string line = " 366, Dec 31,#   .45 AM#,#  6.58 AM#,# 11.59 AM#,#  3.29 PM#,#  5.49 PM#,# 11.59 PM#";
    EXPECT_EQ(PreviewLines(line),
              "Fajr:   :45 AM  Asr:  3:29 PM\r\n"
              "Tulu:  6:58 AM\tMaghrib:  5:49 PM\r\n"
              "Zuhr: 11:59 AM\tIsha: 11:59 PM");
}

// Today's lines at a place are the lines of that day in the year's times file.
TEST(PreviewText, TodayAtAPlace) {
    struct Case {
        double latitude, longitude, timeZone;
        int asrFactor, today;
        const char* lines;
    } cases[] = {
        {18.233, 42.517, 3, 1, 60,
         "Fajr:  5:12 AM  Asr:  3:44 PM\r\nTulu:  6:29 AM\tMaghrib:  6:16 PM\r\nZuhr: 12:22 PM\tIsha:  7:37 PM"},
        {18.233, 42.517, 3, 1, 366,
         "Fajr:  5:19 AM  Asr:  3:22 PM\r\nTulu:  6:41 AM\tMaghrib:  5:45 PM\r\nZuhr: 12:13 PM\tIsha:  7:11 PM"},
        {-33.4, -70.833, -4.5, 2, 1,
         "Fajr:  3:17 AM  Asr:  5:16 PM\r\nTulu:  5:06 AM\tMaghrib:  7:26 PM\r\nZuhr: 12:16 PM\tIsha:  9:23 PM"},
    };
    // The cases cover day 60, the last day of a 366-day year, and a southern place with a zone of
    // -4.5 and Asr factor 2; the streamed day number tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(TodayPreview(c.latitude, c.longitude, c.timeZone, c.asrFactor, c.today), c.lines) << c.today;
}

TEST(PreviewText, CaptionAndToolTipNameThePlaceAndToday) {
    // Month and day numbers become names, so 12 and 9 give "December 9"; the caption shortens the
    // daylight-saving note and the tooltip spells it out.
    EXPECT_EQ(PreviewCaption("Abha", 12, 9), "Prayer times in Abha on December 9 (without DST)");
    EXPECT_EQ(PreviewToolTip("Hyderabad, India", 3, 5),
              "Prayer times in Hyderabad, India on March 5 (without Daylight Saving Time)");
}

}  // namespace
}  // namespace calculator
