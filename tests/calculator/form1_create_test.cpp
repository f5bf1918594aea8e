/*
 * Drives the calculator's main form through the Form1Test fixture. Each test fills the place
 * boxes, calls create(), then checks the message boxes desk recorded, the answers it handed out
 * from desk.answers, the files in the folder and the command lines the form started. The questions
 * come in order: a confirmation of the values, then an over-write question only when
 * AzaanTimes.dat exists, then a completion message. A written file is split with Lines and, where
 * it matters, read back with the engine's reader to show the announcer takes it whole.
 */
#include "tests/calculator/form1_fixture.h"

#include "window_common/path_text.h"
#include "engine/times_file.h"
#include "files/reading.h"

namespace calculator {
namespace {

using desktop::answer::No;
using desktop::answer::Yes;

// Splits on CRLF. A final piece without CRLF is kept, and a trailing CRLF adds no empty line:
// "a\r\nb\r\n" and "a\r\nb" both give {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TEST_F(Form1Test, AnEmptyNumberBoxIsTheOneMessage) {
    // Each box alone, and two at once: 1 latitude, 2 longitude, 3 time zone. Were any
    // question asked, the answer Yes would write the file.
    const std::vector<int> emptied[] = {{1}, {2}, {3}, {1, 3}};
    desk.defaultAnswer = Yes;
    for (const auto& boxes : emptied) {
        SCOPED_TRACE(::testing::PrintToString(boxes));
        open();
        // Text1 is indexed by the box numbers listed above: 1, 2 and 3.
        for (int box : boxes) form->Text1[box]->clear();
        create();
        ASSERT_EQ(desk.messageBoxes.size(), 1u);
        EXPECT_EQ(desk.messageBoxes[0].text.toStdString(), "Please fill the information in all text boxes.");
        EXPECT_EQ(desk.messageBoxes[0].style, 0);
        EXPECT_EQ(desk.messageBoxes[0].title.toStdString(), "");  // the program's title
        EXPECT_TRUE(folderEntries().isEmpty());
        EXPECT_TRUE(desk.commandLines.empty());
        // Cleared so that each pass counts its own single message.
        desk.messageBoxes.clear();
    }
}

// A number too large for a double reads as infinity, and a smaller one can still overflow
// the arithmetic and give no times: both are refused before any question, so no header
// holds "Infinity" and no year of no numbers is written as pinned times.
TEST_F(Form1Test, ANumberTooLargeIsRefusedBeforeAnyQuestion) {
    struct Case {
        const char* latitude;
        const char* longitude;
        const char* zone;
        const char* message;
    };
    const Case cases[] = {
        {"1e400", "39.8", "3",
         "The latitude box holds \"1e400\", a number too large to calculate with.\r\r"
         "Please enter the latitude as an ordinary number."},
        {"21.4", "-1E+999x", "3",
         "The longitude box holds \"-1E+999x\", a number too large to calculate with.\r\r"
         "Please enter the longitude as an ordinary number."},
        {"21.4", "39.8", "  9e9999",
         "The time zone box holds \"  9e9999\", a number too large to calculate with.\r\r"
         "Please enter the time zone as an ordinary number."},
        {"1e308", "42.517", "3",
         "The latitude \"1e308\", longitude \"42.517\" and time zone \"3\" hold a number too large "
         "to calculate prayer times with.\r\rPlease enter them as ordinary numbers."},
        {"18.233", "1e308", "3",
         "The latitude \"18.233\", longitude \"1e308\" and time zone \"3\" hold a number too large "
         "to calculate prayer times with.\r\rPlease enter them as ordinary numbers."},
        {"18.233", "-1.7e305", "1.7976e308",
         "The latitude \"18.233\", longitude \"-1.7e305\" and time zone \"1.7976e308\" hold a number too "
         "large to calculate prayer times with.\r\rPlease enter them as ordinary numbers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        desk.messageBoxes.clear();
        enterPlace("Makkah", c.latitude, c.longitude, c.zone);
        // Two Yes answers are queued, so had any question been asked, a file would have been
        // written and folderEntries would show it.
        desk.answers = {Yes, Yes};
        create();
        ASSERT_EQ(desk.messageBoxes.size(), 1u);
        EXPECT_EQ(desk.messageBoxes[0].text, c.message);
        // The style differs from the empty-box message's 0.
        EXPECT_EQ(desk.messageBoxes[0].style, 48);
        EXPECT_EQ(desk.messageBoxes[0].title, "");
        EXPECT_TRUE(folderEntries().isEmpty());
        EXPECT_TRUE(desk.commandLines.empty());
        EXPECT_EQ(form->MousePointer(), 0);
    }
}

// Out of their range but still giving times: asked about as always.
TEST_F(Form1Test, NumbersOutOfRangeThatStillGiveTimesAreAskedAbout) {
    // Each place is finite but out of its range. No at the confirmation writes nothing, so the
    // single box is that question.
    const char* const places[][3] = {{"95", "39.8", "3"}, {"21.4", "-200", "3"}, {"1e6", "39.8", "3"}};
    for (const auto& place : places) {
        SCOPED_TRACE(place[0] + std::string(" ") + place[1]);
        desk.messageBoxes.clear();
        enterPlace("Makkah", place[0], place[1], place[2]);
        desk.answers = {No};
        create();
        ASSERT_EQ(desk.messageBoxes.size(), 1u);
        EXPECT_EQ(desk.messageBoxes[0].title, "Verify entered information");
    }
}

// A time zone or longitude that puts every event days away from its own day still gives
// a year: each time pinned to the start or the end of the day, in a file the announcer
// reads whole.
TEST_F(Form1Test, EventsDaysAwayAreWrittenPinnedToTheDay) {
    const struct {
        const char* longitude;
        const char* zone;
        const char* placeLine;
        const char* firstDay;
        const char* lastDay;
    } cases[] = {
        {"500", "3", " 21.4225       500           3",
         " 1, Jan 1,#   :01 AM#,#   :01 AM#,#   :01 PM#,#   :01 PM#,#   :01 PM#,#   :01 PM#",
         " 366, Dec 31,#   :01 AM#,#   :01 AM#,#   :01 PM#,#   :01 PM#,#   :01 PM#,#   :01 PM#"},
        {"39.8262", "1e308", " 21.4225       39.8262       1E+308",
         " 1, Jan 1,# 11:59 AM#,# 11:59 AM#,# 11:59 PM#,# 11:59 PM#,# 11:59 PM#,# 11:59 PM#",
         " 366, Dec 31,# 11:59 AM#,# 11:59 AM#,# 11:59 PM#,# 11:59 PM#,# 11:59 PM#,# 11:59 PM#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // Removed so no over-write question comes; the single Yes answers the confirmation.
        QFile::remove(path("AzaanTimes.dat"));
        desk.messageBoxes.clear();
        enterPlace("Makkah", "21.4225", c.longitude, c.zone);
        desk.answers = {Yes};
        create();
        ASSERT_FALSE(desk.messageBoxes.empty());
        EXPECT_EQ(desk.messageBoxes[0].title, "Verify entered information");
        const std::vector<std::string> written = Lines(readFile(path("AzaanTimes.dat")));
        // Line index 12 is day 1 and 12 + 365 = 377 is day 366.
        ASSERT_EQ(written.size(), 385u);
        // The place line shows the zone as "1E+308" where 1e308 was typed.
        EXPECT_EQ(written[4], c.placeLine);
        EXPECT_EQ(written[12], c.firstDay);
        EXPECT_EQ(written[377], c.lastDay);
        engine::TimesFileData read;
        // The pinned year must read back Whole.
        EXPECT_EQ(files::ReadTimesFileAt(path("AzaanTimes.dat").toStdString(), read), engine::ReadOutcome::Whole);
    }
}

TEST_F(Form1Test, ABoxOfBlanksCountsAsFilled) {
    form->Text1[3]->setText("  ");
    desk.answers = {No};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    EXPECT_EQ(desk.messageBoxes[0].title, "Verify entered information");
    // Two blanks pass as filled and the time zone reads as 0.
    EXPECT_EQ(form->TimeZone, 0);
}

TEST_F(Form1Test, TheConfirmationShowsEveryValueInPrintForm) {
    // The city's first letter is raised. A non-negative number is shown with a leading blank and
    // no leading zero ("0.5" as " .5").
    enterPlace("hyderabad, India", "0.5", "78.48", "5.5");
    desk.answers = {No};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    EXPECT_EQ(desk.messageBoxes[0].text,
              "City\t\tHyderabad, India\r"
              "Latitude\t\t .5\r"
              "Longitude\t\t 78.48\r"
              "Timezone\t\tGMT +  5.5 hrs\r"
              "Filename\t\t" +
                  path("AzaanTimes.dat") +
                  "\r"
                  "\r"
                  "Do you want to proceed?");
    EXPECT_EQ(desk.messageBoxes[0].style, 68);
    EXPECT_EQ(desk.messageBoxes[0].title, "Verify entered information");

    // "-12abc" is shown as "-12": only the number at the front of the text is used. A negative
    // zone still follows "GMT + ".
    enterPlace("x", "-12abc", "-.25", "-5");
    create();
    EXPECT_TRUE(
        desk.messageBoxes.back().text.contains("Latitude\t\t-12\rLongitude\t\t-.25\r"
                                               "Timezone\t\tGMT + -5 hrs\r"));
}

TEST_F(Form1Test, NoAtEitherQuestionWritesNothing) {
    // One No at the confirmation writes nothing and leaves the pointer at 0.
    desk.answers = {No};
    create();
    EXPECT_EQ(desk.messageBoxes.size(), 1u);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_EQ(form->MousePointer(), 0);

    writeFile(path("AzaanTimes.dat"), "old times\r\n");
    desk.answers = {Yes, No};
    create();
    // Not cleared, so 3 boxes are the first call's confirmation plus this call's confirmation and
    // over-write question.
    ASSERT_EQ(desk.messageBoxes.size(), 3u);
    EXPECT_EQ(desk.messageBoxes[2].text,
              "The file " + path("AzaanTimes.dat") + " already exists.\r\rDo you want to over-write?");
    EXPECT_EQ(desk.messageBoxes[2].style, 52);
    EXPECT_EQ(desk.messageBoxes[2].title, "Velstra");
    EXPECT_EQ(readFile(path("AzaanTimes.dat")), "old times\r\n");
    EXPECT_EQ(folderEntries(), QStringList{"AzaanTimes.dat"});
    EXPECT_TRUE(desk.commandLines.empty());
    EXPECT_EQ(form->MousePointer(), 0);
}

TEST_F(Form1Test, OverwriteIsAskedOnlyWhenTheFileExistsAndThenReplacesIt) {
    desk.answers = {Yes};
    create();
    // No file existed, so no over-write question comes between the two.
    ASSERT_EQ(desk.messageBoxes.size(), 2u);  // confirmation, completion
    EXPECT_EQ(desk.messageBoxes[1].text.left(17), "Prayer times calc");

    writeFile(path("AzaanTimes.dat"), "old times\r\n");
    desk.messageBoxes.clear();
    desk.answers = {Yes, Yes};
    create();
    // Confirmation, over-write question and completion, in that order.
    ASSERT_EQ(desk.messageBoxes.size(), 3u);
    EXPECT_EQ(desk.messageBoxes[1].title, "Velstra");
    EXPECT_EQ(Lines(readFile(path("AzaanTimes.dat"))).size(), 385u);
    EXPECT_EQ(folderEntries(), QStringList{"AzaanTimes.dat"});
}

// The whole file but its creation line against the file the engine's fixture holds for Abha.
TEST_F(Form1Test, WritesTheTimesFileOfAPlace) {
    // A fixed clock makes the creation line known; it is still left out of the comparison with the
    // fixture below.
    desk.clock = QDateTime(QDate(2026, 12, 8), QTime(23, 50, 11));
    desk.answers = {Yes};
    create();
    const std::vector<std::string> written = Lines(readFile(path("AzaanTimes.dat")));
    ASSERT_EQ(written.size(), 385u);
    EXPECT_EQ(written[0], "Abha");
    EXPECT_EQ(written[4], " 18.233        42.517        3");
    EXPECT_EQ(written[5], "# File created on: 08 Dec 2026   11:50:11 PM");
    EXPECT_EQ(written[6], "# Asr times correspond to  1-shadow-length criteria");
    EXPECT_EQ(written[12].substr(0, 10), " 1, Jan 1,");
    EXPECT_EQ(written[377].substr(0, 14), " 366, Dec 31,#");
    const std::string bytes = readFile(path("AzaanTimes.dat"));
    // Lines would hide a missing final CRLF, so the last two bytes are checked directly.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    const QString fixture = QString(SUITE_TEST_DATA) + "/AzaanTimes_abha.dat";
    ASSERT_TRUE(QFile::exists(fixture));
    const std::vector<std::string> expected = Lines(readFile(fixture));
    ASSERT_EQ(expected.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i)
        if (i != 5) {
            EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
        }
}

TEST_F(Form1Test, TheNameLosesItsCommaAndTheAsrChoiceIsWritten) {
    form->Combo1[0]->setCurrentIndex(76);
    // setCurrentIndex alone does not emit activated, so the signal is sent as a user's choice
    // would send it.
    emit form->Combo1[0]->activated(76);
    // The second option gives the 2-shadow Asr line and AsrFactor 2.
    QTest::mouseClick(form->Option1[1], Qt::LeftButton);
    desk.answers = {Yes};
    create();
    const std::vector<std::string> written = Lines(readFile(path("AzaanTimes.dat")));
    ASSERT_EQ(written.size(), 385u);
    EXPECT_EQ(written[0], "Hyderabad- India");
    EXPECT_EQ(written[4], " 17.38         78.48         5.5");
    EXPECT_EQ(written[6], "# Asr times correspond to  2-shadow-length criteria");
    EXPECT_EQ(form->AsrFactor, 2);
}

// A typed name is shown in the question and the heading as the file will hold it: a line
// break or NUL as a blank. Only its commas stay on screen, as typed.
TEST_F(Form1Test, ANameIsShownAsItWillBeWritten) {
    const struct {
        QString typed;
        const char* shown;
        const char* written;
    } cases[] = {
        {"Newline\nCity", "Newline City", "Newline City"},
        {"two\r\nBreaks\r", "Two  Breaks ", "Two  Breaks "},
        {QString("Nul") + QChar(0) + "Town", "Nul Town", "Nul Town"},
        {"hyderabad, India", "Hyderabad, India", "Hyderabad- India"},
        {QString("Nel") + QChar(0x85) + "Town", "Nel Town", "Nel Town"},
        {QString("line") + QChar(0x2028) + "Sep" + QChar(0x2029) + "Town", "Line Sep Town", "Line Sep Town"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        enterPlace(c.typed, "18.233", "42.517", "3");
        QTest::mouseClick(form->Label2, Qt::LeftButton);  // the heading follows the name
        // The heading shows the name as typed, its first letter not raised.
        const QString heading = QString("Prayer times in ") + c.shown + " on ";
        // Compared without regard to case, since the heading keeps the first letter as typed while
        // the shown form raises it.
        EXPECT_TRUE(form->Label2->text().startsWith(heading, Qt::CaseInsensitive))
            << form->Label2->text().toStdString();
        desk.messageBoxes.clear();
        desk.answers = {Yes, Yes};  // proceed, and over-write the file of the case before
        create();
        ASSERT_FALSE(desk.messageBoxes.empty());
        EXPECT_TRUE(desk.messageBoxes[0].text.startsWith(QString("City\t\t") + c.shown + "\rLatitude\t\t"))
            << desk.messageBoxes[0].text.toStdString();
        const std::string bytes = readFile(path("AzaanTimes.dat"));
        EXPECT_EQ(Lines(bytes)[0], c.written);
        engine::TimesFileData read;
        // Every written name must still give a file the engine reads Whole.
        EXPECT_EQ(engine::ReadTimesFile(bytes, read), engine::ReadOutcome::Whole);
    }
}

TEST_F(Form1Test, TheEndBeepsReportsAndOpensTheFileInTheTextViewer) {
    // A folder name with blanks in it; the expected command line holds the path as it is, blanks
    // included.
    desk.folder = desk.folder + "/with blanks in it";
    ASSERT_TRUE(QDir().mkpath(desk.folder));
    std::vector<int> pointerDuringMessage;
    // Records the pointer while each message box is up, once for the confirmation and once for the
    // completion.
    desk.duringMessageBox = [&](const test_support::MessageBoxCall&) {
        pointerDuringMessage.push_back(form->MousePointer());
    };
    const int beeps = desk.beeps;
    desk.answers = {Yes};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 2u);
    EXPECT_EQ(desk.messageBoxes[1].text, "Prayer times calculated and written to the file\r\rAzaanTimes.dat");
    EXPECT_EQ(desk.messageBoxes[1].style, 0);
    EXPECT_EQ(desk.messageBoxes[1].title, "");
    // The pointer is 0 during the confirmation and 11 while the completion shows, then back to 0
    // after it.
    EXPECT_EQ(pointerDuringMessage, (std::vector<int>{0, 11}));
    EXPECT_EQ(desk.beeps, beeps + 1);
    ASSERT_EQ(desk.commandLines.size(), 1u);
    EXPECT_EQ(desk.commandLines[0].line, "NOTEPAD  " + desk.folder + "/AzaanTimes.dat");
    EXPECT_EQ(desk.commandLines[0].showState, 1);
    EXPECT_EQ(form->MousePointer(), 0);
    // OutputFile holds the written file's path in the form PathBytes gives.
    EXPECT_EQ(form->OutputFile, window_common::PathBytes(desk.folder + "/AzaanTimes.dat"));
}

TEST_F(Form1Test, EnterPressesCreate) {
    desk.answers = {No};
    // Return in a number box acts as create, so the confirmation appears and No ends it.
    QTest::keyClick(form->Text1[2], Qt::Key_Return);
    ASSERT_EQ(desk.messageBoxes.size(), 1u);
    EXPECT_EQ(desk.messageBoxes[0].title, "Verify entered information");
}

}  // namespace
}  // namespace calculator
