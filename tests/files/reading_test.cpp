// Opening a file the user or another user can touch: a file is opened as it
// stands, never cut short and never made, whatever flags a caller passes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <fstream>

#include "files/reading.h"
#include "tests/support/fifo.h"
#include "tests/support/made_device.h"
#include "tests/support/planted_link.h"
#include "tests/support/temp_folder.h"

namespace files {
namespace {

namespace fs = std::filesystem;

TEST(OpenRegularFileTest, NeverCutsNorMakesAFile) {
    struct Case {
        const char* what;
        const char* name;  // the file under test, folder/name
        int flags;
        bool opens;
    } cases[] = {
        {"reading a file", "book", O_RDONLY, true},
        {"appending to a file", "book", O_WRONLY | O_APPEND, false},
        {"writing through the user's own link", "own link", O_RDWR, false},
        {"cutting a file", "book", O_WRONLY | O_TRUNC, false},
        {"cutting through the user's own link", "own link", O_WRONLY | O_TRUNC, false},
        {"making a missing file", "missing", O_WRONLY | O_CREAT, false},
        {"making a file where a planted link leads", "planted link", O_WRONLY | O_CREAT | O_APPEND, false},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder, elsewhere;
        folder.write("book", "kept");
        fs::create_symlink(folder.file("book"), folder.file("own link"));
        ASSERT_TRUE(test_support::PlantLink(elsewhere.file("made"), folder.file("planted link"))) << c.what;

        const int fd = OpenRegularFile(folder.file(c.name), c.flags);
        EXPECT_EQ(fd >= 0, c.opens) << c.what;
        if (fd >= 0) ::close(fd);
        EXPECT_EQ(folder.read("book"), "kept") << c.what;
        EXPECT_FALSE(fs::exists(folder.file("missing"))) << c.what;
        EXPECT_FALSE(fs::exists(elsewhere.file("made"))) << c.what;
    }
}

// What may be handed to a reader that opens by name (the media player): never a name whose opening waits.
TEST(ReadableRegularFileOrNothingTest, OnlyARegularFileOrNothingAtAllPasses) {
    struct Case {
        const char* what;
        std::function<void(const test_support::TempFolder&, const std::string&)> make;
        bool passes;
    };
    const Case cases[] = {
        {"the recording", [](auto& f, auto&) { f.write("fajr.mp3", "ID3"); }, true},
        {"nothing there", [](auto&, auto&) {}, true},
        {"the user's own link to it",
         [](auto& f, auto& p) {
             f.write("real.mp3", "ID3");
             fs::create_symlink(f.file("real.mp3"), p);
         },
         true},
        {"a folder", [](auto&, auto& p) { fs::create_directory(p); }, false},
        {"a device", [](auto&, auto& p) { fs::create_symlink("/dev/zero", p); }, false},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder;
        const std::string path = folder.file("fajr.mp3");
        c.make(folder, path);
        EXPECT_EQ(IsReadableRegularFileOrNothing(path), c.passes) << c.what;
    }

    // A FIFO: the writer behind it lets a wrong open through, so the test fails instead of hanging.
    test_support::TempFolder folder;
    test_support::FifoWithWriter fifo(folder.file("other.mp3"));
    ASSERT_TRUE(fifo.made());
    EXPECT_FALSE(IsReadableRegularFileOrNothing(folder.file("other.mp3")));
}

// The system's own count of the times anybody opened a file: a FIFO's writer,
// a tape's rewind or a line's hang-up acts on any opening, however short.
class OpeningCount {
public:
    explicit OpeningCount(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0 && ::inotify_add_watch(fd_, path.c_str(), IN_OPEN) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~OpeningCount() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpeningCount(const OpeningCount&) = delete;
    OpeningCount& operator=(const OpeningCount&) = delete;
    bool watching() const { return fd_ >= 0; }
    // Openings since the last call (openings in a row may be told as one).
    int count() {
        int openings = 0;
        alignas(inotify_event) char buf[4096];
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buf + at);
                if (event->mask & IN_OPEN) ++openings;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return openings;
    }

private:
    int fd_;
};

// A FIFO or device is refused from a look at it: it is never opened, not even
// without waiting, by a reader or by the question whether it may be read.
TEST(ReadingTest, AFifoOrADeviceIsNeverOpened) {
    test_support::TempFolder folder;
    test_support::FifoWithWriter fifo(folder.file("fifo"));  // a wrong wait gets through
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(test_support::MakeDevice(folder.file("device")));
    fs::create_symlink(folder.file("device"), folder.file("link to device"));
    for (const char* name : {"fifo", "device", "link to device"}) {
        OpeningCount openings(folder.file(name));
        ASSERT_TRUE(openings.watching()) << name;
        EXPECT_EQ(ReadFileBytes(folder.file(name), 100).outcome, engine::ReadOutcome::Missing) << name;
        EXPECT_FALSE(IsReadableRegularFileOrNothing(folder.file(name))) << name;
        EXPECT_EQ(openings.count(), 0) << name;
    }
}

namespace fs = std::filesystem;

class HostileReadTest : public ::testing::Test {
protected:
    static void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

