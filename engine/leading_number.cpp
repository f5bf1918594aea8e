/*
 * Reads the number at the start of a text: optional blanks and sign, digits with an optional
 * fraction, and an exponent only when digits follow it. ScanNumber finds that span.
 * LeadingNumberLength reports where it ends, and LeadingNumber converts only that span. An
 * out-of-range result becomes infinity or zero.
 */
#include "engine/leading_number.h"

#include "engine/char_class.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Scan {
    std::size_t numberStart = 0;  // where the sign or first digit is
    // Any number has at least one digit, so its end is past 0 and 0 can mean none.
    std::size_t end = 0;          // one past the number; 0 when there is none
    bool negative = false;
};

Scan ScanNumber(std::string_view s) {
    Scan scan;
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    scan.numberStart = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        scan.negative = s[i] == '-';
        ++i;
    }
    // Counts digits on both sides of the point together, so "5." and ".5" are numbers but "." is
    // not.
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return scan;  // "", "-", ".", "x": no number
    scan.end = i;
    // An exponent counts only when it has digits: "2E5" is 200000, "2E" is 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            // Left unchanged for "2E" or "2E+", so the number ends after the "2".
            scan.end = j;
        }
    }
    return scan;
}

}  // namespace

std::size_t LeadingNumberLength(std::string_view text) { return ScanNumber(text).end; }

double LeadingNumber(std::string_view text) {
    const Scan scan = ScanNumber(text);
    if (scan.end == 0) return 0;
    std::size_t first = scan.numberStart;
    // from_chars takes no leading '+', so both signs are skipped here and the sign is put back at
    // the end.
    if (text[first] == '+' || text[first] == '-') ++first;
    const char* begin = text.data() + first;
    const char* end = text.data() + scan.end;
    double magnitude = 0;
    const auto result = std::from_chars(begin, end, magnitude, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the exponent's sign.
        bool tiny = false;
        for (const char* p = begin; p != end; ++p) {
            // The last exponent marker decides: "1E-400" reads as 0, "1E400" as infinity.
            if (*p == 'e' || *p == 'E') tiny = p + 1 != end && p[1] == '-';
        }
        magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        magnitude = 0;
    }
    return scan.negative ? -magnitude : magnitude;
}

// Text with no number reads as 0 and so counts as finite; only an overflowing exponent gives
// false.
bool IsFiniteNumber(std::string_view text) { return std::isfinite(LeadingNumber(text)); }

}  // namespace engine
