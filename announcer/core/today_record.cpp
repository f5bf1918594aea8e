#include "announcer/core/today_record.h"

#include "engine/city_line.h"
#include "engine/field_reader.h"
#include "engine/times_file.h"
#include "engine/utf8_text.h"
#include "files/reading.h"

namespace announcer {

namespace {

// Where a header number goes in the record; nothing for a field the announcer drops.
double* NumberTarget(TodayRecord& record, std::size_t field) {
    namespace field_at = engine::header_field;
    switch (field) {
        case field_at::QiblaBearing: return &record.qiblahDirection;
        case field_at::Latitude: return &record.latitude;
        case field_at::Longitude: return &record.longitude;
        case field_at::TimeZone: return &record.timeZone;
        default: return nullptr;
    }
}

// The header's bearing and place go into the record with the city; the others are
// read and dropped. An empty number field is kept as 0, as the box rule reads "".
bool ReadHeader(engine::FieldReader& reader, TodayRecord& record) {
    for (std::size_t field = 0; field < engine::HeaderFieldCount; ++field) {
        if (engine::IsNumberField(field)) {
            const auto f = reader.number();
            if (f.status == engine::FieldStatus::Value || f.status == engine::FieldStatus::Empty) {
                if (double* target = NumberTarget(record, field))
                    *target = f.status == engine::FieldStatus::Value ? f.value : 0.0;
                continue;
            }
            return false;
        }
        const auto f = reader.text();
        if (f.status == engine::FieldStatus::Value || f.status == engine::FieldStatus::Empty) {
            if (field == engine::header_field::City)
                record.cityName = f.status == engine::FieldStatus::Value
                                      ? engine::CityLine(engine::FileTextAsUtf8(f.value))
                                      : std::string();
            continue;
        }
        return false;
    }
    return true;
}

// One DayLine of 8 fields; each field overwrites its value as it is read.
// emptyDayNo tells that this record's DayNo field was read and empty.
bool ReadRecord(engine::FieldReader& reader, TodayRecord& record, bool& emptyDayNo) {
    emptyDayNo = false;
    const auto dayNo = reader.number();
    if (dayNo.status == engine::FieldStatus::Value) {
        record.recordDayNo = dayNo.value;
    } else if (dayNo.status == engine::FieldStatus::Empty) {
        record.recordDayNo.reset();
        emptyDayNo = true;
    } else {
        return false;
    }
    const auto date = reader.text();
    if (date.status == engine::FieldStatus::Damaged || date.status == engine::FieldStatus::EndOfFile) return false;
    for (int i = 0; i < TimesPerDay; ++i) {
        const auto t = reader.time();
        if (t.status == engine::FieldStatus::Value) {
            record.times[i] = TimeValue{0, t.value};
        } else if (t.status == engine::FieldStatus::Empty) {
            record.times[i].reset();
        } else {
            return false;
        }
    }
    return true;
}

// True when today's record was read; false at the first fault or the end of the file.
bool ReadUntilToday(engine::FieldReader& reader, int todayNo, TodayRecord& record) {
    if (!ReadHeader(reader, record)) return false;
    for (;;) {
        bool emptyDayNo = false;
        const bool read = ReadRecord(reader, record, emptyDayNo);
        // A record whose DayNo was empty is the damage, whatever its other fields hold
        // (a blank line gives an empty DayNo and then shifts the fields after it).
        if (emptyDayNo || !read) return false;
        if (*record.recordDayNo == static_cast<double>(todayNo)) return true;
    }
}

}  // namespace

engine::ReadOutcome ReadTodayRecord(const std::string& fileBytes, int todayNo, TodayRecord& record) {
    engine::FieldReader reader(fileBytes);
    if (ReadUntilToday(reader, todayNo, record)) return engine::ReadOutcome::Whole;
    // Whatever record was read last belongs to another day (or is only part of
    // one): none of its times are today's, so none are shown or called.
    record.times = TodayTimes{};
    return engine::ReadOutcome::Damaged;
}

engine::ReadOutcome ReadTodayRecordAt(const std::string& path, int todayNo, TodayRecord& record) {
    const files::FileBytes file = files::ReadFileBytes(path, engine::TimesFileByteLimit);
    if (file.outcome == engine::ReadOutcome::Missing) return engine::ReadOutcome::Missing;
    if (file.outcome == engine::ReadOutcome::Damaged) {
        record.times = TodayTimes{};
        return engine::ReadOutcome::Damaged;
    }
    return ReadTodayRecord(file.bytes, todayNo, record);
}

}  // namespace announcer
