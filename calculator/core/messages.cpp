/*
 * Builds the calculator's dialog texts by joining fixed wording with the values given. Most
 * functions only format. NumberTooLargeMessage decides whether the numbers can be used: it checks
 * each number box on its own, then the three together. SaveFailureMessage picks its wording by the
 * kind of failure.
 */
#include "calculator/core/messages.h"

#include "engine/city_line.h"
#include "engine/computable_year.h"
#include "engine/leading_number.h"
#include "engine/print_form.h"

#include <utility>

namespace calculator {

std::string ConfirmationText(const std::string& city, double latitude, double longitude, double timeZone,
                             const std::string& outputFile) {
    // Tabs line the labels up in the message box; the city goes through NameOnOneLine, so it stays
    // on one line.
    return "City\t\t" + engine::NameOnOneLine(city) + "\r" + "Latitude\t\t" + engine::PrintForm(latitude) + "\r" +
           "Longitude\t\t" + engine::PrintForm(longitude) + "\r" + "Timezone\t\tGMT + " + engine::PrintForm(timeZone) +
           " hrs\r" + "Filename\t\t" + outputFile + "\r" + "\r" + "Do you want to proceed?";
}

std::optional<std::string> NumberTooLargeMessage(const std::string& latitude, const std::string& longitude,
                                                 const std::string& timeZone, int asrFactor) {
    // Each pair refers to the caller's strings; the boxes are checked in order latitude,
    // longitude, time zone, and the first box that fails is the one named.
    const std::pair<const char*, const std::string&> boxes[] = {
        {"latitude", latitude}, {"longitude", longitude}, {"time zone", timeZone}};
    for (const auto& [name, text] : boxes)
        if (!engine::IsFiniteNumber(text))
            return "The " + std::string(name) + " box holds \"" + text +
                   "\", a number too large to calculate with.\r\rPlease enter the " + name + " as an ordinary number.";
    // Reached only when all three texts are finite numbers; their leading numbers are then judged
    // together with the Asr factor.
    if (!engine::IsComputableYear(engine::LeadingNumber(latitude), engine::LeadingNumber(longitude),
                                  engine::LeadingNumber(timeZone), asrFactor))
        return "The latitude \"" + latitude + "\", longitude \"" + longitude + "\" and time zone \"" + timeZone +
               "\" hold a number too large to calculate prayer times with.\r\r"
               "Please enter them as ordinary numbers.";
    return std::nullopt;
}

std::string OverwriteQuestion(const std::string& outputFile) {
    return "The file " + outputFile + " already exists.\r\rDo you want to over-write?";
}

std::string CompletionMessage(const std::string& fileBoxText) {
    return "Prayer times calculated and written to the file\r\r" + fileBoxText;
}

std::string WriteFailureMessage(const std::string& outputFile, const std::string& reason) {
    return "The file " + outputFile + " could not be written.\r\r" + reason;
}

std::string SaveFailureMessage(const files::SaveFailure& failure, const std::string& outputFile) {
    // Only a save that stopped part way gets fixed wording; every other kind passes the system's
    // reason through unchanged.
    if (failure.kind == files::SaveFailure::Kind::StoppedPartWay)
        return WriteFailureMessage(outputFile, "Writing to the disk failed part way (the disk may be full).");
    return WriteFailureMessage(outputFile, failure.reason);
}

std::string GazetteerQuestion(const std::string& address) {
    return "Velstra will now try to open the site " + address + "\r\r" +
           "If the site fails to open, launch your Web browser and paste this address "
           "in the address field by pressing Ctrl-V (the address has been copied on "
           "Windows clipboard)";
}

}  // namespace calculator
