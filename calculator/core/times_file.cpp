#include "calculator/core/times_file.h"

#include "engine/year_writer.h"
#include "files/save.h"

namespace calculator {

files::SaveResult SaveTimesFile(const std::string& path, const engine::HeaderValues& header) {
    const auto writeYear = [&](engine::LineSink& file) {
        for (const std::string& line : engine::CalculatorHeaderLines(header))
            if (!file.writeLine(line)) return false;
        return engine::WriteYearLines(file, header.latitude, header.longitude, header.timeZone, header.asrFactor);
    };
    return files::SaveTextFile(path, writeYear);
}

}  // namespace calculator
