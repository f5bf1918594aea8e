// The "File" menu and the window's commands: their order, command lines,
// the width toggle and the About box.
#include "tests/announcer/azaan_fixture.h"

#include "announcer/frm_splash.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

namespace azaan_tests {
namespace {

// Every test here starts from the same state: a times file in the desktop folder, the clock at
// 9:00 and a loaded window. A failed load stops the test in SetUp.
class CommandsTest : public AzaanWindowTest {
protected:
    // The file must be written before load(), because Form_Load reads it. The clock must be set
    // first as well, since start-up shows today's record.
    void SetUp() override {
        WriteTimesFile(desk.folder);
        at(9, 0);
        ASSERT_TRUE(load());
    }
};

// Separators come out as "-", so a whole menu layout can be compared as one list of captions.
QStringList Captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST_F(CommandsTest, FileMenuIsTheMenuBarAndTheTrayPopupInItsOrder) {
    EXPECT_EQ(Captions(w->mnuFile),
              (QStringList{"About ...", "-", "Daily Schedule", "Weekly Schedule", "Fine-tune...", "-", "Folder", "-",
                           "Play Azaan", "-", "Log book", "Help...", "-", "Show window", "Close window", "-", "Exit"}));
    EXPECT_EQ(Captions(w->mnuPlayAzaan), (QStringList{"Fajr Azaan", "Other Azaan", "Stop Azaan"}));
    EXPECT_EQ(w->mnuFile->title(), "File");
    // The menu bar holds exactly one entry, and its menu is the same mnuFile object, not a copy
    // with the same captions.
    ASSERT_EQ(w->menuBar()->actions().size(), 1);
    EXPECT_EQ(w->menuBar()->actions()[0]->menu(), w->mnuFile);
}

// The help text sends users only to items the "File" menu has and to buttons the window has.
TEST_F(CommandsTest, ReadMeNamesOnlyMenuItemsAndButtonsThatExist) {
    // The ReadMe is read from the source tree as UTF-8.
    const QString readMe =
        QString::fromStdString(ReadBytes(QStringLiteral(SUITE_SOURCE_DIR "/announcer/delivered/ReadMe.txt")));
    // An empty read would let both loops below run zero times and pass.
    ASSERT_FALSE(readMe.isEmpty());
    // The "Play Azaan" submenu captions are included because the ReadMe may name them after File
    // >.
    const QStringList items = Captions(w->mnuFile) + Captions(w->mnuPlayAzaan);
    QStringList buttons;
    for (const QPushButton* b : w->findChildren<QPushButton*>()) buttons << b->text();

    int named = 0;
    // Group 1 is the quoted caption, with any whitespace allowed around ">". For example, File >
    // "Log book" captures Log book.
    const QRegularExpression menuItem(QStringLiteral(R"re(File\s+>\s+"([^"]+)")re"));
    for (const auto& m : menuItem.globalMatch(readMe)) {
        EXPECT_TRUE(items.contains(m.captured(1))) << m.captured(1).toStdString();
        ++named;
    }
    // Here, button "Close" would capture Close.
    const QRegularExpression button(QStringLiteral(R"re(button\s+"([^"]+)")re"));
    for (const auto& m : button.globalMatch(readMe)) {
        EXPECT_TRUE(buttons.contains(m.captured(1))) << m.captured(1).toStdString();
        ++named;
    }
    // This keeps the test from passing when a change to the ReadMe's wording means neither pattern
    // matches anything.
    EXPECT_GT(named, 5);
}

// One parameter row: the action to trigger, the exact command line it must start, and the show
// state that must go with it.
struct MenuCommand {
    const char* name;
    // This is a pointer to member, so one test body can trigger any action on whichever window the
    // fixture created.
    QAction* Azaan::*item;
    const char* line;  // after the program folder's place holder "{}"
    int showState;
};

class MenuCommandLine : public CommandsTest, public ::testing::WithParamInterface<MenuCommand> {};

TEST_P(MenuCommandLine, StartsExactlyItsCommandLine) {
    const MenuCommand c = GetParam();
    (w.get()->*c.item)->trigger();
    ASSERT_EQ(desk.commandLines.size(), 1u);
    // The comparison is exact. With the folder /tmp/x, the LogBook row expects "NOTEPAD
    // /tmp/x/azaan.log", keeping both spaces.
    EXPECT_EQ(desk.commandLines[0].line, QString::fromLatin1(c.line).replace("{}", desk.folder));
    EXPECT_EQ(desk.commandLines[0].showState, c.showState);
}

// The name generator gives readable test names ending in /LogBook and /Help.
INSTANTIATE_TEST_SUITE_P(Menu, MenuCommandLine,
                         ::testing::Values(MenuCommand{"LogBook", &Azaan::mnuViewLog, "NOTEPAD  {}/azaan.log", 3},
                                           MenuCommand{"Help", &Azaan::mnuHelp, "notepad {}/ReadMe.txt", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, AnotherCityAsksThenStartsTheCalculatorOrTheTimesFile) {
    const QString question =
        "Do you want to run Velstra program to calculate prayer times ?\r\r"
        "Note: After completing, click on the button '<<' to update the times on the screen.";
    // The answers are consumed in order, one per message box, so the three clicks meet Cancel, Yes
    // and No in turn.
    desk.answers = {desktop::answer::Cancel, desktop::answer::Yes, desktop::answer::No};
    for (int i = 0; i < 3; ++i) QTest::mouseClick(w->Command3, Qt::LeftButton);

    // Each click asks the question, whatever the previous answer was.
    ASSERT_EQ(desk.messageBoxes.size(), 3u);
    EXPECT_EQ(desk.messageBoxes[0].text, question);
    // The style and title are compared exactly as the message box call received them.
    EXPECT_EQ(desk.messageBoxes[0].style, 51);
    EXPECT_EQ(desk.messageBoxes[0].title, "Kelvora");
    // Yes started the calculator and No started the text editor on the times file, in that order.
    ASSERT_EQ(desk.commandLines.size(), 2u);  // Cancel started nothing
    EXPECT_EQ(desk.commandLines[0].line, desk.folder + "/Velstra.exe");
    EXPECT_EQ(desk.commandLines[0].showState, 4);
    EXPECT_EQ(desk.commandLines[1].line, "NOTEPAD  " + desk.folder + "/AzaanTimes.dat");
    EXPECT_EQ(desk.commandLines[1].showState, 4);
}

TEST_F(CommandsTest, FolderOpensTheProgramFolderThroughTheShell) {
    // A failing shell result is set to show that the window stays quiet even then.
    desk.shellOpenResult = desktop::shell::AccessDenied;  // ignored: no message of its own
    w->mnuFolder->trigger();
    ASSERT_EQ(desk.shellOpens.size(), 1u);
    EXPECT_EQ(desk.shellOpens[0].target, desk.folder);
    EXPECT_EQ(desk.shellOpens[0].parameters, QString());
    EXPECT_TRUE(desk.messageBoxes.empty());
}

TEST_F(CommandsTest, WidthToggleTwiceRefreshesTheDayOnce) {
    EXPECT_EQ(w->Command4->text(), "<<");
    // Widths are in twips divided by 15 per pixel, so 6500 / 15 gives 433 pixels.
    EXPECT_EQ(w->width(), 6500 / 15);

    // The file is rewritten with Fajr at 4.50 before narrowing. The label then shows 4:50 AM only
    // if narrowing reads the file again.
    WriteTimesFile(desk.folder, {}, {4.50, 6.29, 12.15, 3.30, 5.45, 7.10});
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->Command4->text(), ">>");
    EXPECT_EQ(w->width(), 3000 / 15);
    EXPECT_EQ(w->Label2->text(), "4:50 AM");  // narrowing read the record again

    // Fajr moves to 4.40, but the label keeps 4:50 AM, which proves that widening does not reread
    // the file.
    WriteTimesFile(desk.folder, {}, {4.40, 6.29, 12.15, 3.30, 5.45, 7.10});
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(w->Command4->text(), "<<");
    EXPECT_EQ(w->width(), 6500 / 15);
    EXPECT_EQ(w->Label2->text(), "4:50 AM");  // widening does not
}

// The toggle changes the width only: the window stays where it stands, where it centred
// itself or where the user moved it, framed or not (under X11 without a window manager no
// frame is reported).
TEST_F(CommandsTest, WidthToggleLeavesTheWindowWhereItStands) {
    for (const bool frameless : {false, true}) {
        SCOPED_TRACE(frameless ? "frameless" : "framed");
        // Each pass replaces the window made in SetUp with a fresh one.
        ASSERT_TRUE(load());
        w->setWindowFlag(Qt::FramelessWindowHint, frameless);
        w->show();
        // Processing events lets the platform apply the show and its geometry before the frame
        // position is read.
        QApplication::processEvents();
        const QPoint centred = w->frameGeometry().topLeft();

        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(w->width(), 3000 / 15);
        EXPECT_EQ(w->frameGeometry().topLeft(), centred);

        // A user move is simulated, so the next toggle must keep (10, 15) rather than centre
        // again.
        w->move(10, 15);
        QApplication::processEvents();
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(w->width(), 6500 / 15);
        EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(10, 15));
    }
}

TEST_F(CommandsTest, AboutBoxIsOneBoxThatClosesItself) {
    w->mnuAbout->trigger();
    // The QPointer turns null once the box is deleted; the checks at the end of each About cycle
    // rely on this.
    QPointer<frmSplash> box = w->Splash();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->windowTitle().isEmpty());
    // On X11 Qt would name an untitled window after the program.
    EXPECT_EQ(desk.namelessWindows, std::vector<QWidget*>{box.data()});
    EXPECT_EQ(box->Label1->text(), "Kelvora");
    EXPECT_TRUE(box->Label1->font().bold());
    EXPECT_TRUE(box->Label1->font().italic());
    EXPECT_DOUBLE_EQ(box->Label1->font().pointSizeF(), 32.25);
    EXPECT_EQ(box->Label2->text(), "First released: 2002");
    // Command1 exists only to take Esc, so it has no visible area.
    EXPECT_TRUE(box->Command1->visibleRegion().isEmpty());  // the hidden Esc button

    w->mnuAbout->trigger();
    // A second trigger while the box is open returns the same box and makes no new one.
    EXPECT_EQ(w->Splash(), box.data());

    // The close timer starts when the box is activated, not when it is created.
    EXPECT_FALSE(box->Timer1.isActive());  // not before it becomes active
    QApplication::processEvents();         // the box becomes the active window
    EXPECT_TRUE(box->Timer1.isActive());
    EXPECT_EQ(box->Timer1.interval(), 3000);
    // The slot is called directly instead of waiting three seconds.
    box->Timer1_Timer();
    // Deletion through deleteLater is posted as DeferredDelete. Sending those events runs it now,
    // without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(box);

    // The next one is made afresh; Esc closes it at once.
    w->mnuAbout->trigger();
    box = w->Splash();
    ASSERT_TRUE(box);
    QTest::keyClick(box.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(box);
    // Closing the About box, by timer or by Esc, leaves the main window running.
    EXPECT_FALSE(w->Ended());
}

}  // namespace
}  // namespace azaan_tests
