#include "tests/calculator/form1_fixture.h"
#include "tests/support/fifo.h"
#include "tests/support/file_size_limit.h"

#include <algorithm>

namespace calculator {
namespace {

using desktop::answer::Yes;

// The bytes of Abha's times file made on the day the window opens.
constexpr rlim_t WholeFile = 32046;

class Form1FaultTest : public Form1Test {
protected:
    const std::string oldTimes = "Old place\r\nits old times\r\n";

    void expectNoOverwriteQuestion() {
        for (const auto& box : desk.messageBoxes) EXPECT_NE(box.title, "Velstra");
    }
    void expectWriteFailure(const QString& file, const QString& reason) {
        ASSERT_FALSE(desk.messageBoxes.empty());
        const auto& report = desk.messageBoxes.back();
        EXPECT_EQ(report.text, "The file " + file + " could not be written.\r\r" + reason);
        EXPECT_EQ(report.style, 16);
        EXPECT_EQ(report.title, "");
        EXPECT_EQ(form->MousePointer(), 0);
        EXPECT_TRUE(desk.commandLines.empty());
    }
};

TEST_F(Form1FaultTest, AFolderWhereTheFileShouldBeIsReportedNotAskedAbout) {
    ASSERT_TRUE(QDir(desk.folder).mkdir("AzaanTimes.dat"));
    desk.answers = {Yes, Yes};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 2u);
    expectWriteFailure(path("AzaanTimes.dat"), "A folder of that name stands where the file should be.");
    expectNoOverwriteQuestion();
    EXPECT_TRUE(QFileInfo(path("AzaanTimes.dat")).isDir());
    EXPECT_EQ(folderEntries(), QStringList{"AzaanTimes.dat"});
}

TEST_F(Form1FaultTest, AFifoWhereTheFileShouldBeIsReportedNotWrittenInto) {
    test_support::FifoWithReader fifo(path("AzaanTimes.dat").toStdString());
    ASSERT_TRUE(fifo.made());
    desk.answers = {Yes, Yes};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 2u);
    expectWriteFailure(path("AzaanTimes.dat"),
                       "Something other than a file (a FIFO or a device) stands where the file should be.");
    expectNoOverwriteQuestion();
    EXPECT_TRUE(fifo.stillThere());
    EXPECT_TRUE(folderEntries().isEmpty());  // no regular file appeared beside it
}

TEST_F(Form1FaultTest, AnEmptyFileBoxIsReportedNotAskedAbout) {
    writeFile(path("other.dat"), oldTimes);
    form->Text1[4]->clear();
    desk.answers = {Yes, Yes};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 2u);
    expectWriteFailure(desk.folder + "/", "The output file box holds no file name.");
    expectNoOverwriteQuestion();
    EXPECT_EQ(folderEntries(), QStringList{"other.dat"});
}

TEST_F(Form1FaultTest, AMissingFolderIsReportedWithTheReason) {
    form->Text1[4]->setText("nosuch/AzaanTimes.dat");
    desk.answers = {Yes};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 2u);
    ASSERT_TRUE(desk.messageBoxes[1].text.startsWith("The file " + path("nosuch/AzaanTimes.dat") +
                                                     " could not be written.\r\r"));
    EXPECT_TRUE(desk.messageBoxes[1].text.contains("No such file or directory"))
        << desk.messageBoxes[1].text.toStdString();
    EXPECT_EQ(desk.messageBoxes[1].style, 16);
    EXPECT_EQ(form->MousePointer(), 0);
    EXPECT_TRUE(desk.commandLines.empty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(Form1FaultTest, AReadOnlyTimesFileIsReportedAndKept) {
    writeFile(path("AzaanTimes.dat"), oldTimes);
    QFile::setPermissions(path("AzaanTimes.dat"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    desk.answers = {Yes, Yes};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 3u);  // confirmation, overwrite, the report
    expectWriteFailure(path("AzaanTimes.dat"), "Permission denied");
    EXPECT_EQ(readFile(path("AzaanTimes.dat")), oldTimes);
    EXPECT_EQ(folderEntries(), QStringList{"AzaanTimes.dat"});
}

// The overwrite question is about the file that is written, wherever the box points.
TEST_F(Form1FaultTest, TheOverwriteQuestionAsksAboutTheFileInItsOwnFolder) {
    ASSERT_TRUE(QDir(desk.folder).mkdir("sub"));
    writeFile(path("AzaanTimes.dat"), oldTimes);  // beside the program, not the one written
    form->Text1[4]->setText("sub/AzaanTimes.dat");
    desk.answers = {Yes};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 2u);  // confirmation and completion only
    EXPECT_EQ(readFile(path("AzaanTimes.dat")), oldTimes);
    EXPECT_FALSE(readFile(path("sub/AzaanTimes.dat")).empty());

    desk.messageBoxes.clear();
    desk.answers = {Yes, desktop::answer::No};
    create();
    ASSERT_EQ(desk.messageBoxes.size(), 2u);
    EXPECT_EQ(desk.messageBoxes[1].text,
              "The file " + path("sub/AzaanTimes.dat") + " already exists.\r\rDo you want to over-write?");
}

// A full disk keeps the old file whole and says why. The year goes to the disk in one
// piece at the end, so a full disk refuses it with the system's reason; only a city
// name too long to wait for the rest fills the disk part way, said in the calculator's words.
TEST_F(Form1FaultTest, AFullDiskKeepsTheOldFileWhole) {
    const QString longCity(30000, QChar(0x20AC));  // three bytes each
    const QString partWay = "Writing to the disk failed part way (the disk may be full).";
    const struct {
        QString city;  // empty: the place the window starts with
        rlim_t room;
        QString reason;
    } disks[] = {
        {"", 0, "File too large"}, {"", 5000, "File too large"}, {"", WholeFile - 1, "File too large"},
        {longCity, 0, partWay},    {longCity, 70000, partWay},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.room);
        open();
        if (!disk.city.isEmpty()) form->Combo1[0]->setEditText(disk.city);
        writeFile(path("AzaanTimes.dat"), oldTimes);
        const int beeps = desk.beeps;
        desk.messageBoxes.clear();
        desk.answers = {Yes, Yes};
        test_support::WithFileSizeLimit(disk.room, [&] {
            create();
            return true;
        });
        ASSERT_EQ(desk.messageBoxes.size(), 3u);
        expectWriteFailure(path("AzaanTimes.dat"), disk.reason);
        EXPECT_EQ(desk.beeps, beeps);
        EXPECT_EQ(readFile(path("AzaanTimes.dat")), oldTimes);
        EXPECT_EQ(folderEntries(), QStringList{"AzaanTimes.dat"});  // no temporary file left
    }
}

TEST_F(Form1FaultTest, ADiskWithRoomForTheWholeFileTakesIt) {
    desk.answers = {Yes};
    test_support::WithFileSizeLimit(WholeFile, [&] {
        create();
        return true;
    });
    ASSERT_EQ(desk.messageBoxes.size(), 2u);
    EXPECT_EQ(desk.commandLines.size(), 1u);
    const std::string written = readFile(path("AzaanTimes.dat"));
    EXPECT_EQ(written.size(), WholeFile);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 385);
}

}  // namespace
}  // namespace calculator
