#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/core/times_file.h"
#include "tests/engine/abha_header.h"
#include "tests/support/file_size_limit.h"

namespace calculator {
namespace {

using engine_test::Abha;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The header is made from the boxes and the clock: the place's bearing, and the
// date and time of the making as the file shows them.
TEST(TimesFile, TheHeaderOfAPlaceAtTheTimeOfItsMaking) {
    const engine::HeaderValues header = TimesFileHeader({"Abha", 18.233, 42.517, 3, 1}, 2026, 12, 10, 8 * 3600);
    EXPECT_EQ(header.createdDate, "10 Dec 2026");
    EXPECT_EQ(header.createdTime, "8:00:00 AM");
    EXPECT_EQ(header.asrFactor, 1);
    const std::vector<std::string> lines = engine::CalculatorHeaderLines(header);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], " 323.46");
    EXPECT_EQ(lines[4], " 18.233        42.517        3");

    char pattern[] = "/tmp/times_file_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string path = (std::filesystem::path(pattern) / "AzaanTimes.dat").string();
    EXPECT_EQ(SaveTimesFile(path, header), files::SaveResult::Saved());
    EXPECT_EQ(ReadBytes(path), ReadBytes(SUITE_TEST_DATA "/AzaanTimes_abha.dat"));
    std::filesystem::remove_all(pattern);
}

TEST(TimesFile, WritesTheWholeFileOrLeavesTheOldOne) {
    char pattern[] = "/tmp/times_file_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string path = (folder / "AzaanTimes.dat").string();

    EXPECT_EQ(SaveTimesFile(path, Abha()), files::SaveResult::Saved());
    EXPECT_EQ(ReadBytes(path), ReadBytes(SUITE_TEST_DATA "/AzaanTimes_abha.dat"));

    // A full disk. The year goes to the disk at the end in one piece, so a disk that
    // fills up refuses it whole; only a city name too long to wait for the rest
    // fills the disk part way, and the calculator says that in its own words.
    std::ofstream(path, std::ios::binary) << "old";
    engine::HeaderValues longCity = Abha();
    longCity.cityText = std::string(70000, 'A');
    const files::SaveFailure refused{files::SaveFailure::Kind::Refused, "File too large"};
    const files::SaveFailure stopped{files::SaveFailure::Kind::StoppedPartWay, "File too large"};
    const struct {
        engine::HeaderValues header;
        rlim_t room;
        files::SaveFailure failure;
    } fullDisks[] = {
        // 32044: one byte short of the whole file
        {Abha(), 0, refused},   {Abha(), 500, refused},    {Abha(), 32044, refused},
        {longCity, 0, stopped}, {longCity, 1000, stopped},
    };
    for (const auto& disk : fullDisks) {
        files::SaveResult result = files::SaveResult::Saved();
        test_support::WithFileSizeLimit(disk.room, [&] {
            result = SaveTimesFile(path, disk.header);
            return true;
        });
        EXPECT_EQ(result, disk.failure) << disk.room;
        EXPECT_EQ(ReadBytes(path), "old") << disk.room;
    }
    const files::SaveFailure missing{files::SaveFailure::Kind::Refused, "No such file or directory"};
    EXPECT_EQ(SaveTimesFile((folder / "missing" / "AzaanTimes.dat").string(), Abha()), missing);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1u);  // no temporary file left behind
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace calculator
