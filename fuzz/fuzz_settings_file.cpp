// Any bytes as DST.TXT, which the user (or, in a shared folder, another user)
// may edit by hand: the reader must end, stay inside the bytes, and what it
// reads must save and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"

#include "announcer/core/settings_file.h"
#include "engine/leading_number.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::BytesOf(data, size);
    const announcer::SettingsReading reading = announcer::ParseSettingsFile(bytes);
    Check(reading.fileRead);
    if (reading.volumeIndex) Check(*reading.volumeIndex >= 0 && *reading.volumeIndex <= 2);

    // The hours as the box shows them: a finite number, no blanks, "0" before the point.
    if (reading.hoursText) {
        const std::string& hours = *reading.hoursText;
        Check(!hours.empty() && hours.find(' ') == std::string::npos);
        Check(hours[0] != '.' && hours.rfind("-.", 0) == std::string::npos);
        Check(engine::IsFiniteNumber(hours));
        Check(engine::LeadingNumberLength(hours) == hours.size());
    }

    // What was read is what the next save writes; that file reads back the same.
    announcer::SettingsControls controls;
    controls.hoursText = reading.hoursText.value_or("");
    controls.playTicked = reading.playTicked.value_or(true);
    controls.volumeIndex = reading.volumeIndex;
    const announcer::SettingsReading back = announcer::ParseSettingsFile(announcer::SettingsFileBytes(controls));
    Check(back.hoursText == (reading.hoursText ? reading.hoursText : std::optional<std::string>("0")));
    Check(back.playTicked == controls.playTicked);
    // No volume option is written as an empty line, which reads as "Volume = Low".
    Check(back.volumeIndex == (reading.volumeIndex ? *reading.volumeIndex : 2));
    return 0;
}
