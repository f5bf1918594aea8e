// Adding to the end of a file the user already has, as the log book does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "files/save.h"

namespace files {

// Appends bytes to the file at path only when it is the user's own regular
// file with one name (judged on the open file), reached only through links the
// user owns: each hop is looked at where it stands, never left to the system to
// follow. Its size is read from the open file too, so a file removed or swapped
// meanwhile is never taken for the one measured. NoFileToAppend, with nothing
// written or made, when sizeFits(size) is false, when nothing stands at path (a
// new file is saved whole by SaveTextFile instead), or when anything else stands
// there: a FIFO, a device, a link another user owns at any hop, another user's
// file, or a file with a second name (a hard link may be another user's, or
// lead to another file of the user's). StoppedPartWay when the write failed:
// the file is then cut back to the length it had, so an append is whole or absent.
SaveResult AppendToExistingFile(const std::string& path, const std::string& bytes,
                                const std::function<bool(std::uintmax_t size)>& sizeFits);

}  // namespace files
