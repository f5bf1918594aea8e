/*
 * Tests that AppendToExistingFile adds bytes only to a regular file the user owns, reached through
 * the user's own links, with one name and a size the fits check accepts. Each case rebuilds two
 * folders holding a book, a long file, another user's file and several links, appends "+" through
 * one name, and checks every file afterwards. A final part makes the write stop part way and
 * expects the file restored.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "files/append.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/planted_link.h"
#include "tests/support/temp_folder.h"

namespace files {
namespace {

namespace fs = std::filesystem;

// An append goes only onto the user's own regular file with one name that is
// there and fits, reached through links of the user's own; anything else is left
// as it was for a whole save.
TEST(AppendToExistingFileTest, OnlyAFileThatIsThereAndFitsTakesTheBytes) {
    // Every refusal, whatever its cause, reports NoFileToAppend with an empty message.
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
        // A hard link gives the profile a second name in folder, so that file has two names.
        fs::create_hard_link(elsewhere.file("profile"), folder.file("second name"));
        fs::create_symlink(folder.file("book"), folder.file("own link"));
        // A relative link to the own link, so the chain ends at book.
        fs::create_symlink("own link", folder.file("own link to own link"));
        ASSERT_TRUE(test_support::PlantLink(elsewhere.file("theirs"), folder.file("planted link"))) << c.what;
        ASSERT_TRUE(test_support::PlantLink(elsewhere.file("theirs"), elsewhere.file("their link"))) << c.what;
        // The user's own link whose target is another user's link: the chain crosses a link the
        // user does not own.
        fs::create_symlink(elsewhere.file("their link"), folder.file("own link to theirs"));

        // "long" holds 10 bytes and fails this check, while "kept", with 4, passes.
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
    // Under a 6-byte size limit, the four bytes of "more" cannot all follow the four of "kept".
    test_support::WithFileSizeLimit(6, [&] {
        result = AppendToExistingFile(folder.file("book"), "more", [](std::uintmax_t) { return true; });
        return true;
    });
    EXPECT_EQ(result, (SaveFailure{SaveFailure::Kind::StoppedPartWay, "File too large"}));
    EXPECT_EQ(folder.read("book"), "kept");
}

}  // namespace
}  // namespace files
