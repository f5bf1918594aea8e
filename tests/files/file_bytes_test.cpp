/*
 * Checks that ReadFileBytes returns a file's bytes only when the path, after following the user's
 * own link, is a regular file no longer than the limit. A longer file is Damaged with no bytes,
 * and devices, folders and missing paths are Missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace files {
namespace {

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
    // A link to /dev/zero: followed, it reaches a device, so even a large limit reads nothing.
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

}  // namespace
}  // namespace files
