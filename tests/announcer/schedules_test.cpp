/*
 * Tests the daily and weekly schedule reports that the main window writes from the times file.
 * Each test gives the fixture a times file with writeTimes, starts the main window, and fires a
 * menu handler: mnuQandor_Click writes the daily report and mnuQandorW_Click the weekly one. It
 * then checks what the fixture's desk recorded: report files under desk.temp, the command lines
 * that open the viewer, and the message boxes shown. writeTimes must come before startMain. Desk
 * settings such as temp, tempRefusal or ownTempFolder must be set before the call they are meant
 * to affect.
 */
#include "tests/announcer/editor_fixture.h"

#include "announcer/core/today_record.h"
#include "engine/utf8_text.h"
#include "tests/support/planted_link.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace editor_tests {
namespace {

using azaan_tests::DefaultTimes;
using azaan_tests::Place;
using azaan_tests::TimesFileBytes;

class SchedulesTest : public EditorTest {
protected:
    // Builds a report path by plain appending, so desk.temp must already end in a separator.
    QString report(const char* name) const { return desk.temp + name; }
};

TEST_F(SchedulesTest, DailyScheduleWritesEveryDayAndOpensTheViewer) {
    writeTimes(AbhaFile());
    startMain();
    main->mnuQandor_Click();

    EXPECT_TRUE(desk.messageBoxes.empty());
    ASSERT_EQ(desk.commandLines.size(), 1u);
    EXPECT_EQ(desk.commandLines[0].line, "notepad " + report("Daily.txt"));
    EXPECT_EQ(desk.commandLines[0].showState, desktop::show::Normal);

    const std::string bytes = ReadBytes(report("Daily.txt"));
    // The report ends with a CRLF, the same line ending every report line uses.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> lines = Lines(bytes);
    // Six heading lines (0 to 5) plus one line for each of 366 days (6 to 371), so 29 February is
    // included.
    ASSERT_EQ(lines.size(), 372u);
    EXPECT_EQ(lines[0], std::string(74, '*'));
    EXPECT_EQ(lines[1], "*             Daily Prayer Times in ABHA");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Jan 1      5:19 AM    6:41 AM    12:13 PM   3:23 PM    5:45 PM    7:11 PM    ");
    // Each day line is seven 11-character columns, the date and the six times: "Jan 1" plus six
    // blanks is 11, and "5:19 AM" plus four blanks is 11, giving 7 × 11 = 77.
    for (size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 77u) << i;
    EXPECT_EQ(lines[371].substr(0, 6), "Dec 31");
    // Hidden files are listed too, so any leftover working file beside the report would fail this
    // check.
    EXPECT_EQ(QDir(desk.temp).entryList(QDir::Files | QDir::Hidden), QStringList{"Daily.txt"});
}

TEST_F(SchedulesTest, WeeklyScheduleWritesEverySeventhDayAndReplacesTheLastOne) {
    writeTimes(AbhaFile());
    startMain();
    // An older report already sits at the path; the weekly run must replace it, not append to it.
    WriteBytes(report("Weekly.txt"), "an older schedule\r\n");
    main->mnuQandorW_Click();
    const std::vector<std::string> lines = Lines(ReadBytes(report("Weekly.txt")));
    // Six heading lines plus 53 day lines: days 1, 8, 15 and so on up to day 365, because 1 + 7 ×
    // 52 = 365.
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[1], "*             Weekly Prayer Times in ABHA");
    // The trailing blank is the date column's padding, which shows that "Jan 8" is not the start
    // of a longer date.
    EXPECT_EQ(lines[7].substr(0, 6), "Jan 8 ");
    EXPECT_EQ(lines[58].substr(0, 6), "Dec 30");
    ASSERT_EQ(desk.commandLines.size(), 1u);
    EXPECT_EQ(desk.commandLines[0].line, "notepad " + report("Weekly.txt"));
}

TEST_F(SchedulesTest, WholeHoursLoseTheirMinutesAndTheCityStandsInCapitals) {
    // Only Fajr and Zuhr are changed to whole hours; the other columns keep DefaultTimes.
    azaan_tests::ClockValues times = DefaultTimes;
    times[0] = 6.00;   // 6 AM
    times[2] = 12.00;  // 12 PM
    Place place;
    // A mixed-case name with a space: every letter is raised and the space stays.
    place.city = "Abha town";
    writeTimes(TimesFileBytes(place, times));
    startMain();
    main->mnuQandor_Click();
    const std::vector<std::string> lines = Lines(ReadBytes(report("Daily.txt")));
    ASSERT_EQ(lines.size(), 372u);
    EXPECT_EQ(lines[1], "*             Daily Prayer Times in ABHA TOWN");
    // A whole hour prints without ":00" and is padded to the same 11-character width: "6 AM" plus
    // seven blanks.
    EXPECT_EQ(lines[6], "Jan 1      6 AM       6:29 AM    12 PM      3:30 PM    5:45 PM    7:10 PM    ");
}

