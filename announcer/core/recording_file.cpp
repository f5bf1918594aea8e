/*
 * Gates the player's path on the files library's readable-regular-file-or-nothing check.
 */
#include "announcer/core/recording_file.h"

#include "files/reading.h"

namespace announcer {

bool PlayerMayOpen(const std::string& path) { return files::IsReadableRegularFileOrNothing(path); }

}  // namespace announcer
