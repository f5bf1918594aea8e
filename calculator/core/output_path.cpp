#include "calculator/core/output_path.h"

#include "calculator/core/messages.h"

namespace calculator {

// Joined by hand, not by files::FileInFolder: a program in "/" has always named its
// file "//AzaanTimes.dat" in its questions and reports, which that join would make
// "/AzaanTimes.dat".
std::string OutputFilePath(const std::string& programFolder, const std::string& fileBoxText) {
    return programFolder + "/" + fileBoxText;
}

std::optional<std::string> OutputFileProblem(const std::string& fileBoxText, files::Standing standing) {
    if (fileBoxText.empty()) return std::string(kNoFileName);
    if (fileBoxText.back() == '/') return std::string(kNameEndsInSeparator);
    if (standing == files::Standing::Folder) return std::string(kFolderAtName);
    if (standing == files::Standing::Other) return std::string(kNoFileAtName);
    return std::nullopt;
}

bool AsksToOverwrite(files::Standing standing) { return standing == files::Standing::RegularFile; }

}  // namespace calculator
