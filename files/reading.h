// Reading a file others may have put in the user's way: only a regular file is
// ever opened, never a FIFO or device, and never more than a bound is read.
#pragma once

#include <fcntl.h>

#include <cstddef>
#include <string>

#include "engine/times_file.h"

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

struct FileBytes {
    // Whole: the whole file is in bytes. Missing: missing, unreadable (a read
    // failed), or no regular file (a FIFO, device, socket or folder). Damaged:
    // longer than the limit; the rest was never read.
    engine::ReadOutcome outcome = engine::ReadOutcome::Missing;
    std::string bytes;  // empty unless Whole
};

// The whole content of a regular file (a link to one is followed), byte for byte,
// when it holds at most limit bytes. Never waits: a FIFO or device is refused
// without being opened. A read that fails part way is Missing, never a
// shorter file.
FileBytes ReadFileBytes(const std::string& path, std::size_t limit);

// The times file at path, read whole within its limit and parsed. Missing when
// the file cannot be opened or read, or is no regular file; Damaged when it is
// longer than TimesFileByteLimit.
engine::ReadOutcome ReadTimesFileAt(const std::string& path, engine::TimesFileData& out);

}  // namespace files
