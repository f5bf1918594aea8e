/*
 * Builds the calculator's year file in two steps. TimesFileHeader turns a place and the caller's
 * clock reading into header values, with the qibla bearing computed here. SaveTimesFile then hands
 * SaveTextFile a writer that puts out the header lines and then the year's day lines, all computed
 * from that header's numbers.
 */
#include "calculator/core/times_file.h"

#include "engine/clock_text.h"
#include "engine/qibla.h"
#include "engine/year_writer.h"
#include "files/save.h"

namespace calculator {

engine::HeaderValues TimesFileHeader(const YearPlace& place, int year, int month, int day, int secondsOfDay) {
    double rawAngle = 0;
    double bearing = 0;
    // Both outputs are filled in; only the bearing goes into the header, and the raw angle is
    // dropped.
    engine::CalcQibla(place.latitude, place.longitude, rawAngle, bearing);
    engine::HeaderValues header;
    header.cityText = place.cityText;
    header.qiblaBearing = bearing;
    header.latitude = place.latitude;
    header.longitude = place.longitude;
    header.timeZone = place.timeZone;
    header.createdDate = engine::DayMonthYear(day, month, year);
    header.createdTime = engine::LongTime(secondsOfDay);
    header.asrFactor = place.asrFactor;
    return header;
}

files::SaveResult SaveTimesFile(const std::string& path, const engine::HeaderValues& header) {
    // The writer stops at the first header line that fails, so no day lines follow a broken
    // header; the year writer's own result is passed back as is.
    const auto writeYear = [&](engine::LineSink& file) {
        for (const std::string& line : engine::CalculatorHeaderLines(header))
            if (!file.writeLine(line)) return false;
        return engine::WriteYearLines(file, header.latitude, header.longitude, header.timeZone, header.asrFactor);
    };
    return files::SaveTextFile(path, writeYear);
}

}  // namespace calculator
