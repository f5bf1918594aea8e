// The file layer's own steps on descriptors, for its readers and writers: the
// programs save through SaveTextFile, append through AppendToExistingFile and
// read through the reading functions, never by these.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// The one look at a name: a handle on whatever stands there, a link itself
// included, so that what is decided from it is read from that very entry.
struct Look {
    int fd = -1;
    int err = 0;
    struct stat st {};
    Look() = default;
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    ~Look() {
        if (fd >= 0) ::close(fd);
    }
};

inline void LookAt(int folderFd, const std::string& name, Look& look) {
    look.fd = ::openat(folderFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (look.fd < 0 || ::fstat(look.fd, &look.st) != 0) look.err = errno;
}

// The text of the link the look holds; false with err set when there is none
// or it is too long.
inline bool LinkText(const Look& look, std::string& text, int& err) {
    char buf[PATH_MAX];
    const ssize_t n = ::readlinkat(look.fd, "", buf, sizeof buf);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof buf) {
        err = n < 0 ? errno : ENAMETOOLONG;
        return false;
    }
    text.assign(buf, static_cast<std::size_t>(n));
    return true;
}

// Opens the regular file a look holds (an O_PATH handle whose fstat gave seen),
// so that whatever is swapped in at the name meanwhile is never opened instead.
// Without /proc the name is opened again (at, name), and kept only when it is
// still that file. Opened without waiting (a FIFO is never waited on) and
// returned in blocking mode; -1 with errno set otherwise (EINVAL for another file).
inline int OpenLookedAtFile(int look, const struct stat& seen, int at, const std::string& name, int flags) {
    flags |= O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // That name is a link to the file itself, to be followed.
    int fd = ::open(("/proc/self/fd/" + std::to_string(look)).c_str(), flags & ~O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) fd = ::openat(at, name.c_str(), flags);
    if (fd < 0) return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev ||
        opened.st_ino != seen.st_ino) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

}  // namespace files::internal
