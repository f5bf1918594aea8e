#pragma once

#include <cstddef>
#include <string>

#include "engine/times_file.h"

namespace files {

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

}  // namespace files
