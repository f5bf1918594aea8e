// The settings file, the log book and today's record when the name holds a FIFO,
// a device or a huge file: never waited on, never written into, never read whole.
#include "announcer/core/log_book.h"
#include "announcer/core/settings_file.h"
#include "announcer/core/today_record.h"
#include "engine/times_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/fifo.h"
#include "tests/support/made_device.h"
#include "tests/support/planted_link.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

namespace announcer {
namespace {

namespace fs = std::filesystem;

// Three value lines, each a blank-wrapped value ending in CRLF. The size checks pad this text, so
// its own length counts toward SettingsFileByteLimit.
const std::string ValidSettings = " 1 \r\n 1 \r\n 2 \r\n";

TEST(HostileFilesTest, SettingsFromAFifoADeviceOrTooLongAreNotRead) {
    test_support::TempFolder folder;
    const std::string path = folder.file(SettingsFileName);
    {
        // The FIFO has a writer holding its other end, so a reader that waited for the end of
        // input would wait as long as the writer lives. The read must come back with fileRead
        // false instead. The inner scope ends the writer before the FIFO's name is removed.
        test_support::FifoWithWriter writer(path);
        ASSERT_TRUE(writer.made());
        EXPECT_FALSE(ReadSettingsFile(folder.str()).fileRead);
    }
    fs::remove(path);
    ASSERT_TRUE(test_support::MakeDevice(folder.file("device")));
    // A link stands at the settings name and leads to a device, so the check has to look at what
    // the link leads to, not at the link itself.
    fs::create_symlink(folder.file("device"), path);
    EXPECT_FALSE(ReadSettingsFile(folder.str()).fileRead);

    fs::remove(path);
    // The limit is inclusive. Padding to exactly SettingsFileByteLimit bytes is still read. The
    // next write adds SettingsFileByteLimit blanks, giving SettingsFileByteLimit +
    // ValidSettings.size() bytes, which is refused.
    folder.write(SettingsFileName, ValidSettings + std::string(SettingsFileByteLimit - ValidSettings.size(), ' '));
    EXPECT_TRUE(ReadSettingsFile(folder.str()).fileRead);
    folder.write(SettingsFileName, ValidSettings + std::string(SettingsFileByteLimit, ' '));
    EXPECT_FALSE(ReadSettingsFile(folder.str()).fileRead);
}

TEST(HostileFilesTest, TodaysRecordFromAFifoIsMissing) {
    test_support::TempFolder folder;
    const std::string path = folder.file(engine::TimesFileName);
    test_support::FifoWithWriter writer(path);
    ASSERT_TRUE(writer.made());
    TodayRecord record;
    // A FIFO at the times file's name counts as no file at all (Missing), not as a damaged one.
    EXPECT_EQ(ReadTodayRecordAt(path, 1, record), engine::ReadOutcome::Missing);
}

TEST(HostileFilesTest, TodaysRecordFromAHugeFileIsDamaged) {
    test_support::TempFolder folder;
    const std::string path = folder.file(engine::TimesFileName);
    fs::copy_file(SUITE_TEST_DATA "/AzaanTimes_abha.dat", path);
    // The real file's content stays in front, so only its size, one byte past TimesFileByteLimit,
    // makes it Damaged. A regular file that is too large is Damaged, where a FIFO is Missing.
    fs::resize_file(path, engine::TimesFileByteLimit + 1);
    TodayRecord record;
    EXPECT_EQ(ReadTodayRecordAt(path, 1, record), engine::ReadOutcome::Damaged);
}

TEST(HostileFilesTest, SettingsAreNeverWrittenIntoAFifoOrADevice) {
    test_support::TempFolder folder;
    const std::string path = folder.file(SettingsFileName);
    {
        // A reader holds the far end, so an open for writing would not block and anything written
        // would be taken. stillThere checks afterwards that the FIFO still stands at the name.
        test_support::FifoWithReader fifo(path);
        ASSERT_TRUE(fifo.made());
        EXPECT_FALSE(WriteSettingsFile(folder.str(), {"1", true, 0}));
        EXPECT_TRUE(fifo.stillThere());
    }
    fs::remove(path);
    ASSERT_TRUE(test_support::MakeDevice(folder.file("device")));
    fs::create_symlink(folder.file("device"), path);
    EXPECT_FALSE(WriteSettingsFile(folder.str(), {"1", true, 0}));
    // A refused write leaves the link where it is rather than replacing it, unlike another user's
    // link in the test further on. The device it leads to stays a device.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(test_support::IsStillADevice(folder.file("device")));
}

TEST(HostileFilesTest, TheLogBookIsNeverWrittenIntoAFifoOrADevice) {
    test_support::TempFolder folder;
    const std::string path = folder.file(LogBookName);
    const CivilDate today{2026, 12, 10};
    {
        test_support::FifoWithReader fifo(path);
        ASSERT_TRUE(fifo.made());
        // The third argument is the time of day in seconds, so 3600 stands for one hour past
        // midnight.
        EXPECT_FALSE(AppendToLogBook(folder.str(), today, 3600, "line"));
        EXPECT_TRUE(fifo.stillThere());
    }
    fs::remove(path);
    ASSERT_TRUE(test_support::MakeDevice(folder.file("device")));
    fs::create_symlink(folder.file("device"), path);
    EXPECT_FALSE(AppendToLogBook(folder.str(), today, 3600, "line"));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(test_support::IsStillADevice(folder.file("device")));
}

// Another user's link in the program folder is replaced by a file of our own;
// whatever it leads to stays exactly as it was.
TEST(HostileFilesTest, TheTickNeverWritesThroughALinkAnotherUserPlanted) {
    const CivilDate today{2026, 12, 10};
    // Every newly begun book starts with the two LogHeader lines, each ended with CRLF. So a new
    // book holding one line is header + "line\r\n".
    const std::string header = LogHeader(today, 3600)[0] + "\r\n" + LogHeader(today, 3600)[1] + "\r\n";
    struct Case {
        const char* what;
        const char* name;
        std::string victimBytes;  // empty: the link leads nowhere
        // The call under test, given the program folder; it must report success even though a link
        // stood at the name.
        std::function<bool(const std::string& folder)> write;
        // The exact bytes the name must hold afterwards, as a regular file of its own.
        std::string written;
    } cases[] = {
        {"settings", SettingsFileName, "victim's text\n",
         [](const std::string& f) {
             // In the "same lines" case the victim already holds exactly these bytes. A writer
             // that skipped an unchanged file would leave the link in place, and the regular-file
             // check would fail.
             return WriteSettingsFile(f, {"1", true, 0});
         },
         " 1 \r\n 0 \r\n 2 \r\n"},
        {"settings, the same lines", SettingsFileName, " 1 \r\n 0 \r\n 2 \r\n",
         [](const std::string& f) {
             return WriteSettingsFile(f, {"1", true, 0});
         },
         " 1 \r\n 0 \r\n 2 \r\n"},
        {"settings, dangling", SettingsFileName, "",
         [](const std::string& f) {
             return WriteSettingsFile(f, {"1", true, 0});
         },
         " 1 \r\n 0 \r\n 2 \r\n"},
        {"log append", LogBookName, "victim's log\r\n",
         [&](const std::string& f) { return AppendToLogBook(f, today, 3600, "line"); }, header + "line\r\n"},
        {"log re-created", LogBookName, std::string(LogBookLimit + 1, 'v'),
         [&](const std::string& f) { return AppendToLogBook(f, today, 3600, "line"); }, header + "line\r\n"},
        {"log, dangling", LogBookName, "",
         [&](const std::string& f) { return AppendToLogBook(f, today, 3600, "line"); }, header + "line\r\n"},
    };
    for (const Case& c : cases) {
        // Fresh folders for each case, so no file or link from an earlier case lingers at the
        // name.
        test_support::TempFolder program, elsewhere;
        const std::string victim = elsewhere.file("victim");
        // In the dangling cases no victim is made and the link leads to a name that does not
        // exist. The exists check then shows the write did not create the victim through the link.
        if (!c.victimBytes.empty()) elsewhere.write("victim", c.victimBytes);
        // ASSERT inside the loop ends the whole test at the first case whose link cannot be
        // planted.
        ASSERT_TRUE(test_support::PlantLink(victim, program.file(c.name))) << c.what;

        EXPECT_TRUE(c.write(program.str())) << c.what;
        EXPECT_EQ(fs::exists(victim), !c.victimBytes.empty()) << c.what;
        if (!c.victimBytes.empty()) {
            EXPECT_EQ(elsewhere.read("victim"), c.victimBytes) << c.what;
        }
        // symlink_status does not follow the link, so this shows the name itself now holds a
        // regular file. The "log re-created" case, whose victim is past LogBookLimit, must also
        // give just header and line, with none of the victim's bytes.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(program.file(c.name)))) << c.what;
        EXPECT_EQ(program.read(c.name), c.written) << c.what;
    }
}

// Only the user's own book with one name, reached through the user's own links,
// takes a line. Whatever else stands at the name is replaced by a new book, and
// the file it led to keeps every byte (were it a shell's start-up file, a city
// name made for it would otherwise run as a command).
TEST(HostileFilesTest, OnlyTheUsersOwnBookWithOneNameTakesALine) {
    const CivilDate today{2026, 12, 10};
    const std::string header = LogHeader(today, 3600)[0] + "\r\n" + LogHeader(today, 3600)[1] + "\r\n";
    const std::string profile = "PATH=/usr/bin\n";
    struct Case {
        const char* what;
        // Sets up what stands at the book's name, using elsewhere for any file it leads to.
        std::function<void(const std::string& book, const test_support::TempFolder& elsewhere)> make;
    } cases[] = {
        {"a second name of another file of the user's",
         [&](const std::string& book, auto& elsewhere) {
             elsewhere.write("profile", profile);
             // The book's name and the profile become two names of one file, so appending through
             // the name would write into the profile.
             fs::create_hard_link(elsewhere.file("profile"), book);
         }},
        {"another user's file",
         [&](const std::string& book, auto&) {
             test_support::TempFolder::Write(book, profile);
             // The ASSERT stops the test where chown to AnotherUser is refused.
             ASSERT_EQ(::chown(book.c_str(), test_support::AnotherUser, test_support::AnotherUser), 0);
         }},
        {"the user's own link to another user's link",
         [&](const std::string& book, auto& elsewhere) {
             elsewhere.write("profile", profile);
             ASSERT_TRUE(test_support::PlantLink(elsewhere.file("profile"), elsewhere.file("their link")));
             // The first link is the user's own, but the chain passes through another user's link,
             // so it must not be followed either.
             fs::create_symlink(elsewhere.file("their link"), book);
         }},
    };
    for (const Case& c : cases) {
        test_support::TempFolder program, elsewhere;
        const std::string book = program.file(LogBookName);
        c.make(book, elsewhere);
        // Opened before the append, this descriptor keeps reaching the original file even after
        // the name is replaced. pread from offset 0 then shows what that file holds.
        const int led = ::open(book.c_str(), O_RDONLY | O_CLOEXEC);  // the file the name leads to
        ASSERT_GE(led, 0) << c.what;

        EXPECT_TRUE(AppendToLogBook(program.str(), today, 3600, "line")) << c.what;
        // 64 bytes is more than the 14 of profile, so any byte added after it would show in the
        // comparison.
        char bytes[64] = {};
        const ssize_t n = ::pread(led, bytes, sizeof bytes, 0);
        ::close(led);
        // A failed pread gives a negative n, taken as an empty string, so the comparison fails
        // rather than building a string of negative length.
        EXPECT_EQ(std::string(bytes, n > 0 ? static_cast<std::size_t>(n) : 0), profile) << c.what;
        EXPECT_EQ(program.read(LogBookName), header + "line\r\n") << c.what;
    }
}

// Another user who can write into the program folder takes the log book away
// and plants links in its place while lines are appended. Whatever the name
// holds when a line comes, every book that ever stood there begins with its
// header, and the planted link's target keeps its bytes.
TEST(HostileFilesTest, TheLogBookKeepsItsHeaderWhileOthersTakeItOrSwapInALink) {
    test_support::TempFolder program, elsewhere;
    elsewhere.write("victim", "victim's log\r\n");
    // taken is where the other thread moves each book it takes. staging is where it builds a link
    // before renaming it over the book, so the link appears at the name in one step.
    const std::string book = program.file(LogBookName), taken = program.file("taken"),
                      staging = program.file("staging");
    const CivilDate today{2026, 12, 10};
    const std::string header = LogHeader(today, 3600)[0] + "\r\n" + LogHeader(today, 3600)[1] + "\r\n";

    // done stops the other thread. sawHeadless stops the appending loop as soon as a headless book
    // is found.
    std::atomic<bool> done{false}, sawHeadless{false};
    std::string headless;  // the first book seen without its header, read after the join
    std::thread other([&] {
        // Three turns in every four take the book away; every fourth plants a link at the name.
        for (unsigned i = 0; !done; ++i) {
            if (i % 4 == 3) {
                // Neither result is checked: the name may hold a book, a link or nothing at any
                // moment, and a failed step just leaves it so.
                test_support::PlantLink(elsewhere.file("victim"), staging);
                std::rename(staging.c_str(), book.c_str());
            } else if (std::rename(book.c_str(), taken.c_str()) == 0 &&
                       fs::is_regular_file(fs::symlink_status(taken))) {
                // Only a regular file moved to taken is read. A planted link that was moved is
                // skipped, so the victim is never read as a book.
                const std::string bytes = program.read("taken");
                // rfind(header, 0) is 0 only when the bytes begin with the header. An empty book
                // passes; only a non-empty one without the header counts.
                if (!bytes.empty() && bytes.rfind(header, 0) != 0) {
                    // headless is written only here and read only after the join, which orders the
                    // two accesses. sawHeadless is atomic because the main loop reads it while
                    // this thread runs.
                    headless = bytes;
                    sawHeadless = true;
                    return;
                }
            }
        }
    });
    int lines = 0;
    // At most 5000 appends. The result of each append is not checked, only what ends up at the
    // name.
    for (; lines < 5000 && !sawHeadless; ++lines) AppendToLogBook(program.str(), today, 3600, "line");
    done = true;
    other.join();
    EXPECT_EQ(headless, "") << "after " << lines << " lines";
    // At the end the name may hold a link, nothing or a book; only a regular file's beginning is
    // checked.
    if (fs::is_regular_file(fs::symlink_status(book))) {
        EXPECT_EQ(program.read(LogBookName).rfind(header, 0), 0u);
    }
    EXPECT_EQ(elsewhere.read("victim"), "victim's log\r\n");
}

// A link of the user's own is where the user keeps the file: written through.
TEST(HostileFilesTest, TheUsersOwnLinkIsStillFollowed) {
    // These links are made by the test's own user, so they count as the user's own and are
    // followed.
    test_support::TempFolder program, elsewhere;
    elsewhere.write("settings", "old");
    elsewhere.write("log", "kept\r\n");
    fs::create_symlink(elsewhere.file("settings"), program.file(SettingsFileName));
    fs::create_symlink(elsewhere.file("log"), program.file(LogBookName));

    EXPECT_TRUE(WriteSettingsFile(program.str(), {"1", true, 0}));
    // The linked log is not empty and is small, so the line is added after "kept\r\n" with no
    // header.
    EXPECT_TRUE(AppendToLogBook(program.str(), {2026, 12, 10}, 3600, "line"));
    // The settings target is rewritten whole: "old" gives way to the three value lines.
    EXPECT_EQ(elsewhere.read("settings"), " 1 \r\n 0 \r\n 2 \r\n");
    EXPECT_EQ(elsewhere.read("log"), "kept\r\nline\r\n");
    EXPECT_TRUE(fs::is_symlink(program.file(SettingsFileName)));
    // Writing through leaves both names as links, where another user's link is replaced.
    EXPECT_TRUE(fs::is_symlink(program.file(LogBookName)));
}

}  // namespace
}  // namespace announcer
