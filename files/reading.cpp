#include "files/reading.h"

#include "files/internal/descriptors.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace files {

using internal::OpenLookedAtFile;

int OpenRegularFile(const std::string& path, int flags) {
    // Writing, cutting or making would act before the file is known to be a
    // regular one of the user's, and through whatever link stands at the name:
    // files are appended to and saved by their own writers instead.
    if ((flags & (O_WRONLY | O_RDWR | O_TRUNC | O_CREAT)) != 0) {
        errno = EINVAL;
        return -1;
    }
    // A FIFO or device is never opened at all: the look holds the file without
    // opening it, and only the regular file it found is opened, through the
    // look itself, so nothing swapped in meanwhile is ever opened instead.
    const int look = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (look < 0) return -1;
    struct stat st {};
    if (::fstat(look, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(look);
        errno = EINVAL;
        return -1;
    }
    const int fd = OpenLookedAtFile(look, st, AT_FDCWD, path, flags);
    const int openErr = errno;
    ::close(look);
    errno = openErr;
    return fd;
}

bool IsReadableRegularFileOrNothing(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return errno == ENOENT;
    ::close(fd);
    return true;
}

FileBytes ReadFileBytes(const std::string& path, std::size_t limit) {
    FileBytes result;
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return result;
    // One byte past the limit tells a long file from one that just fits.
    std::string bytes;
    char buf[65536];
    bool failed = false;
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (failed) return result;
    if (bytes.size() > limit) {
        result.outcome = engine::ReadOutcome::Damaged;
        return result;
    }
    result.outcome = engine::ReadOutcome::Whole;
    result.bytes = std::move(bytes);
    return result;
}

engine::ReadOutcome ReadTimesFileAt(const std::string& path, engine::TimesFileData& out) {
    out = engine::TimesFileData{};
    const FileBytes file = ReadFileBytes(path, engine::TimesFileByteLimit);
    if (file.outcome != engine::ReadOutcome::Whole) return file.outcome;
    return engine::ReadTimesFile(file.bytes, out);
}

}  // namespace files
