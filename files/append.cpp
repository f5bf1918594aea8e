#include "files/append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/internal/descriptors.h"
#include "files/ownership.h"
#include "files/path_parts.h"

namespace files {

using internal::LinkHops;
using internal::LinkText;
using internal::Look;
using internal::LookAt;
using internal::OpenLookedAtFile;

namespace {

// The file at folder/name opened to append to, never made: reached only
// through links the user owns, each looked at where it stands without
// following it (a later hop is never left to the system, which would follow
// another user's link too), and kept only when the open file is the user's own
// with one name. sizeAtOpen is its length then. -1 otherwise.
int OpenOwnFileToAppend(int folderFd, std::string name, off_t& sizeAtOpen) {
    int held = -1;  // the folder of the next hop, once a link led elsewhere
    int fd = -1;
    for (int hops = 0; hops <= LinkHops; ++hops) {
        const int at = held >= 0 ? held : folderFd;
        Look look;
        LookAt(at, name, look);
        if (look.err != 0) break;
        if (S_ISLNK(look.st.st_mode)) {
            std::string text;
            int err = 0;
            if (!IsUsersOwnLink(look.st) || !LinkText(look, text, err) || text.empty()) break;
            auto [linkFolder, linkName] = SplitPath(text);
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
        if (S_ISREG(look.st.st_mode) && IsUsersOwnFileWithOneName(look.st))
            fd = OpenLookedAtFile(look.fd, look.st, at, name, O_WRONLY | O_APPEND | O_NOFOLLOW);
        struct stat opened {};
        if (fd >= 0 && (::fstat(fd, &opened) != 0 || !IsUsersOwnFileWithOneName(opened))) {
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
