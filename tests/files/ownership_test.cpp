// Whose a link is, read from one look that follows no link.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/ownership.h"
#include "tests/support/planted_link.h"
#include "tests/support/temp_folder.h"

namespace files {
namespace {

namespace fs = std::filesystem;

TEST(LinkRuleTest, WhoseAnEntryIs) {
    test_support::TempFolder folder;
    folder.write("mine", "x");
    folder.write("theirs", "x");
    // Handing "theirs" to the other user must succeed, or its case would judge the user's own
    // file; it is still no link, so every check expects false.
    ASSERT_EQ(::chown(folder.file("theirs").c_str(), test_support::AnotherUser, test_support::AnotherUser), 0);
    fs::create_symlink(folder.file("mine"), folder.file("own link"));
    ASSERT_TRUE(test_support::PlantLink(folder.file("mine"), folder.file("planted link")));
    fs::create_directory(folder.file("folder"));
    folder.write("two names", "x");
    // The hard link gives "two names" a link count of two, so it fails the one-name check though
    // it is the user's own regular file.
    fs::create_hard_link(folder.file("two names"), folder.file("second name"));
    struct Case {
        const char* name;
        bool own, anotherUsers, ownFile;
    } cases[] = {
        {"own link", true, false, false}, {"planted link", false, true, false}, {"mine", false, false, true},
        {"theirs", false, false, false},  {"folder", false, false, false},      {"two names", false, false, false},
    };
    for (const Case& c : cases) {
        struct stat st {};
        // lstat looks at the entry itself, so each link is judged by its own owner and type, not
        // by "mine" behind it.
        ASSERT_EQ(::lstat(folder.file(c.name).c_str(), &st), 0) << c.name;
        EXPECT_EQ(IsUsersOwnLink(st), c.own) << c.name;
        EXPECT_EQ(IsAnotherUsersLink(st), c.anotherUsers) << c.name;
        // The check by path must agree with the check on the stat for every case.
        EXPECT_EQ(IsPlantedLink(folder.file(c.name)), c.anotherUsers) << c.name;
        EXPECT_EQ(IsUsersOwnFileWithOneName(st), c.ownFile) << c.name;
    }
    // A name with nothing behind it counts as no planted link rather than failing.
    EXPECT_FALSE(IsPlantedLink(folder.file("missing")));
}

}  // namespace
}  // namespace files
