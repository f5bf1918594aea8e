/*
 * Checks that WriteCalculatorFile either writes the whole file or leaves the old one. A fresh
 * write must match the pinned Abha file. Writes cut short by a FullDisk sink must report
 * StoppedPartWay with no system message and keep the earlier bytes. A path in a missing folder is
 * Refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "files/calculator_file.h"
#include "tests/engine/abha_header.h"

namespace files {
namespace {

using engine_test::Abha;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Stops accepting lines after a number of them, as a full disk would.
class FullDisk : public engine::LineSink {
public:
    FullDisk(engine::LineSink& file, int room) : file_(file), room_(room) {}
    // room_ drops on each call; once it reaches zero, the line is refused without reaching the
    // file.
    bool writeLine(std::string_view line) override { return room_-- > 0 && file_.writeLine(line); }

private:
    engine::LineSink& file_;
    int room_;
};

TEST(CalculatorFile, WritesTheWholeFileOrLeavesTheOldOne) {
    char pattern[] = "/tmp/calculator_file_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string path = (folder / "AzaanTimes.dat").string();

    EXPECT_EQ(WriteCalculatorFile(path, Abha()), SaveResult::Saved());
    EXPECT_EQ(ReadBytes(path), ReadBytes(SUITE_TEST_DATA "/AzaanTimes_abha.dat"));

    std::ofstream(path, std::ios::binary) << "old";
    // Of the 385 lines, room 0 fails the first line, 11 the last header line, 12 the first day
    // line, 377 the last day line and 384 the last trailer line.
    for (int room : {0, 11, 12, 377, 384}) {
        const auto failure = WriteCalculatorFile(
            path, Abha(), [room](engine::LineSink& file) { return std::make_unique<FullDisk>(file, room); });
        // The disk took nothing more: no system reason, the calculator says it in its own words.
        const SaveFailure stopped{SaveFailure::Kind::StoppedPartWay, ""};
        EXPECT_EQ(failure, stopped) << room;
    }
    EXPECT_EQ(ReadBytes(path), "old");
    const SaveFailure missing{SaveFailure::Kind::Refused, "No such file or directory"};
    EXPECT_EQ(WriteCalculatorFile((folder / "missing" / "AzaanTimes.dat").string(), Abha()), missing);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1u);  // no temporary file left behind
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace files
