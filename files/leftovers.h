// What processes killed part way leave behind, and its removal. Such files
// carry a name of the same form: a fixed start, then ".<pid>.<n>", then a fixed
// or checked end.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string_view>

namespace files {

// The process that made entry, when entry is a leftover of the kind looked for.
using LeftoverOwner = std::function<std::optional<pid_t>(std::string_view entry)>;

// Removes from the folder (an O_PATH or open handle) what killed processes left
// behind: entries that owner names a process for, regular files of this user,
// untouched for ten minutes, whose process no longer runs. Anything else is left
// as it is: another user's file, a link, a folder or FIFO, a name that only
// looks alike, a process still running here or, for all this machine can tell,
// elsewhere, a file somebody still holds a lock on.
void RemoveDeadLeftovers(int folderFd, const LeftoverOwner& owner);

// The process number when entry reads start + "." + <pid> + "." + <n> + rest,
// both numbers as printf writes them (digits only, no leading zero, the pid
// not 0); rest is then set to what follows, for the caller to check.
std::optional<pid_t> ProcessNamedIn(std::string_view entry, std::string_view start, std::string_view& rest);

}  // namespace files
