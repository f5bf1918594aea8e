/*
 * Checks how the output file's path is built and judged: the path is the program folder joined to
 * the box text, and both the refusal message and whether to ask before overwriting come from one
 * Standing value for what stands at that name.
 */
#include "calculator/core/output_path.h"

#include <gtest/gtest.h>

namespace calculator {
namespace {

using files::Standing;

// The join puts one "/" between the folder and the box text and keeps the box text's own
// separators, so the root folder gives a doubled slash.
TEST(OutputPath, JoinsTheProgramFolderAndTheBox) {
    EXPECT_EQ(OutputFilePath("/opt/prayer times", "AzaanTimes.dat"), "/opt/prayer times/AzaanTimes.dat");
    EXPECT_EQ(OutputFilePath("/opt/p", "sub/AzaanTimes.dat"), "/opt/p/sub/AzaanTimes.dat");
    EXPECT_EQ(OutputFilePath("/", "AzaanTimes.dat"), "//AzaanTimes.dat");  // as a program in the root always showed it
}

// The refusal and the overwrite question come from one look at the output file.
TEST(OutputPath, RefusesOrAsksFromWhatStandsAtTheName) {
    const Standing nothing = Standing::Nothing;
    const Standing file = Standing::RegularFile;
    const Standing folder = Standing::Folder;
    const Standing other = Standing::Other;
    struct Case {
        const char* box;
        Standing look;
        std::optional<std::string> problem;
        bool asks;
    } cases[] = {
        {"", folder, "The output file box holds no file name.", false},
        {"sub/", folder, "The name ends with a folder separator, not a file name.", false},
        {"sub/", nothing, "The name ends with a folder separator, not a file name.", false},
        {"sub", folder, "A folder of that name stands where the file should be.", false},
        {"fifo", other, "Something other than a file (a FIFO or a device) stands where the file should be.", false},
        {"AzaanTimes.dat", file, std::nullopt, true},
        {"AzaanTimes.dat", nothing, std::nullopt, false},
        {"nosuch/AzaanTimes.dat", nothing, std::nullopt, false},
        {"file/AzaanTimes.dat", nothing, std::nullopt, false},  // unreachable: the save tells why
    };
    // A trailing "/" is refused whether a folder or nothing stands there, and among these cases
    // only a regular file at the name makes AsksToOverwrite true.
    for (const Case& c : cases) {
        EXPECT_EQ(OutputFileProblem(c.box, c.look), c.problem) << c.box;
        EXPECT_EQ(AsksToOverwrite(c.look), c.asks) << c.box;
    }
}

}  // namespace
}  // namespace calculator
