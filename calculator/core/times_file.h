// The times file the calculator writes for the announcer.
#pragma once

#include <string>

#include "engine/times_header.h"
#include "files/save.h"

namespace calculator {

// The place and Asr factor the year is computed for, as the boxes give them.
struct YearPlace {
    std::string cityText;  // first character already upper-cased
    double latitude = 0, longitude = 0, timeZone = 0;
    int asrFactor = 1;
};

// The header of the year's file for a place, with the place's qibla bearing and
// the local date and time of its making.
engine::HeaderValues TimesFileHeader(const YearPlace& place, int year, int month, int day, int secondsOfDay);

// The calculator's whole times file: the 12 header lines, the 366 day lines of the
// header's place and Asr factor, the closing block. Written beside the old file and
// put in its place only when complete, so a failure leaves any earlier file as it was.
// A write that stops part way gives StoppedPartWay.
files::SaveResult SaveTimesFile(const std::string& path, const engine::HeaderValues& header);

}  // namespace calculator