    test_support::TempFolder temp;
    const fs::path folder = temp.path();
};

TEST_F(HostileReadTest, OnlyARegularFileWithinTheLimitIsRead) {
    Write(folder / "plain", "abc");
    fs::create_symlink(folder / "plain", folder / "link");
    fs::create_symlink("/dev/zero", folder / "zero");
    struct Case {
        fs::path path;
        std::size_t limit;
        engine::ReadOutcome outcome;
        std::string bytes;
    } cases[] = {
        {folder / "plain", 3, engine::ReadOutcome::Whole, "abc"},
        {folder / "plain", 2, engine::ReadOutcome::Damaged, ""},
        {folder / "link", 3, engine::ReadOutcome::Whole, "abc"},  // the user's own link is followed
        {folder / "zero", 1 << 20, engine::ReadOutcome::Missing, ""},
        {"/dev/null", 3, engine::ReadOutcome::Missing, ""},
        {folder, 3, engine::ReadOutcome::Missing, ""},
        {folder / "missing", 3, engine::ReadOutcome::Missing, ""},
        // A regular file of size 0 whose first read fails (EIO): no empty file.
        {"/proc/self/mem", 1 << 20, engine::ReadOutcome::Missing, ""},
    };
    for (const Case& c : cases) {
        const FileBytes read = ReadFileBytes(c.path.string(), c.limit);
        EXPECT_EQ(read.outcome, c.outcome) << c.path << " limit " << c.limit;
        EXPECT_EQ(read.bytes, c.bytes) << c.path;
    }
}

// The times file read from its path: only a regular file within the reader's limit gives a year.
namespace fs = std::filesystem;
using engine::ReadOutcome;
using engine::TimesFileByteLimit;
using engine::TimesFileData;

class TimesFileAtTest : public ::testing::Test {
protected:
    test_support::TempFolder temp;
    const fs::path folder = temp.path();
};

TEST_F(TimesFileAtTest, TimesFileAsFifoOrDeviceIsMissingAtOnce) {
    const fs::path fifo = folder / "AzaanTimes.dat";
    test_support::FifoWithWriter writer(fifo.string());
    ASSERT_TRUE(writer.made());
    TimesFileData data;
    EXPECT_EQ(ReadTimesFileAt(fifo.string(), data), ReadOutcome::Missing);

    fs::create_symlink("/dev/null", folder / "null.dat");
    EXPECT_EQ(ReadTimesFileAt((folder / "null.dat").string(), data), ReadOutcome::Missing);
}

TEST_F(TimesFileAtTest, TimesFileLongerThanItsLimitIsDamaged) {
    const fs::path path = folder / "AzaanTimes.dat";
    const fs::path abha = SUITE_TEST_DATA "/AzaanTimes_abha.dat";
    const std::size_t size = fs::file_size(abha);
    // Nothing after the last record is read, so only the length makes the difference.
    fs::copy_file(abha, path);
    fs::resize_file(path, TimesFileByteLimit);
    TimesFileData data;
    EXPECT_EQ(ReadTimesFileAt(path.string(), data), ReadOutcome::Whole);
    fs::resize_file(path, TimesFileByteLimit + 1);
    EXPECT_EQ(ReadTimesFileAt(path.string(), data), ReadOutcome::Damaged);
    EXPECT_LT(size, TimesFileByteLimit / 16);  // far above any real file
}

TEST_F(TimesFileAtTest, TimesFileIsReadWholeFromItsPath) {
    TimesFileData data;
    EXPECT_EQ(ReadTimesFileAt("/nonexistent/folder/AzaanTimes.dat", data), ReadOutcome::Missing);
    EXPECT_EQ(ReadTimesFileAt("/", data), ReadOutcome::Missing);
    EXPECT_EQ(ReadTimesFileAt(SUITE_TEST_DATA "/AzaanTimes_abha.dat", data), ReadOutcome::Whole);
}

}  // namespace
}  // namespace files
