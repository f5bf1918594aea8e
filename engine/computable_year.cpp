#include "engine/computable_year.h"

#include <cmath>

#include "engine/qibla.h"
#include "engine/solar.h"

namespace engine {

bool IsComputableYear(double latitude, double longitude, double timeZone, int asrFactor) {
    double rawAngle = 0;
    double bearing = 0;
    CalcQibla(latitude, longitude, rawAngle, bearing);
    if (!std::isfinite(rawAngle)) return false;

    // Pinned, infinity or no number would only look like a time of the day.
    bool computable = true;
    ComputeYearHours(latitude, longitude, timeZone, asrFactor, [&](const DayHours& day) {
        for (double hours : day.hours)
            if (!std::isfinite(hours)) computable = false;
    });
    return computable;
}

}  // namespace engine
