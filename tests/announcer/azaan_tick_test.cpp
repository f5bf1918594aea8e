// The clock tick: the call to prayer, the log book, "Stop", the hours box and
// the times file read afresh.
#include "tests/announcer/azaan_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace azaan_tests {
namespace {

using test_support::PlayerCall;

// Fixture for the tick tests: each test starts with a freshly written times file and the window
// loaded with the clock at 4:00, earlier than any prayer minute used below.
class TickTest : public AzaanWindowTest {
protected:
    // The clock is set before the load, and the message boxes the load raised are dropped so each
    // test counts only the boxes its own steps cause.
    void SetUp() override {
        WriteTimesFile(desk.folder);
        at(4, 0);
        ASSERT_TRUE(load());
        desk.messageBoxes.clear();
    }
};

// One row of the day's table: the prayer's name, which also names the test, its hour and minute in
// the times file, and the recording a tick in that minute starts.
struct PrayerMinute {
    const char* name;
    int h, m;
    const char* recording;  // nullptr: the minute passes without a call
};

class TickAtPrayerMinute : public TickTest, public ::testing::WithParamInterface<PrayerMinute> {};

// Ticks at second 0 and second 59 of the same minute must start the player once between them, so a
// call is made once per minute and not once per tick.
TEST_P(TickAtPrayerMinute, OneStartAndOneLogLineOverTwoTicksOfTheMinute) {
    const PrayerMinute p = GetParam();
    at(p.h, p.m, 0);
    w->Timer1_Timer();
    at(p.h, p.m, 59);
    w->Timer1_Timer();
    // The next tick lies in the next minute.
    at(p.h, p.m + 1, 58);
    w->Timer1_Timer();

    // A null recording, as in the Sunrise row, means nothing plays, no log file is created and
    // Stop stays disabled.
    if (p.recording) {
        EXPECT_EQ(playerStarts(), 1);
        EXPECT_EQ(lastStarted(), desk.folder + "/" + p.recording);
        EXPECT_EQ(logLines(), 3);  // two header lines and one call
        EXPECT_TRUE(w->Command2->isEnabled());
    } else {
        EXPECT_EQ(playerStarts(), 0);
        EXPECT_FALSE(QFile::exists(file("azaan.log")));
        EXPECT_FALSE(w->Command2->isEnabled());
    }
    EXPECT_TRUE(desk.messageBoxes.empty());
}

// The last argument names each instance after its row, so a failure reads as, for example,
// Day/TickAtPrayerMinute.OneStartAndOneLogLineOverTwoTicksOfTheMinute/Fajr.
INSTANTIATE_TEST_SUITE_P(
    Day, TickAtPrayerMinute,
    ::testing::Values(PrayerMinute{"Fajr", 5, 7, "fajr.mp3"}, PrayerMinute{"Sunrise", 6, 29, nullptr},
                      PrayerMinute{"Zuhr", 12, 15, "other.mp3"}, PrayerMinute{"Asr", 15, 30, "other.mp3"},
                      PrayerMinute{"Maghrib", 17, 45, "other.mp3"}, PrayerMinute{"Isha", 19, 10, "other.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first call creates the log book, compared byte for byte: a header stamped with the clock's
// date and time, a rule of 69 dashes, then one line with the city, the stamp, the day's times and
// a row of numbers, each line ending in CRLF.
TEST_F(TickTest, LogBookBeginsWithItsHeaderAndHoldsTheCallExactly) {
    at(5, 7, 0);
    w->Timer1_Timer();
    EXPECT_EQ(ReadBytes(file("azaan.log")),
              "This is the log file for Kelvora [Re-created on 09-12-26   5:07:00 AM]\r\n" + std::string(69, '-') +
                  "\r\n"
                  "Abha   09-12-26   5:07:00 AM5:07 AM   12:15 PM   3:30 PM   5:45 PM   7:10 PM"
                  "    0.00  428.00  623.00  758.00  843.00     .98\r\n");
}

TEST_F(TickTest, LogBookNamesAWindowsCodePagePlaceInUtf8) {
    Place place;
    // The single byte E3 in the times file must reach the log as the two UTF-8 bytes C3 A3 for the
    // same letter.
    place.city = "S\xE3o Paulo";
    WriteTimesFile(desk.folder, place);
    at(5, 7, 0);
    w->Timer1_Timer();
    const std::vector<std::string> lines = Lines(ReadBytes(file("azaan.log")));
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 only matches at the start, so this checks that the call line begins
    // with the converted city and the stamp.
    EXPECT_EQ(lines[2].rfind("S\xC3\xA3o Paulo   09-12-26   5:07:00 AM", 0), 0u) << lines[2];
}

TEST_F(TickTest, UntickedBoxLetsEveryPrayerMinutePassSilently) {
    // Unticking the box clears PlayAzaanFlag, and then none of the five calling minutes, each
    // ticked at second 10, starts the player, writes the log or enables Stop.
    w->Check1->setChecked(false);
    EXPECT_EQ(w->PlayAzaanFlag, 0);
    for (auto [h, m] : {std::pair{5, 7}, {12, 15}, {15, 30}, {17, 45}, {19, 10}}) {
        at(h, m, 10);
        w->Timer1_Timer();
    }
    EXPECT_EQ(playerStarts(), 0);
    EXPECT_FALSE(QFile::exists(file("azaan.log")));
    EXPECT_FALSE(w->Command2->isEnabled());

    // Ticking the box again sets the flag back to 1, and the next calling minute, Isha at 19:10,
    // starts the player.
    w->Check1->setChecked(true);
    EXPECT_EQ(w->PlayAzaanFlag, 1);
    at(19, 10, 30);
    w->Timer1_Timer();
    EXPECT_EQ(playerStarts(), 1);
}

TEST_F(TickTest, StopStopsClearsTheFileAndGreysItself) {
    at(5, 7, 0);
    w->Timer1_Timer();
    ASSERT_TRUE(w->Command2->isEnabled());
    // Earlier player calls are dropped so the two counted below are exactly those of the click.
    desk.playerCalls.clear();

    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // The click stops the player, then sets its file name to an empty string, in that order, and
    // disables its own button.
    ASSERT_EQ(desk.playerCalls.size(), 2u);
    EXPECT_EQ(desk.playerCalls[0].kind, PlayerCall::Stop);
    EXPECT_EQ(desk.playerCalls[1].kind, PlayerCall::FileName);
    EXPECT_EQ(desk.playerCalls[1].fileName, QString());
    EXPECT_FALSE(w->Command2->isEnabled());
}

TEST_F(TickTest, StopAzaanOnlyStopsAndTheNextTickGreysStop) {
    at(5, 7, 0);
    w->Timer1_Timer();
    desk.playerCalls.clear();

    // The menu item sends Stop alone and leaves the button enabled; the tick at 5:08 is what
    // disables it.
    w->mnuAzaanStop->trigger();
    ASSERT_EQ(desk.playerCalls.size(), 1u);
    EXPECT_EQ(desk.playerCalls[0].kind, PlayerCall::Stop);
    EXPECT_TRUE(w->Command2->isEnabled());

    at(5, 8, 0);
    w->Timer1_Timer();
    EXPECT_FALSE(w->Command2->isEnabled());
}

TEST_F(TickTest, MenuPlayCommandsPlayWithoutLogOrStopButton) {
    // With the box unticked the menu items still play, so they do not depend on PlayAzaanFlag.
    w->Check1->setChecked(false);
    w->mnuAzaanFajr->trigger();
    EXPECT_EQ(lastStarted(), desk.folder + "/fajr.mp3");
    w->mnuAzaanOther->trigger();
    EXPECT_EQ(lastStarted(), desk.folder + "/other.mp3");
    EXPECT_FALSE(w->Command2->isEnabled());
    at(9, 0);
    w->Timer1_Timer();  // still playing: the tick leaves "Stop" as it is
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(QFile::exists(file("azaan.log")));
}

TEST_F(TickTest, VolumeOptionsSetTheAttenuation) {
    // The three options set both the window's AzaanVolume and the player's volume: index 0 gives
    // 0, index 1 gives -1500 and index 2 gives -2500.
    QTest::mouseClick(w->Option1[1], Qt::LeftButton);
    EXPECT_EQ(w->AzaanVolume, -1500);
    EXPECT_EQ(desk.player->volume, -1500);
    QTest::mouseClick(w->Option1[2], Qt::LeftButton);
    EXPECT_EQ(desk.player->volume, -2500);
    QTest::mouseClick(w->Option1[0], Qt::LeftButton);
    EXPECT_EQ(desk.player->volume, 0);
    EXPECT_EQ(w->Option1[0]->toolTip(), "Volume = High");
    EXPECT_EQ(w->Option1[1]->toolTip(), "Volume = Medium");
    EXPECT_EQ(w->Option1[2]->toolTip(), "Volume = Low");
    EXPECT_TRUE(w->Option1[0]->text().isEmpty());
}

TEST_F(TickTest, TickWritesTheSettingsFileFromTheControls) {
    at(9, 0);
    w->Timer1_Timer();
    // Each tick writes DST.TXT from the controls, one value per CRLF line; with the controls as
    // loaded the first two lines are 0 and the third is empty.
    EXPECT_EQ(ReadBytes(file("DST.TXT")), " 0 \r\n 0 \r\n\r\n");

    w->Text1->setText("-0.5");
    w->Check1->setChecked(false);
    w->Option1[0]->setChecked(true);
    w->Timer1_Timer();
    // After the edits, -0.5 is written as -.5 and the unticked box as 1, each value followed by a
    // blank.
    EXPECT_EQ(ReadBytes(file("DST.TXT")), "-.5 \r\n 1 \r\n 2 \r\n");
}

TEST_F(TickTest, ActivationReadsTheSettingsFileIntoTheControls) {
    WriteBytes(file("DST.TXT"), " 1 \r\n 1 \r\n 1 \r\n");
    // Activation reads DST.TXT into the controls: hours 1, the box unticked, Option1[1] selected,
    // and the player set to that option's -1500.
    w->Form_Activate();
    EXPECT_EQ(w->Text1->text(), "1");
    EXPECT_EQ(w->Label2->text(), "6:07 AM");  // the day follows the hours at once
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(w->PlayAzaanFlag, 0);
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_EQ(desk.player->volume, -1500);
}

TEST_F(TickTest, HoursBoxShiftsKeystrokeByKeystrokeAndNeverTwice) {
    // Each keystroke reapplies the shift to the file's times: with -1, Fajr 5:07 becomes 4:07 and
    // Label6 goes from 7:10 PM to 6:10 PM.
    QTest::keyClick(w->Text1, '-');
    EXPECT_EQ(w->Label2->text(), "5:07 AM");  // a lone minus reads as 0
    QTest::keyClick(w->Text1, '1');
    EXPECT_EQ(w->Text1->text(), "-1");
    EXPECT_EQ(w->Label2->text(), "4:07 AM");
    EXPECT_EQ(w->Label7[6]->text(), "5:29 AM");
    EXPECT_EQ(w->Label6->text(), "6:10 PM");

    // Ticks and the width toggle read the record again: still one shift.
    at(9, 0);
    // A tick and two width toggles reread the record, yet the label still shows 4:07, so the shift
    // is added to the file's times each time and not to the shown ones.
    w->Timer1_Timer();
    w->Command4_Click();
    w->Command4_Click();
    EXPECT_EQ(w->Label2->text(), "4:07 AM");

    // The shifted minute is the one that calls.
    at(4, 7, 0);
    // The player starts at 4:07, so the shifted time, not the file's 5:07, decides the calling
    // minute.
    w->Timer1_Timer();
    EXPECT_EQ(lastStarted(), desk.folder + "/fajr.mp3");
}

// A times file that vanishes while the program runs (moved away, being rewritten)
// changes nothing: today's times keep their one shift, and the call comes at the
// shifted minute only.
TEST_F(TickTest, VanishedTimesFileKeepsTodaysShiftedTimes) {
    // A one-hour shift is in force before the file is removed.
    w->Text1->setText("1");
    ASSERT_EQ(w->Label2->text(), "6:07 AM");
    ASSERT_TRUE(QFile::remove(file("AzaanTimes.dat")));
    // No is the answer to each box raised about the missing file.
    desk.defaultAnswer = desktop::answer::No;

    // At the file's 5:07 nothing plays; at the shifted 6:07 Fajr's recording starts, from the
    // times already held in memory.
    at(5, 7, 0);
    w->Timer1_Timer();
    EXPECT_EQ(playerStarts(), 0);
    at(6, 7, 0);
    w->Timer1_Timer();
    EXPECT_EQ(playerStarts(), 1);
    EXPECT_EQ(lastStarted(), desk.folder + "/fajr.mp3");

    EXPECT_EQ(desk.messageBoxes.size(), 2u);  // each tick still says the file is missing
    EXPECT_EQ(w->Label2->text(), "6:07 AM");
    // The held times carry the shift once: 7:10 PM in the file shows as 8:10 PM.
    EXPECT_EQ(w->Label6->text(), "8:10 PM");
    EXPECT_EQ(w->Label10[0]->text(), "City: Abha");
}

TEST_F(TickTest, HoursThatLeaveTheCalendarStopTheShiftWithoutHarm) {
    // An hour count this large cannot be added to the calendar, so the times stay as read and the
    // call still comes at 5:07.
    w->Text1->setText("99999999");
    EXPECT_EQ(w->Label2->text(), "5:07 AM");
    EXPECT_EQ(w->Label6->text(), "7:10 PM");
    at(5, 7, 0);
    w->Timer1_Timer();
    EXPECT_EQ(playerStarts(), 1);
}

// Hours the calendar cannot take after hours it could: the times show as the
// file has them, and the sunrise caption keeps the last whole shift.
TEST_F(TickTest, AShiftThatStopsShowsTheTimesAsReadAndKeepsTheSunriseCaption) {
    w->Text1->setText("1");
    EXPECT_EQ(w->Label2->text(), "6:07 AM");
    EXPECT_EQ(w->Label7[6]->text(), "7:29 AM");
    // The failed shift brings back the times as read, while Label7[6] keeps the 7:29 AM of the
    // one-hour shift.
    w->Text1->setText("99999999");
    EXPECT_EQ(w->Label2->text(), "5:07 AM");
    EXPECT_EQ(w->Label6->text(), "7:10 PM");
    EXPECT_EQ(w->Label7[6]->text(), "7:29 AM");
}

TEST_F(TickTest, DayDisplayMarksNextAndCurrentPrayer) {
    // At 12:00, Zuhr at 12:15 is next: its label takes the next-prayer colour, and Label8, moved
    // level with it, shows the 15 minutes left.
    at(12, 0);
    w->UpdateTimes();
    EXPECT_EQ(w->Label3->palette().color(QPalette::WindowText), QColor(192, 64, 0));  // Zuhr next
    EXPECT_EQ(w->Label8->text(), "( - 0:15 hrs)");
    EXPECT_EQ(w->Label8->y(), w->Label3->y());
    // At 15:31, Asr, due at 15:30, is current and green, Maghrib is next, and Zuhr's label returns
    // to the application's button-text colour.
    at(15, 31);
    w->UpdateTimes();
    EXPECT_EQ(w->Label4->palette().color(QPalette::WindowText), QColor(0, 128, 0));   // Asr current
    EXPECT_EQ(w->Label5->palette().color(QPalette::WindowText), QColor(192, 64, 0));  // Maghrib next
    EXPECT_EQ(w->Label3->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(w->Label8->y(), w->Label5->y());
    EXPECT_EQ(w->Label1->text(), "Prayer times in Abha  on\n9 Dec 2026\n\n");
}

}  // namespace
}  // namespace azaan_tests
