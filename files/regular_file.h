#pragma once

#include <fcntl.h>

#include <cstdint>
#include <functional>
#include <string>

#include "files/save_failure.h"

namespace files {

// Opens path for reading (a link is followed) only when it is a regular file,
// without ever waiting on a FIFO or touching a device: a FIFO or device is
// refused from a look before any open. Returns the descriptor in blocking mode,
// or -1 with errno set (EINVAL for anything but a regular file). flags are
// open()'s, O_RDONLY plus flags that change no file; writing, cutting or making
// (O_WRONLY, O_RDWR, O_TRUNC, O_CREAT) is refused (EINVAL): a file is written
// only by AppendToExistingFile or SaveTextFile, which judge whose it is.
int OpenRegularFile(const std::string& path, int flags);

// True when a regular file (a link is followed) opens for reading at path, or
// when nothing stands there at all; false for a FIFO, device or folder, or a
// file that will not open. Found out without ever waiting: a FIFO or device is
// never opened, only looked at.
bool IsReadableRegularFileOrNothing(const std::string& path);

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

// The reason text for a target that is no regular file.
inline constexpr const char* NotARegularFile = "Not a regular file";

}  // namespace files
