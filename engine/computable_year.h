#pragma once

namespace engine {

// Whether these numbers give a year of times at all: every event of the 366 days and the
// qibla bearing is a number. An event days away from its own is still a time: the 12-hour
// step pins it to the start or the end of the day, as it does polar night. Only numbers too
// large for the arithmetic (1e308 as a latitude or longitude) leave infinity or no number.
bool IsComputableYear(double latitude, double longitude, double timeZone, int asrFactor);

}  // namespace engine
