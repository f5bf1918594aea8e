// Any bytes as the times file the announcer reads every minute: the reader must
// end, stay inside the bytes and keep its promises about today's record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"

#include "announcer/core/today_record.h"
#include "engine/utf8_text.h"

namespace {

using fuzz::Check;

void ReadAs(const std::string& bytes, int todayNo) {
    announcer::TodayRecord record;
    const engine::ReadOutcome outcome = announcer::ReadTodayRecord(bytes, todayNo, record);

    // Bytes in hand can always be read: only a file that cannot be opened is missing.
    Check(outcome != engine::ReadOutcome::Missing);
    const bool found = outcome == engine::ReadOutcome::Whole;
    if (found) Check(record.recordDayNo && *record.recordDayNo == todayNo);

    // A time is a bare time of day; a reading that stopped early shows none.
    for (const auto& t : record.times) {
        if (!t) continue;
        Check(found);
        Check(t->day == 0 && t->seconds >= 0 && t->seconds < announcer::SecondsPerDay);
    }

    // The name is UTF-8 on one line, and no comma ends it early when it is written again.
    Check(engine::IsUtf8(record.cityName));
    for (unsigned char c : record.cityName) Check(c >= 0x20 && c != 0x7F && c != ',');

    // The same bytes read again give the same record.
    announcer::TodayRecord again;
    Check(announcer::ReadTodayRecord(bytes, todayNo, again) == outcome);
    Check(again.cityName == record.cityName && again.times == record.times);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::BytesOf(data, size);
    // The first day, the leap day and the last: a reading that stops at once and one that reads every record.
    for (int todayNo : {1, 2, 60, 366}) ReadAs(bytes, todayNo);
    return 0;
}
