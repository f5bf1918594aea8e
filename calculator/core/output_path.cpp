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
    if (fileBoxText.empty()) return std::string(NoFileName);
    if (fileBoxText.back() == '/') return std::string(NameEndsInSeparator);
    if (standing == files::Standing::Folder) return std::string(FolderAtName);
    if (standing == files::Standing::Other) return std::string(NoFileAtName);
    return std::nullopt;
}

bool AsksToOverwrite(files::Standing standing) { return standing == files::Standing::RegularFile; }

}  // namespace calculator
