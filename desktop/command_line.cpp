#include "desktop/command_line.h"

#include "engine/char_class.h"
#include "files/path_parts.h"

#include <algorithm>
#include <cctype>

namespace desktop {
namespace {

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The last component of a path written with either separator.
std::string_view fileNameOf(std::string_view path) {
    auto cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

KnownProgram knownByFileName(std::string_view word) {
    const std::string name = lowered(fileNameOf(word));
    if (name == "notepad" || name == "notepad.exe") return KnownProgram::TextViewer;
    if (name == "velstra" || name == "velstra.exe") return KnownProgram::Calculator;
    return KnownProgram::None;
}

std::string_view trimmedRight(std::string_view s) {
    while (!s.empty() && engine::IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// True when line is the calculator's file in folder, and nothing else.
bool isCalculatorIn(std::string_view line, std::string_view folder) {
    if (folder.empty()) return false;
    const std::string_view name = fileNameOf(line);
    return knownByFileName(name) == KnownProgram::Calculator &&
           line == files::FileInFolder(std::string(folder), std::string(name));
}

}  // namespace

CommandLine ParseCommandLine(std::string_view line, std::string_view programFolder) {
    // The folder's name is no part of the command: its words are neither a
    // program nor an argument.
    if (isCalculatorIn(trimmedRight(line), programFolder)) {
        CommandLine parsed;
        parsed.programWord = std::string(trimmedRight(line));
        parsed.known = KnownProgram::Calculator;
        return parsed;
    }

    std::size_t start = 0;
    while (start < line.size() && engine::IsBlank(line[start])) ++start;
    std::size_t end = start;
    while (end < line.size() && !engine::IsBlank(line[end])) ++end;
    std::size_t rest = end;
    while (rest < line.size() && engine::IsBlank(line[rest])) ++rest;

    CommandLine parsed;
    parsed.programWord = std::string(line.substr(start, end - start));
    parsed.argument = std::string(line.substr(rest));
    parsed.known = knownByFileName(parsed.programWord);

    if (parsed.known == KnownProgram::None && !parsed.argument.empty()) {
        // "/home/my apps/Velstra.exe": the whole line is the calculator's path.
        const std::string_view whole = trimmedRight(line.substr(start));
        if (knownByFileName(whole) == KnownProgram::Calculator &&
            whole.find_first_of("/\\") != std::string_view::npos) {
            parsed.programWord = std::string(whole);
            parsed.argument.clear();
            parsed.known = KnownProgram::Calculator;
        }
    }
    return parsed;
}

Launch PlanLaunch(const CommandLine& line, const std::string& programFolder, const std::string& textViewer) {
    Launch launch;
    switch (line.known) {
        case KnownProgram::TextViewer: launch.program = textViewer; break;
        // Joined by hand: with no folder known, a bare "velstra" would be looked up on PATH.
        case KnownProgram::Calculator: launch.program = programFolder + "/velstra"; break;
        case KnownProgram::None: launch.program = line.programWord; break;
    }
    if (!line.argument.empty()) launch.arguments.push_back(line.argument);
    return launch;
}

}  // namespace desktop
