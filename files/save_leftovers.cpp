#include "files/save_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "files/link_rule.h"
#include "files/save_temp_name.h"

namespace files {
namespace {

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

void RemoveSaveLeftovers(int folderFd, const std::string& targetName) {
    RemoveDeadLeftovers(folderFd, [&](std::string_view entry) { return SaveTempNameOwner(entry, targetName); });
}

}  // namespace files
