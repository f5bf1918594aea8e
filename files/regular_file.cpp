#include "files/regular_file.h"

#include "files/internal/write_all_bytes.h"
#include "files/link_rule.h"
#include "files/path_parts.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace files {

namespace {

// Opens the very file a look holds (an O_PATH handle): whatever is swapped in
// at the name meanwhile is never opened instead. Without /proc the name is
// opened again (at, name), and the caller judges what it holds then.
int OpenThroughLook(int look, int at, const std::string& name, int flags) {
    // That name is a link to the file itself, to be followed.
    const int fd = ::open(("/proc/self/fd/" + std::to_string(look)).c_str(), flags & ~O_NOFOLLOW);
    if (fd >= 0 || errno != ENOENT) return fd;
    return ::openat(at, name.c_str(), flags);
}

}  // namespace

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
    const int fd = OpenThroughLook(look, AT_FDCWD, path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int openErr = errno;
    ::close(look);
    if (fd < 0) {
        errno = openErr;
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != st.st_dev ||
        opened.st_ino != st.st_ino) {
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

bool IsReadableRegularFileOrNothing(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return errno == ENOENT;
    ::close(fd);
    return true;
}

namespace {

// As many links in a row as the system itself follows.
constexpr int kLinkHops = 40;

// The file at folder/name opened to append to, never made: reached only
// through links the user owns, each looked at where it stands without
// following it (a later hop is never left to the system, which would follow
// another user's link too), and kept only when the open file is the user's own
// with one name. sizeAtOpen is its length then. -1 otherwise.
int OpenOwnFileToAppend(int folderFd, std::string name, off_t& sizeAtOpen) {
    int held = -1;  // the folder of the next hop, once a link led elsewhere
    int fd = -1;
    for (int hops = 0; hops <= kLinkHops; ++hops) {
        const int at = held >= 0 ? held : folderFd;
        const int look = ::openat(at, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        if (look < 0 || ::fstat(look, &st) != 0) {
            if (look >= 0) ::close(look);
            break;
        }
        if (S_ISLNK(st.st_mode)) {
            char text[PATH_MAX];
            const ssize_t n = IsUsersOwnLink(st) ? ::readlinkat(look, "", text, sizeof text) : -1;
            ::close(look);
            if (n <= 0 || static_cast<std::size_t>(n) >= sizeof text) break;
            auto [linkFolder, linkName] = SplitPath(std::string(text, static_cast<std::size_t>(n)));
            if (!linkFolder.empty()) {
                const int next = ::openat(at, linkFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (next < 0) break;
                if (held >= 0) ::close(held);
                held = next;
            }
            name = std::move(linkName);
            continue;
        }
        // A FIFO or device is never opened: opening one can act.
        if (S_ISREG(st.st_mode))
            fd = OpenThroughLook(look, at, name, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        ::close(look);
        struct stat opened {};
        if (fd >= 0 &&
            (::fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino ||
             !IsUsersOwnFileWithOneName(opened) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
            ::close(fd);
            fd = -1;
        }
        sizeAtOpen = opened.st_size;
        break;
    }
    if (held >= 0) ::close(held);
    return fd;
}

}  // namespace

SaveResult AppendToExistingFile(const std::string& path, const std::string& bytes,
                                const std::function<bool(std::uintmax_t size)>& sizeFits) {
    const SaveFailure nothingAppended{SaveFailure::Kind::NoFileToAppend, {}};
    const auto [folder, name] = SplitPath(path);
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return nothingAppended;
    off_t size = 0;
    const int fd = OpenOwnFileToAppend(folderFd, name, size);
    ::close(folderFd);
    if (fd < 0) return nothingAppended;
    if (!sizeFits(static_cast<std::uintmax_t>(size))) {
        ::close(fd);
        return nothingAppended;
    }
    int err = 0;
    if (!internal::WriteAllBytes(fd, bytes.data(), bytes.size(), err)) {
        // Whole or absent: what part of the line got in goes again, so the
        // next line does not join it.
        while (::ftruncate(fd, size) != 0 && errno == EINTR) {
        }
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return SaveResult::Saved();
    return SaveFailure{SaveFailure::Kind::StoppedPartWay, std::strerror(err)};
}

}  // namespace files