TEST_F(SchedulesTest, TitleRaisesANameInAnyScriptOrCodePage) {
    // Both inputs must give the same UTF-8 capitals, so the title is UTF-8 whichever encoding the
    // city came in.
    const std::pair<const char*, const char*> cases[] = {
        {"s\xC3\xA3o paulo", "S\xC3\x83O PAULO"},  // UTF-8 "são paulo"
        {"s\xE3o paulo", "S\xC3\x83O PAULO"},      // the same in Windows-1252
    };
    for (auto [city, capitals] : cases) {
        Place place;
        place.city = city;
        writeTimes(TimesFileBytes(place, DefaultTimes));
        startMain();
        main->mnuQandorW_Click();
        const std::vector<std::string> lines = Lines(ReadBytes(report("Weekly.txt")));
        ASSERT_EQ(lines.size(), 59u);
        EXPECT_EQ(lines[1], std::string("*             Weekly Prayer Times in ") + capitals);
    }
}

// A name that a hand-made file gives with control characters is shown, and put into the
// report, as the writers put a name: each such character a blank.
TEST_F(SchedulesTest, TheNameIsShownAndReportedAsTheWritersPutIt) {
    // The NUL case is built as a std::string, because a character-pointer literal would end at the
    // NUL. Tab, ESC and DEL each become one blank.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("Nul") + '\0' + "town", "Nul town"},
        {"Tab\ttown\x1b", "Tab town "},
        {"Del\x7f", "Del "},
    };
    for (const auto& [city, shown] : cases) {
        SCOPED_TRACE(shown);
        // The first line of the times file is the city name, so only that line is replaced and the
        // day records stay whole.
        std::vector<std::string> lines = Lines(AbhaFile());
        lines[0] = city;
        writeTimes(Joined(lines));
        startMain();
        // The cleaned name must appear both on the city label and in the day heading, with the
        // heading's two blanks before "on".
        EXPECT_EQ(main->Label10[0]->text().toStdString(), "City: " + shown);
        EXPECT_TRUE(main->Label1->text().startsWith(QString::fromStdString("Prayer times in " + shown + "  on")));
        main->mnuQandor_Click();
        const std::string daily = ReadBytes(report("Daily.txt"));
        EXPECT_EQ(Lines(daily)[1], "*             Daily Prayer Times in " + engine::UpperCaseText(shown));
        // No NUL byte from the file may reach the report.
        EXPECT_EQ(daily.find('\0'), std::string::npos);
    }
}

