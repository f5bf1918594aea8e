/*
 * Checks ReadTodayRecord, which takes a times file's bytes and a day number. It fills a
 * TodayRecord with the header values (city, qiblah direction, latitude, longitude, time zone) and
 * the six times of the first day line with that number, and returns Whole or Damaged.
 * ReadTodayRecordAt does the same from a path and gives Missing when no file can be read. Header
 * and Day build files in the calculator's layout: twelve header lines, then one line per day with
 * each time wrapped in '#'. A Damaged reading keeps the header values read so far and clears the
 * times, while Missing leaves the record untouched.
 */
#include "announcer/core/today_record.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace announcer {
namespace {

// Seconds since midnight, the form TimeValue holds.
int Hm(int h, int m) { return h * 3600 + m * 60; }

// The calculator's 12 header lines for Abha.
std::string Header(const std::string& place = " 18.233        42.517        3") {
    // place is the fifth line, with latitude, longitude and time zone on one line separated by
    // blanks.
    return "Abha\r\n"
           "# Qiblah direction clockwise from North (in degrees): \r\n"
           " 323.46\r\n"
           "# City Latitude Longitude and Timezone (from GMT):   \r\n" +
           place +
           "\r\n"
           "# File created on: 08 Dec 2026   11:50:11 PM\r\n"
           "# Asr times correspond to  1-shadow-length criteria\r\n"
           "# Calculated prayer times are approximate and slight deviations are possible.\r\n"
           "# Degree of accuracy is of the order of +/- 5 minutes.\r\n"
           "#\r\n"
           "# DayNo # Date # Fajr # Tulu # Zuhr # Asr # Maghrib # Isha\r\n"
           "#\r\n";
}

// A day line whose Fajr is 5:0<n> AM; the other five fixed.
std::string Day(const std::string& dayNo, int n) {
    // n must be a single digit for "5:0<n>" to be a time, so days 1 to 3 are all these tests use.
    return dayNo + ", Jan " + std::to_string(n) + ",#  5:0" + std::to_string(n) +
           " AM#,#  6:29 AM#,# 12:15 PM#,#  3:30 PM#,#  5:55 PM#,#  7:15 PM#\r\n";
}

// What Day(" 1", 1) reads as. Tests put it in a record beforehand to show whether a reading clears
// or keeps the times.
const TodayTimes Day1Times{TimeValue{0, Hm(5, 1)},   TimeValue{0, Hm(6, 29)},  TimeValue{0, Hm(12, 15)},
                           TimeValue{0, Hm(15, 30)}, TimeValue{0, Hm(17, 55)}, TimeValue{0, Hm(19, 15)}};

// A name written on the original platform is in Windows-1252; it is kept as
// UTF-8 text, and a name that is UTF-8 already keeps its bytes.
TEST(TodayRecordTest, CityNameIsKeptAsUtf8Text) {
    const std::pair<const char*, const char*> cases[] = {
        {"Abha", "Abha"},
        {"S\xC3\xA3o Paulo", "S\xC3\xA3o Paulo"},  // UTF-8 as it stands
        {"S\xE3o Paulo", "S\xC3\xA3o Paulo"},      // Windows-1252 "São Paulo"
        {"\x80 Town", "\xE2\x82\xAC Town"},        // 0x80 is the euro sign there
    };
    for (auto [stored, text] : cases) {
        // substr(4) drops "Abha" but keeps its CRLF, so the stored name stands alone on the first
        // line.
        const std::string file = stored + Header().substr(4) + Day(" 1", 1);
        TodayRecord r;
        EXPECT_EQ(ReadTodayRecord(file, 1, r), engine::ReadOutcome::Whole) << stored;
        EXPECT_EQ(r.cityName, text);
    }
}

TEST(TodayRecordTest, FindsTodayAndKeepsTheHeaderValues) {
    const std::string file = Header() + Day(" 1", 1) + Day(" 2", 2) + Day(" 3", 3);
    TodayRecord r;
    EXPECT_EQ(ReadTodayRecord(file, 2, r), engine::ReadOutcome::Whole);
    EXPECT_EQ(r.cityName, "Abha");
    EXPECT_DOUBLE_EQ(r.qiblahDirection, 323.46);
    EXPECT_DOUBLE_EQ(r.latitude, 18.233);
    EXPECT_DOUBLE_EQ(r.longitude, 42.517);
    EXPECT_DOUBLE_EQ(r.timeZone, 3);
    ASSERT_TRUE(r.recordDayNo);
    EXPECT_EQ(*r.recordDayNo, 2);
    ASSERT_TRUE(r.times[engine::Fajr]);
    EXPECT_EQ(r.times[engine::Fajr]->seconds, Hm(5, 2));
    // Each time read from the file carries day 0.
    EXPECT_EQ(r.times[engine::Fajr]->day, 0);
    EXPECT_EQ(r.times[engine::Isha]->seconds, Hm(19, 15));
}

TEST(TodayRecordTest, FirstRecordWithTodaysNumberWins) {
    // Two lines carry number 2; the first (Fajr 5:02) is taken, not the later 5:03.
    const std::string file = Header() + Day(" 1", 1) + Day(" 2", 2) + Day(" 2", 3);
    TodayRecord r;
    EXPECT_EQ(ReadTodayRecord(file, 2, r), engine::ReadOutcome::Whole);
    EXPECT_EQ(r.times[engine::Fajr]->seconds, Hm(5, 2));
}

TEST(TodayRecordTest, ReadsTheEditorsFormToo) {
    // The editor's form puts each value on its own line with trailing blanks and writes times with
    // seconds and no padding. Its comment lines are cut short, and its time zone here is negative
    // and fractional.
    const std::string file =
        "Abha\r\n# Qiblah direction clockwise from North (in degrees): \r\n 323.46 \r\n"
        "# City Latitude Longitude and Timezone (from GMT):   \r\n 18.233 \r\n 42.517 \r\n-4.5 \r\n"
        "# File created on: 08 Dec 2026   11:50:11 PM\r\n# Asr\r\n# Calc\r\n# Degree\r\n#\r\n# DayNo\r\n#\r\n"
        " 1 ,Jan 1,#5:07:00 AM#,#6:29:00 AM#,#12:15:00 PM#,#3:30:00 PM#,#5:55:00 PM#,#7:15:00 PM#\r\n";
    TodayRecord r;
    EXPECT_EQ(ReadTodayRecord(file, 1, r), engine::ReadOutcome::Whole);
    EXPECT_DOUBLE_EQ(r.timeZone, -4.5);
    EXPECT_EQ(r.times[engine::Fajr]->seconds, Hm(5, 7));
    EXPECT_EQ(r.times[engine::Zuhr]->seconds, Hm(12, 15));
}

// A reading that stops before today's record keeps the header as read, and
// no times: the last record read is another day's, or only part of one.
TEST(TodayRecordTest, DamageBeforeTodayKeepsTheHeaderAndNoTimes) {
    const std::string emptyDayNo = ",Jan 2,#  4:44 AM#,#  6:29 AM#,# 12:15 PM#,#  3:30 PM#,#  5:55 PM#,#  7:15 PM#\r\n";
    const std::string badAsr = " 2, Jan 2,#  5:02 AM#,#  6:30 AM#,# 12:16 PM#,#not a time#,#  5:56 PM#,#  7:16 PM#\r\n";
    struct Case {
        const char* name;
        std::string file;
        int todayNo;
        // Empty when the reading stopped at a line with no number it could take.
        std::optional<double> recordDayNo;  // the last record read: the reading stopped there
    };
    const Case cases[] = {
        // Even when today's record follows the damage.
        {"empty DayNo", Header() + Day(" 1", 1) + emptyDayNo + Day(" 3", 3), 3, {}},
        {"blank line", Header() + Day(" 1", 1) + "\r\n" + Day(" 2", 2), 2, {}},
        {"end of file", Header() + Day(" 1", 1) + Day(" 2", 2), 200, 2},
        {"unreadable Asr", Header() + Day(" 1", 1) + badAsr + Day(" 3", 3), 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TodayRecord r;
        // Filled beforehand so the check shows the Damaged reading cleared the times.
        r.times = Day1Times;  // the last call's reading
        EXPECT_EQ(ReadTodayRecord(c.file, c.todayNo, r), engine::ReadOutcome::Damaged);
        EXPECT_EQ(r.recordDayNo, c.recordDayNo);
        EXPECT_EQ(r.times, TodayTimes{});
        EXPECT_EQ(r.cityName, "Abha");
        EXPECT_DOUBLE_EQ(r.qiblahDirection, 323.46);
        EXPECT_DOUBLE_EQ(r.timeZone, 3);
    }
}

TEST(TodayRecordTest, FileCutInsideTheHeaderKeepsWhatWasRead) {
    TodayRecord r;
    r.latitude = 7;
    r.times = Day1Times;
    // The file ends after the qiblah line: city and qiblah are taken, and the latitude keeps the 7
    // set beforehand.
    EXPECT_EQ(ReadTodayRecord("Abha\r\n# Q\r\n 323.46\r\n", 1, r), engine::ReadOutcome::Damaged);
    EXPECT_EQ(r.cityName, "Abha");
    EXPECT_DOUBLE_EQ(r.qiblahDirection, 323.46);
    EXPECT_DOUBLE_EQ(r.latitude, 7);
    EXPECT_EQ(r.times, TodayTimes{});
}

TEST(TodayRecordTest, TextWhereTheLatitudeBelongsIsDamaged) {
    TodayRecord r;
    r.latitude = 7;
    r.longitude = 8;
    // The latitude slot holds "north", so qiblah is read but latitude and longitude keep 7 and 8.
    EXPECT_EQ(ReadTodayRecord(Header("north 42.517 3") + Day(" 1", 1), 1, r), engine::ReadOutcome::Damaged);
    EXPECT_DOUBLE_EQ(r.qiblahDirection, 323.46);
    // The reading stopped at the latitude: neither it nor what follows was taken.
    EXPECT_DOUBLE_EQ(r.latitude, 7);
    EXPECT_DOUBLE_EQ(r.longitude, 8);
}

TEST(TodayRecordTest, EmptyTimeFieldMeansNoTime) {
    // The Fajr field between ",," is empty. It gives no time, yet the reading is still Whole.
    const std::string line = " 1, Jan 1,,#  6:29 AM#,# 12:15 PM#,#  3:30 PM#,#  5:55 PM#,#  7:15 PM#\r\n";
    TodayRecord r;
    r.times = Day1Times;
    EXPECT_EQ(ReadTodayRecord(Header() + line, 1, r), engine::ReadOutcome::Whole);
    EXPECT_FALSE(r.times[engine::Fajr]);
    EXPECT_TRUE(r.times[engine::Tulu]);
}

TEST(TodayRecordTest, ArbitraryBytesNeverFind) {
    // One record is reused across all inputs; each, the empty string included, must be Damaged.
    TodayRecord r;
    for (const std::string& bytes :
         {std::string(), std::string("\0\0\0", 3), std::string("#,#,#,,,\r\r\n\n"), std::string(5000, ',')}) {
        EXPECT_EQ(ReadTodayRecord(bytes, 1, r), engine::ReadOutcome::Damaged);
    }
}

TEST(TodayRecordFileTest, MissingFileChangesNothing) {
    test_support::TempFolder folder;
    TodayRecord r;
    r.cityName = "Before";
    r.times = Day1Times;
    // Missing changes nothing, unlike Damaged, which clears the times.
    EXPECT_EQ(ReadTodayRecordAt(folder.file(engine::TimesFileName), 1, r), engine::ReadOutcome::Missing);
    EXPECT_EQ(r.cityName, "Before");
    EXPECT_EQ(r.times[engine::Fajr]->seconds, Hm(5, 1));
    // A folder in the file's place cannot be read either.
    std::filesystem::create_directory(folder.file(engine::TimesFileName));
    EXPECT_EQ(ReadTodayRecordAt(folder.file(engine::TimesFileName), 1, r), engine::ReadOutcome::Missing);
}

TEST(TodayRecordFileTest, ReadsAFileInTheFolder) {
    test_support::TempFolder folder;
    folder.write(engine::TimesFileName, Header() + Day(" 1", 1) + Day(" 2", 2));
    TodayRecord r;
    EXPECT_EQ(ReadTodayRecordAt(folder.file(engine::TimesFileName), 2, r), engine::ReadOutcome::Whole);
    EXPECT_EQ(r.times[engine::Fajr]->seconds, Hm(5, 2));
}

TEST(TodayRecordFileTest, AbhaFileHasEveryDay) {
    const std::string path = std::string(SUITE_TEST_DATA) + "/AzaanTimes_abha.dat";
    // Skipped, not failed, when the fixture is not present.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
    // In a 366-day listing, 31 + 29 = 60, so days 60 and 61 straddle the end of February and 366
    // is the last line.
    for (int day : {1, 60, 61, 366}) {
        TodayRecord r;
        EXPECT_EQ(ReadTodayRecordAt(path, day, r), engine::ReadOutcome::Whole) << day;
        EXPECT_EQ(r.cityName, "Abha");
        EXPECT_EQ(*r.recordDayNo, day);
        for (const auto& t : r.times) EXPECT_TRUE(t) << day;
    }
}

}  // namespace
}  // namespace announcer
