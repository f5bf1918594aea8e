// Opening a file the user or another user can touch: a file is opened as it
// stands, never cut short and never made, whatever flags a caller passes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/file_bytes.h"
#include "files/regular_file.h"
#include "tests/support/fifo.h"
#include "tests/support/file_size_limit.h"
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

// An append goes only onto the user's own regular file with one name that is
// there and fits, reached through links of the user's own; anything else is left
// as it was for a whole save.
TEST(AppendToExistingFileTest, OnlyAFileThatIsThereAndFitsTakesTheBytes) {
    const SaveFailure noFile{SaveFailure::Kind::NoFileToAppend, ""};
    struct Case {
        const char* what;
        const char* name;
        SaveResult result;
        const char* book;  // the book's bytes afterwards
    } cases[] = {
        {"a file that fits", "book", SaveResult::Saved(), "kept+"},
        {"the user's own link", "own link", SaveResult::Saved(), "kept+"},
        {"the user's own links in a row", "own link to own link", SaveResult::Saved(), "kept+"},
        {"a missing file", "missing", noFile, "kept"},
        {"a link another user planted", "planted link", noFile, "kept"},
        {"a file too long", "long", noFile, "kept"},
        {"a second name of another file of the user's", "second name", noFile, "kept"},
        {"another user's file", "their file", noFile, "kept"},
        {"the user's own link to another user's link", "own link to theirs", noFile, "kept"},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder, elsewhere;
        folder.write("book", "kept");
        folder.write("long", "0123456789");
        folder.write("their file", "their");
        ASSERT_EQ(::chown(folder.file("their file").c_str(), test_support::AnotherUser, test_support::AnotherUser), 0);
        elsewhere.write("theirs", "theirs");
        elsewhere.write("profile", "profile");
        fs::create_hard_link(elsewhere.file("profile"), folder.file("second name"));
        fs::create_symlink(folder.file("book"), folder.file("own link"));
        fs::create_symlink("own link", folder.file("own link to own link"));
        ASSERT_TRUE(test_support::PlantLink(elsewhere.file("theirs"), folder.file("planted link"))) << c.what;
        ASSERT_TRUE(test_support::PlantLink(elsewhere.file("theirs"), elsewhere.file("their link"))) << c.what;
        fs::create_symlink(elsewhere.file("their link"), folder.file("own link to theirs"));

        const auto fits = [](std::uintmax_t size) { return size < 10; };
        EXPECT_EQ(AppendToExistingFile(folder.file(c.name), "+", fits), c.result) << c.what;
        EXPECT_EQ(folder.read("book"), c.book) << c.what;
        EXPECT_EQ(folder.read("long"), "0123456789") << c.what;
        EXPECT_EQ(folder.read("their file"), "their") << c.what;
        EXPECT_EQ(elsewhere.read("theirs"), "theirs") << c.what;
        EXPECT_EQ(elsewhere.read("profile"), "profile") << c.what;
        EXPECT_FALSE(fs::exists(folder.file("missing"))) << c.what;
    }

    // A full disk part way through: the part that got in goes again.
    test_support::TempFolder folder;
    folder.write("book", "kept");
    SaveResult result = SaveResult::Saved();
    test_support::WithFileSizeLimit(6, [&] {
        result = AppendToExistingFile(folder.file("book"), "more", [](std::uintmax_t) { return true; });
        return true;
    });
    EXPECT_EQ(result, (SaveFailure{SaveFailure::Kind::StoppedPartWay, "File too large"}));
    EXPECT_EQ(folder.read("book"), "kept");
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
    testing_support::FifoWithWriter fifo(folder.file("other.mp3"));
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
    testing_support::FifoWithWriter fifo(folder.file("fifo"));  // a wrong wait gets through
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

}  // namespace
}  // namespace files
