// The texts of the announcer's questions and reports (CR is the line break).
#pragma once

#include "announcer/core/schedule_report.h"
#include "engine/times_file.h"
#include "files/save.h"

#include <cstddef>
#include <string>

namespace announcer {

inline constexpr const char* AlreadyRunning = "An instance of Kelvora is already running.";

// Asked when today's record cannot be read; Yes starts the calculator.
inline constexpr const char* TimesFileQuestion =
    "Azaan times data file not found or damaged.\r"
    "Please run the program Velstra.exe to recreate it.\r\r"
    "Would you like to run it now?";

// "Prayer Times For Another City": Yes starts the calculator, No opens the times file.
inline constexpr const char* AnotherCityQuestion =
    "Do you want to run Velstra program to calculate prayer times ?\r\r"
    "Note: After completing, click on the button '<<' to update the times on the screen.";

inline constexpr const char* EditorHelp =
    "Use this window to match the estimated prayer times with those of your locally observed times. \r\r"
    "You may decrease or increase the prayer time using the < and > buttons. Times change in increments of "
    "1 minute. \r\r"
    "Daily times within that period will be scaled linearly to match the entered values. \r\r"
    "Do not apply any Daylight Saving Time on these values. It is applied on the main screen. ";

inline constexpr const char* EditorSaved = "File successfully updated";

// The first line of a message on a times file that gives no whole year: the file is
// missing (or unreadable) or damaged.
std::string TimesFileProblem(engine::ReadOutcome outcome);

// The editor's new file would outgrow what the announcer reads.
std::string NewFileTooLong(std::size_t size, std::size_t limit);

inline constexpr const char* NewFileNotWhole = "The new file would not read back as a whole year.";

// The editor found no whole year: the problem's line, the file as shown to the user, and what to do.
std::string EditorLoadFailure(const std::string& problem, const std::string& pathText);

// The files the announcer saves when the user asks: the editor's times file and the schedules.
enum class SavedFile { TimesFile, DailySchedule, WeeklySchedule };

// What the user is told when a save was refused or failed: the file as shown to the user and why.
// A schedule's folder refused at the save is told as any refused folder (ScheduleFolderMessage).
std::string SaveFailureMessage(SavedFile file, const files::SaveFailure& failure, const std::string& pathText);

// A schedule from a times file that is not whole: the problem's line, the file as shown to the user.
std::string ScheduleUnreadableMessage(ScheduleKind kind, const std::string& problem, const std::string& pathText);

// A schedule with no private temp folder to go into: why there is none.
std::string ScheduleFolderMessage(ScheduleKind kind, const std::string& refusal);

}  // namespace announcer
