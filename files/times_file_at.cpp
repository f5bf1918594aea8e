/*
 * Reads the times file at a path: its bytes, up to the times file's limit, go to the engine's
 * reader, and any outcome other than Whole from reading them is returned as it is.
 */
#include "files/times_file_at.h"

#include "files/file_bytes.h"

namespace files {

engine::ReadOutcome ReadTimesFileAt(const std::string& path, engine::TimesFileData& out) {
    // Cleared first, so a file that cannot be read whole leaves out empty rather than holding an
    // earlier reading.
    out = engine::TimesFileData{};
    const FileBytes file = ReadFileBytes(path, engine::TimesFileByteLimit);
    if (file.outcome != engine::ReadOutcome::Whole) return file.outcome;
    return engine::ReadTimesFile(file.bytes, out);
}

}  // namespace files
