#include "files/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <limits>

#include "engine/char_class.h"
#include "files/ownership.h"

namespace files {
namespace {

// A decimal number as printf writes it: digits, no sign, no leading zero.
std::optional<unsigned long long> TakeNumber(std::string_view& text, unsigned long long max) {
    std::size_t n = 0;
    unsigned long long value = 0;
    while (n < text.size() && engine::IsDigit(text[n])) {
        value = value * 10 + static_cast<unsigned>(text[n] - '0');
        if (value > max) return std::nullopt;
        ++n;
    }
    if (n == 0 || (n > 1 && text[0] == '0')) return std::nullopt;
    text.remove_prefix(n);
    return value;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text[0] != c) return false;
    text.remove_prefix(1);
    return true;
}

// A folder others can fill is looked through only so far, so that a save
// never crawls through an endless listing.
constexpr int EntryLimit = 1 << 16;

// kill() sees only this machine's processes: in a folder shared over the network
// or between containers, a save still running elsewhere looks dead. A save writes
// its temporary file within moments, so one left untouched this long (room for
// clocks some minutes apart) is no live save's.
constexpr std::time_t LeftoverAgeSeconds = 10 * 60;

bool ProcessEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

bool LongUntouched(const struct stat& st) {
    timespec now{};
    return ::clock_gettime(CLOCK_REALTIME, &now) == 0 && now.tv_sec - st.st_mtim.tv_sec > LeftoverAgeSeconds;
}

// Removes the entry unless a lock on it shows it is still in use: a running
// program's lock file that a killed start swapped out from under its name is
// such a leftover. The lock is held until the name is gone.
void RemoveUnlessLocked(int folderFd, const char* name, const struct stat& seen) {
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == seen.st_dev && st.st_ino == seen.st_ino &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folderFd, name, 0);
    ::close(fd);
}

}  // namespace

void RemoveDeadLeftovers(int folderFd, const LeftoverOwner& owner) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* listing = ::fdopendir(listFd);
    if (listing == nullptr) {
        ::close(listFd);
        return;
    }
    int seen = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (++seen > EntryLimit) break;
        const auto pid = owner(entry->d_name);
        if (!pid) continue;
        struct stat st {};
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!IsUsersOwnFileWithOneName(st) || !LongUntouched(st) || !ProcessEnded(*pid)) continue;
        RemoveUnlessLocked(folderFd, entry->d_name, st);
    }
    ::closedir(listing);
}

std::optional<pid_t> ProcessNamedIn(std::string_view entry, std::string_view start, std::string_view& rest) {
    if (entry.substr(0, start.size()) != start) return std::nullopt;
    std::string_view text = entry.substr(start.size());
    if (!TakeChar(text, '.')) return std::nullopt;
    const auto pid = TakeNumber(text, static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()));
    if (!pid || *pid == 0 || !TakeChar(text, '.')) return std::nullopt;
    if (!TakeNumber(text, std::numeric_limits<unsigned>::max())) return std::nullopt;
    rest = text;
    return static_cast<pid_t>(*pid);
}

}  // namespace files