// Without a private temp folder no report is written anywhere, not even into
// the current folder (here the test's own private folder, to catch it).
TEST_F(SchedulesTest, WithoutATempFolderNoReportIsWritten) {
    const QString refusal = "The temp folder /tmp/kelvora-1000 cannot be used: it belongs to another user.";
    // The empty reason stands for a platform that reports no temp folder at all; the refusal
    // stands for a folder judged unusable.
    for (const QString& why : {QString(), refusal}) {
        SCOPED_TRACE(why.toStdString());
        writeTimes(AbhaFile());
        startMain();
        const QString before = QDir::currentPath();
        const QString private_ = desk.temp;
        // With the current folder set to the private folder, a report written through a relative
        // path would land there and be caught by the emptiness check.
        ASSERT_TRUE(QDir::setCurrent(private_));
        desk.temp.clear();  // the platform reports no temp folder
        desk.tempRefusal = why;
        main->mnuQandorW_Click();
        // The current folder is restored before any ASSERT can leave the test early.
        QDir::setCurrent(before);
        EXPECT_TRUE(QDir(private_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_TRUE(desk.commandLines.empty());
        ASSERT_EQ(desk.messageBoxes.size(), 1u);
        // An empty reason still leaves the two separators, so that message starts with "\r\r".
        EXPECT_EQ(desk.messageBoxes[0].text, why + "\r\rThe Weekly Schedule was not written.");
        EXPECT_EQ(desk.messageBoxes[0].style, desktop::mb::OkOnly + desktop::mb::Critical);
        // Restores the temp folder and drops the main window, so the next case starts from a fresh
        // window.
        desk.temp = private_;
        desk.messageBoxes.clear();
        main.reset();
    }
}

TEST_F(SchedulesTest, DamagedOrMissingTimesFileStopsWithAMessageAndNoReport) {
    const std::string good = AbhaFile();
    const std::vector<std::string> all = Lines(good);
    // The first 12 lines are the header (city, separators, qiblah, coordinates), so this keeps the
    // header and the first 100 day records.
    const std::vector<std::string> firstHundred(all.begin(), all.begin() + 12 + 100);
    // The cases are a removed file, a file cut to 100 records, a record with an empty day number,
    // and a time whose minutes are 99.
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"100 records", Joined(firstHundred)},
        {"empty DayNo", WithField(good, 200, 0, "")},
        {"time that is no time", WithField(good, 300, 7, "#  7:99 PM#")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The good file lets startMain succeed; the damage comes after start, so each report has
        // to read the file again and notice it.
        writeTimes(good);
        startMain();
        if (std::string(name) == "missing")
            QFile::remove(timesPath());
        else
            writeTimes(bytes);
        // An earlier whole report that must survive each failed run byte for byte.
        WriteBytes(report("Daily.txt"), "the last whole schedule\r\n");

        main->mnuQandor_Click();
        main->mnuQandorW_Click();
        ASSERT_EQ(desk.messageBoxes.size(), 2u);
        // The first message names the times file's path and tells whether it was missing or
        // damaged.
        EXPECT_TRUE(desk.messageBoxes[0].text.contains(timesPath()));
        EXPECT_TRUE(desk.messageBoxes[0].text.contains(std::string(name) == "missing" ? "not found" : "damaged"))
            << desk.messageBoxes[0].text.toStdString();
        EXPECT_TRUE(desk.messageBoxes[0].text.contains("Daily Schedule was not written"));
        EXPECT_TRUE(desk.messageBoxes[1].text.contains("Weekly Schedule was not written"));
        EXPECT_TRUE(desk.commandLines.empty());
        EXPECT_EQ(ReadBytes(report("Daily.txt")), "the last whole schedule\r\n");
        EXPECT_FALSE(QFile::exists(report("Weekly.txt")));
        // A failed run leaves no working file behind, hidden or not.
        EXPECT_EQ(QDir(desk.temp).entryList(QDir::Files | QDir::Hidden), QStringList{"Daily.txt"});
        main.reset();
    }
}

TEST_F(SchedulesTest, UnwritableTempFolderSaysWhy) {
    writeTimes(AbhaFile());
    startMain();
    // A subfolder that does not exist, so opening the report fails with ENOENT.
    const QString gone = desk.temp + "gone/";
    desk.temp = gone;
    main->mnuQandor_Click();
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    // The message gives the full report path between "\r" separators, then the system's error text
    // after "Reason: ".
    EXPECT_EQ(desk.messageBoxes[0].text,
              "The Daily Schedule could not be written to\r" + gone + "Daily.txt\r\rReason: No such file or directory");
    EXPECT_TRUE(desk.commandLines.empty());
}

TEST_F(SchedulesTest, APlantedLinkIsReplacedNeverWrittenThrough) {
    writeTimes(AbhaFile());
    startMain();
    const QString victim = desk.folder + "/important.txt";
    WriteBytes(victim, "the victim's own text\r\n");
    // QFile::link makes a symbolic link at the report path that points at the user's own file.
    ASSERT_TRUE(QFile::link(victim, report("Daily.txt")));
    main->mnuQandor_Click();
    EXPECT_TRUE(desk.messageBoxes.empty());
    EXPECT_EQ(ReadBytes(victim), "the victim's own text\r\n");
    // The link has been replaced by a regular file holding the full report, and the file it
    // pointed at is unchanged.
    EXPECT_FALSE(QFileInfo(report("Daily.txt")).isSymLink());
    EXPECT_EQ(Lines(ReadBytes(report("Daily.txt"))).size(), 372u);
}

TEST_F(SchedulesTest, ATempFolderThatIsNotPrivateIsRefusedWithItsReason) {
    writeTimes(AbhaFile());
    // Set before startMain, so the refusal applies from the start, and the report still quotes it
    // word for word.
    desk.tempRefusal = "The temp folder /tmp/kelvora-1000 cannot be used: it belongs to another user.";
    startMain();
    main->mnuQandor_Click();
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    EXPECT_EQ(desk.messageBoxes[0].text, desk.tempRefusal + "\r\rThe Daily Schedule was not written.");
    EXPECT_EQ(desk.messageBoxes[0].style, desktop::mb::OkOnly + desktop::mb::Critical);
    EXPECT_TRUE(desk.commandLines.empty());
    EXPECT_FALSE(QFile::exists(report("Daily.txt")));
}

// The folder is judged again for every report: after start a temp cleaner
// removes it, and another user makes one of that name, open to all, with a
// link to the user's own file in it. That folder is refused as at start; once
// it is gone, the next report makes it again for the user alone.
TEST_F(SchedulesTest, TheTempFolderIsJudgedAgainForEveryReport) {
    // A per-user folder named with the uid under desk.temp; ownTempFolder tells the fixture to
    // offer it as the temp folder.
    const QString own = desk.temp + "kelvora-" + QString::number(::getuid());
    const std::string ownPath = QFile::encodeName(own).toStdString();
    desk.ownTempFolder = own;
    writeTimes(AbhaFile());
    startMain();
    // TempPath keeps the folder's encoded bytes with a trailing slash.
    EXPECT_EQ(main->TempPath.path, ownPath + "/");
    main->mnuQandor_Click();
    ASSERT_TRUE(desk.messageBoxes.empty());
    EXPECT_EQ(Lines(ReadBytes(own + "/Daily.txt")).size(), 372u);

    std::filesystem::remove_all(ownPath);
    // chmod follows mkdir because the umask may have cut mkdir's mode below 0777.
    ASSERT_EQ(::mkdir(ownPath.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(ownPath.c_str(), 0777), 0);
    ASSERT_EQ(::chown(ownPath.c_str(), test_support::AnotherUser, test_support::AnotherUser), 0);
    const QString victim = desk.folder + "/important.txt";
    WriteBytes(victim, "the victim's own text\r\n");
    // Inside the foreign folder, Daily.txt becomes a link to the user's own file.
    ASSERT_TRUE(test_support::PlantLink(QFile::encodeName(victim).toStdString(), ownPath + "/Daily.txt"));
    // Clears the earlier viewer launch so that only launches from this report are counted.
    desk.commandLines.clear();
    main->mnuQandor_Click();
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    // The refusal names the folder without its trailing slash.
    EXPECT_EQ(desk.messageBoxes[0].text, "The temp folder " + own +
                                             " cannot be used: it belongs to another user.\r\r"
                                             "The Daily Schedule was not written.");
    EXPECT_TRUE(desk.commandLines.empty());
    EXPECT_EQ(ReadBytes(victim), "the victim's own text\r\n");
    EXPECT_TRUE(QFileInfo(own + "/Daily.txt").isSymLink());
    // The planted link is still the only entry, so the refused run created nothing beside it.
    EXPECT_EQ(QDir(own).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"Daily.txt"});

    // With the foreign folder gone, the next report must create the folder again.
    std::filesystem::remove_all(ownPath);
    desk.messageBoxes.clear();
    main->mnuQandorW_Click();
    EXPECT_TRUE(desk.messageBoxes.empty());
    struct stat st {};
    // lstat rather than stat, so a link put in the folder's place would show as a link and fail
    // the directory check.
    ASSERT_EQ(::lstat(ownPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    // The recreated folder is open to its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Lines(ReadBytes(own + "/Weekly.txt")).size(), 59u);
    ASSERT_EQ(desk.commandLines.size(), 1u);
    EXPECT_EQ(desk.commandLines[0].line, "notepad " + own + "/Weekly.txt");
}

// The folder was judged the user's alone, and someone else has made one of its
// name since (here: the same folder, now another user's and open to all): the
// report is refused by the same sentence as at start, and nothing lands there.
TEST_F(SchedulesTest, AFolderRemadeByAnotherUserAfterItWasJudgedTakesNoReport) {
    writeTimes(AbhaFile());
    startMain();
    const std::string folder = QFile::encodeName(desk.temp).toStdString();
    // Here the fixture's own temp folder, already judged at start, is made open to all and given
    // to another user.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chown(folder.c_str(), test_support::AnotherUser, test_support::AnotherUser), 0);
    main->mnuQandor_Click();
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    // chopped(1) drops the trailing slash, matching how the refusal names the folder.
    EXPECT_EQ(desk.messageBoxes[0].text, "The temp folder " + desk.temp.chopped(1) +
                                             " cannot be used: it belongs to another user.\r\r"
                                             "The Daily Schedule was not written.");
    EXPECT_EQ(desk.messageBoxes[0].style, desktop::mb::OkOnly + desktop::mb::Critical);
    EXPECT_TRUE(desk.commandLines.empty());
    EXPECT_TRUE(QDir(desk.temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// A temp folder named in Latin-1 ("Gebet-M\xfcnchen", say from XDG_RUNTIME_DIR)
// takes the report by its very bytes, and the viewer is given them.
TEST_F(SchedulesTest, ATempFolderOfAnyNameTakesTheReport) {
    // The name holds a raw Latin-1 byte that is not valid UTF-8, so it is built and compared as
    // bytes.
    const std::string folder = QFile::encodeName(desk.temp).toStdString() + "Gebet-M\xfcnchen/";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    desk.tempBytes = folder;
    writeTimes(AbhaFile());
    startMain();
    EXPECT_EQ(main->TempPath.path, folder);
    main->mnuQandorW_Click();
    EXPECT_TRUE(desk.messageBoxes.empty());
    // Read by the raw path bytes, since the name need not survive a round trip through QString.
    EXPECT_EQ(Lines(test_support::TempFolder::Read(folder + "Weekly.txt")).size(), 59u);
    ASSERT_EQ(desk.commandLines.size(), 1u);
    // The viewer's command line is compared as bytes for the same reason.
    EXPECT_EQ(desk.commandLines[0].bytes, "notepad " + folder + "Weekly.txt");
}

// The calculator's file, fine-tuned and saved by the editor, read again by the
// announcer's today's record and by both schedules.
TEST_F(SchedulesTest, RoundTripFromCalculatorThroughEditorToAnnouncer) {
    writeTimes(AbhaFile());
    startMain();
    main->mnuModify_Click();
    Modify* m = main->ModifyWindow();
    ASSERT_NE(m, nullptr);
    // Weekly: move day 1's Fajr 4 minutes later and day 8's Maghrib 2 earlier.
    choose(m, 0);
    // Four clicks move Jan 1's Fajr from 5:19 to 5:23; the daily report checks this below.
    for (int i = 0; i < 4; ++i) m->Command3[1]->click();
    // Row 1 of the weekly day list is day 8.
    m->List1[2]->setCurrentRow(1);
    m->Command3[8]->click();
    m->Command3[8]->click();
    // Command1 saves the edits, and saving shows the single success message.
    m->Command1->click();
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    EXPECT_EQ(desk.messageBoxes[0].text, "File successfully updated");

    // Today's record of the saved file: found, and it is the edited day.
    announcer::TodayRecord record;
    // Reads the saved file by path; the header still gives the city and the qiblah direction.
    EXPECT_EQ(announcer::ReadTodayRecordAt(timesPath().toStdString(), 366, record), engine::ReadOutcome::Whole);
    EXPECT_EQ(record.cityName, "Abha");
    EXPECT_DOUBLE_EQ(record.qiblahDirection, 323.46);
    ASSERT_TRUE(record.times[0].has_value());
    EXPECT_EQ(record.times[0]->seconds, 5 * 3600 + 23 * 60);  // day 366 takes day 1's times
    // The main window's own record already carries the edited Fajr.
    EXPECT_EQ(main->Record.times[0]->seconds, 5 * 3600 + 23 * 60);

    // The main window's own reading on later ticks finds no damage either.
    main->Timer1_Timer();
    main->mnuQandor_Click();
    main->mnuQandorW_Click();
    EXPECT_FALSE(anyMessageContains("damaged"));
    // Only the earlier save message exists, so the timer tick and both reports added no message.
    EXPECT_EQ(desk.messageBoxes.size(), 1u);
    const std::vector<std::string> daily = Lines(ReadBytes(report("Daily.txt")));
    ASSERT_EQ(daily.size(), 372u);
    EXPECT_EQ(daily[6].substr(0, 22), "Jan 1      5:23 AM    ");
    EXPECT_EQ(daily[13].substr(0, 11), "Jan 8      ");
    // Offset 55 is 5 × 11, the sixth column, which holds Maghrib.
    EXPECT_EQ(daily[13].substr(55, 11), "5:47 PM    ");  // 5:49 PM less two minutes
    EXPECT_EQ(Lines(ReadBytes(report("Weekly.txt"))).size(), 59u);
}

}  // namespace
}  // namespace editor_tests
