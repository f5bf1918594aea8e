#include "engine/qibla.h"

#include <cmath>

namespace engine {

namespace {
// The short constants the bearings were always computed with.
constexpr double Pi = 3.1415;
constexpr double KaabaLongitude = 39.9;
constexpr double TanKaabaLatitude = 0.394;
constexpr double NeedleLength = 800;  // twips
}  // namespace

void CalcQibla(double latitude, double longitude, double& rawAngle, double& bearing) {
    // The longitude difference is deliberately not brought into -180..180.
    const double d = (longitude - KaabaLongitude) * Pi / 180;
    const double c = (90 - latitude) * Pi / 180;
    const double r = std::atan(std::sin(d) / (TanKaabaLatitude * std::sin(c) - std::cos(d) * std::cos(c))) * 180 / Pi;
    rawAngle = r;
    bearing = 0;  // also on the Kaaba's meridian, and for no number at all
    if (r > 0 && d > 0) {
        bearing = 360 - r;
    } else if (r > 0 && d < 0) {
        bearing = 180 - r;
    } else if (r < 0 && d > 0) {
        bearing = 180 + std::fabs(r);
    } else if (r < 0 && d < 0) {
        bearing = std::fabs(r);
    }
}

NeedleEnd QiblaNeedleEnd(double x1, double y1, double bearing) {
    const double a = (450 - bearing) * Pi / 180;  // counter-clockwise from east
    return {x1 + NeedleLength * std::cos(a), y1 - NeedleLength * std::sin(a)};
}

}  // namespace engine
