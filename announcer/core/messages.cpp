/*
 * Builds the announcer's message texts from a problem line, a path as shown to the user and a
 * reason, joined by CR line breaks. ReportTitle names the schedule kind wherever a schedule is
 * mentioned.
 */
#include "announcer/core/messages.h"

namespace announcer {
namespace {

std::string ReportTitle(ScheduleKind kind) {
    return kind == ScheduleKind::Daily ? "Daily Schedule" : "Weekly Schedule";
}

}  // namespace

std::string TimesFileProblem(engine::ReadOutcome outcome) {
    // Any outcome other than Missing gets the damaged wording.
    if (outcome == engine::ReadOutcome::Missing) return "Azaan times data file not found or cannot be read:";
    return "Azaan times data file is damaged (it does not hold a whole year of 366 days):";
}

std::string NewFileTooLong(std::size_t size, std::size_t limit) {
    return "The new file would be " + std::to_string(size) +
           " bytes long, and the announcer reads no times file longer than " + std::to_string(limit) + " bytes.";
}

std::string EditorLoadFailure(const std::string& problem, const std::string& pathText) {
    return problem + "\r" + pathText +
           "\r\rPlease run the program Velstra to recreate it. Nothing can be saved until a whole year is loaded.";
}

std::string SaveFailureMessage(SavedFile file, const files::SaveFailure& failure, const std::string& pathText) {
    // Only a times-file failure adds that the file was left as it was.
    if (file == SavedFile::TimesFile)
        return "The prayer times could not be saved to\r" + pathText + "\r\rReason: " + failure.reason +
               "\r\rThe file was left as it was.";
    // Any file other than the daily schedule counts here as the weekly one.
    const ScheduleKind kind = file == SavedFile::DailySchedule ? ScheduleKind::Daily : ScheduleKind::Weekly;
    return "The " + ReportTitle(kind) + " could not be written to\r" + pathText + "\r\rReason: " + failure.reason;
}

std::string ScheduleUnreadableMessage(ScheduleKind kind, const std::string& problem, const std::string& pathText) {
    return problem + "\r" + pathText + "\r\rThe " + ReportTitle(kind) +
           " was not written. Please run the program Velstra to recreate the file.";
}

// The refusal text comes first, as given.
std::string ScheduleFolderMessage(ScheduleKind kind, const std::string& refusal) {
    return refusal + "\r\rThe " + ReportTitle(kind) + " was not written.";
}

}  // namespace announcer
