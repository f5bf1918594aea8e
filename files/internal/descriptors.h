// The file layer's own steps on descriptors, for its readers and writers: the
// programs save through SaveTextFile, append through AppendToExistingFile and
// read through the reading functions, never by these.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace files::internal {

// As many links in a row as the system itself follows.
inline constexpr int LinkHops = 40;

// Writes all of data to fd, going on after interruptions; false with err set otherwise.
inline bool WriteAllBytes(int fd, const char* data, std::size_t size, int& err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Opens the very file a look holds (an O_PATH handle): whatever is swapped in
// at the name meanwhile is never opened instead. Without /proc the name is
// opened again (at, name), and the caller judges what it holds then.
inline int OpenThroughLook(int look, int at, const std::string& name, int flags) {
    // That name is a link to the file itself, to be followed.
    const int fd = ::open(("/proc/self/fd/" + std::to_string(look)).c_str(), flags & ~O_NOFOLLOW);
    if (fd >= 0 || errno != ENOENT) return fd;
    return ::openat(at, name.c_str(), flags);
}

}  // namespace files::internal
