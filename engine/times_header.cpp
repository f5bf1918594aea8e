/*
 * Builds the comment lines that head the calculator's times file from HeaderValues: fixed notes
 * stay as written, the bearing is formatted fixed, and latitude, longitude and time zone share one
 * line laid out in 14-column zones by PrintZones.
 */
#include "engine/times_header.h"

#include "engine/city_line.h"
#include "engine/format_fixed.h"
#include "engine/print_form.h"

namespace engine {

namespace {
constexpr std::size_t ZoneWidth = 14;
}

// Each text after the first starts at a multiple of ZoneWidth: "51.5" then "-0.1" gives "51.5", 10
// spaces, "-0.1"; a first text of exactly 14 characters pushes the second to column 28.
std::string PrintZones(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            // The next zone start after the text, so that two values never touch.
            const std::size_t next = (line.size() / ZoneWidth + 1) * ZoneWidth;
            line.append(next - line.size(), ' ');
        }
        line += texts[i];
    }
    return line;
}

std::vector<std::string> CalculatorHeaderLines(HeaderValues v) {
    return {
        CityLine(v.cityText),
        "# Qiblah direction clockwise from North (in degrees): ",
        FormatFixed(v.qiblaBearing, 4, 2),
        "# City Latitude Longitude and Timezone (from GMT):   ",
        PrintZones({PrintForm(v.latitude), PrintForm(v.longitude), PrintForm(v.timeZone)}),
        "# File created on: " + v.createdDate + "   " + v.createdTime,
        "# Asr times correspond to " + PrintForm(v.asrFactor) + "-shadow-length criteria",
        "# Calculated prayer times are approximate and slight deviations are possible.",
        "# Degree of accuracy is of the order of +/- 5 minutes.",
        "#",
        "# DayNo # Date # Fajr # Tulu # Zuhr # Asr # Maghrib # Isha",
        "#",
    };
}

}  // namespace engine
