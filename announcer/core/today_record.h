// Today's record of the times file: the header values the announcer keeps and
// the six times of the first record whose DayNo is today's.
#pragma once

#include "announcer/core/today_times.h"
#include "engine/times_file.h"

#include <optional>
#include <string>

namespace announcer {

// What the announcer keeps of the file. A reading overwrites each value as its
// field is read; a header value that a reading stopping early has not reached
// keeps the value it had before (so pass the previous values in). A reading
// that stops before today's record leaves no time at all.
struct TodayRecord {
    // Header field City as UTF-8 text (a Windows-1252 name decoded), in the form the
    // writers give a name (a control character a hand-made file holds is a blank):
    // the captions, the log book and the schedules show it so.
    std::string cityName;
    double qiblahDirection = 0;         // header field QiblaBearing
    double latitude = 0;                // header field Latitude
    double longitude = 0;               // header field Longitude
    double timeZone = 0;                // header field TimeZone
    std::optional<double> recordDayNo;  // DayNo of the last record read; empty for an empty field
    TodayTimes times;                   // today's six time fields, unshifted (day 0); none unless found
};

// Reads the file's bytes: the header fields, then records until today's.
// An empty time field gives "no time" for that prayer. Whole when today's record
// was read; Damaged when the reading stopped before it (at a record with an empty
// DayNo or a blank line, a field that cannot be read as what its position needs,
// or the end of the file): the header values hold what was read, and no times.
engine::ReadOutcome ReadTodayRecord(const std::string& fileBytes, int todayNo, TodayRecord& record);

// The same from a file; Missing (nothing read, record untouched) when it cannot
// be opened, Damaged when it is longer than TimesFileByteLimit.
engine::ReadOutcome ReadTodayRecordAt(const std::string& path, int todayNo, TodayRecord& record);

}  // namespace announcer
