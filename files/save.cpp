#include "files/save.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "engine/char_class.h"
#include "files/internal/descriptors.h"
#include "files/leftovers.h"
#include "files/ownership.h"
#include "files/path_parts.h"

namespace files {
namespace {

using internal::LinkHops;
using internal::LinkText;
using internal::Look;
using internal::LookAt;

constexpr std::size_t FlushAt = 1 << 16;

constexpr std::string_view TempSuffix = ".tmp";
constexpr std::size_t TempHexDigits = 8;

bool IsLowerHex(char c) { return engine::IsDigit(c) || (c >= 'a' && c <= 'f'); }

// The temporary file a save writes beside its target before the rename:
// ".<target>.<pid>.<n>.<8 hex digits>.tmp", unique to this process and call.
std::string SaveTempName(std::string_view targetName) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    char buf[64];
    std::snprintf(buf, sizeof buf, ".%ld.%u.%08x", static_cast<long>(::getpid()), counter++,
                  static_cast<unsigned>(random()));
    return "." + std::string(targetName) + buf + std::string(TempSuffix);
}

// The process that made entry, when entry is exactly such a temporary name of
// targetName (nothing before or after, digits as the writer prints them).
std::optional<pid_t> SaveTempNameOwner(std::string_view entry, std::string_view targetName) {
    if (entry.empty() || entry[0] != '.') return std::nullopt;
    std::string_view rest;
    const auto pid = ProcessNamedIn(entry.substr(1), targetName, rest);
    // Then "." + 8 hex digits + ".tmp", and nothing after.
    if (!pid || rest.size() != 1 + TempHexDigits + TempSuffix.size() || rest[0] != '.' ||
        rest.substr(1 + TempHexDigits) != TempSuffix)
        return std::nullopt;
    for (std::size_t i = 1; i <= TempHexDigits; ++i)
        if (!IsLowerHex(rest[i])) return std::nullopt;
    return pid;
}

// Removes what saves of targetName that were killed before their rename left in
// the folder (an O_PATH or open handle): temporary files of the writer's own
// name pattern for that target, regular files of this user, untouched for ten
// minutes, whose process no longer runs. Anything else is left as it is:
// another user's file, a link, a folder or FIFO, a name that only looks alike,
// a save still running here or, for all this machine can tell, elsewhere.
void RemoveSaveLeftovers(int folderFd, const std::string& targetName) {
    RemoveDeadLeftovers(folderFd, [&](std::string_view entry) { return SaveTempNameOwner(entry, targetName); });
}

std::string Reason(int err) { return std::strerror(err); }

SaveFailure Refused(int err) { return {SaveFailure::Kind::Refused, Reason(err)}; }

// The rename would replace a read-only file as easily as any other, so the
// system is asked whether the user may write the file the look found (access
// lists and capabilities included): 0 when so, else its reason. Root passes that
// for every file, so a file with no write bit at all, one the user made
// read-only, stays too.
int RefusalToReplace(int folderFd, const std::string& name, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    int answer = ::faccessat(folderFd, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW);
    // A system that cannot test the entry itself tests the same name.
    if (answer != 0 && errno == EINVAL) answer = ::faccessat(folderFd, name.c_str(), W_OK, AT_EACCESS);
    return answer == 0 ? 0 : errno;
}

// Holds folder (relative to at; "" is at itself) as the save's folder. For a
// folder that must be the user's alone, its last component is looked at
// without following a link; only the user's own link is followed, from where
// it stands, and the folder finally held must pass the rule. -1 with err set
// when there is none to hold; refusal then says why the rule refused it.
int HoldFolder(int at, std::string folder, FolderRule rule, int& err, std::string& refusal) {
    if (folder.empty()) folder = ".";
    if (rule == FolderRule::Any) {
        const int fd = ::openat(at, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) err = errno;
        return fd;
    }
    int linkFolder = -1;  // where the last link followed stands, which its text is relative to
    int held = -1;
    for (int hops = 0; held < 0 && err == 0; ++hops) {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();  // a trailing "/" would follow a link
        auto [parent, name] = SplitPath(folder);
        if (name.empty()) name = ".";  // the root itself
        const int parentFd = ::openat(at, parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (parentFd < 0) {
            err = errno;
            break;
        }
        Look look;
        LookAt(parentFd, name, look);
        if (look.err != 0) {
            err = look.err;
        } else if (IsUsersOwnLink(look.st) && hops < LinkHops) {
            if (LinkText(look, folder, err)) {
                if (linkFolder >= 0) ::close(linkFolder);
                at = linkFolder = parentFd;
                continue;
            }
        } else {
            refusal = WhyNotPrivateFolder(look.st, ::getuid());
            if (refusal.empty())
                std::swap(held, look.fd);
            else
                err = EACCES;
        }
        ::close(parentFd);
    }
    if (linkFolder >= 0) ::close(linkFolder);
    return held;
}

// Moves folderFd to the folder part of path (relative to it), leaving the name.
bool EnterFolder(int& folderFd, const std::string& folder, FolderRule rule, int& err, std::string& refusal) {
    if (folder.empty() && rule == FolderRule::Any) return true;
    const int next = HoldFolder(folderFd, folder, rule, err, refusal);
    if (next < 0) return false;
    ::close(folderFd);
    folderFd = next;
    return true;
}

}  // namespace

AtomicTextFile::~AtomicTextFile() { abort(); }

SaveResult AtomicTextFile::open(const std::string& path, LinkAtPath links, FolderRule folders) {
    abort();
    failedErrno_ = 0;
    buffer_.clear();
    if (path.empty()) return Refused(ENOENT);
    auto [folder, name] = SplitPath(path);  // name: the one to look at next
    int err = 0;
    std::string refusal;  // why the folder rule refused a folder
    folderFd_ = HoldFolder(AT_FDCWD, folder, folders, err, refusal);
    bool exists = false;
    struct stat existing {};
    for (int hops = 0; err == 0; ++hops) {
        if (name.empty() || name == "." || name == "..") {
            err = EISDIR;
            break;
        }
        Look look;
        LookAt(folderFd_, name, look);
        if (look.err == ENOENT) break;
        if (look.err != 0) {
            err = look.err;
            break;
        }
        if (S_ISLNK(look.st.st_mode)) {
            // Another user's link, or one to be replaced: the rename replaces it.
            if (links != LinkAtPath::Follow || !IsUsersOwnLink(look.st)) break;
            std::string text;
            if (hops == LinkHops) err = ELOOP;
            if (err == 0 && LinkText(look, text, err)) {
                auto [linkFolder, linkName] = SplitPath(text);
                name = std::move(linkName);
                EnterFolder(folderFd_, linkFolder, folders, err, refusal);
            }
            continue;
        }
        if (S_ISDIR(look.st.st_mode)) {
            err = EISDIR;
        } else if (!S_ISREG(look.st.st_mode)) {
            closeFolder();
            return SaveFailure{SaveFailure::Kind::Refused, NotARegularFile};
        } else {
            err = RefusalToReplace(folderFd_, name, look.st);
        }
        exists = true;
        existing = look.st;
        break;
    }
    if (err != 0) {
        closeFolder();
        if (!refusal.empty()) return SaveFailure{SaveFailure::Kind::FolderRefused, refusal};
        return Refused(err);
    }
    name_ = name;
    RemoveSaveLeftovers(folderFd_, name_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName_ = SaveTempName(name_);
        fd_ = ::openat(folderFd_, tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) {
        const int openErr = errno;
        tempName_.clear();
        closeFolder();
        return Refused(openErr);
    }
    // The replacement keeps the permissions the user gave the old file, but
    // only the user's own: another user's file, or one with a second name,
    // gives nothing, and no set-id or sticky bit is ever passed on. Without
    // that the new file has the mode a new file gets (0666 less the umask).
    if (exists && IsUsersOwnFileWithOneName(existing)) (void)::fchmod(fd_, existing.st_mode & 0777);
    return SaveResult::Saved();
}

void AtomicTextFile::closeFolder() {
    if (folderFd_ >= 0) ::close(folderFd_);
    folderFd_ = -1;
}

bool AtomicTextFile::flushBuffer() {
    if (failedErrno_ != 0) return false;
    if (!internal::WriteAllBytes(fd_, buffer_.data(), buffer_.size(), failedErrno_)) return false;
    buffer_.clear();
    return true;
}

bool AtomicTextFile::writeLine(std::string_view line) {
    if (fd_ < 0 || failedErrno_ != 0) return false;
    buffer_.append(line);
    buffer_ += "\r\n";
    if (buffer_.size() >= FlushAt) return flushBuffer();
    return true;
}

SaveResult AtomicTextFile::commit() {
    if (fd_ < 0) return Refused(EBADF);
    bool ok = flushBuffer();
    if (ok && ::fsync(fd_) != 0) {
        failedErrno_ = errno;
        ok = false;
    }
    if (::close(fd_) != 0 && ok) {
        failedErrno_ = errno;
        ok = false;
    }
    fd_ = -1;
    if (ok && ::renameat(folderFd_, tempName_.c_str(), folderFd_, name_.c_str()) != 0) {
        failedErrno_ = errno;
        ok = false;
    }
    if (ok) tempName_.clear();
    abort();  // removes the temporary file when it was not renamed
    if (!ok) return Refused(failedErrno_);
    return SaveResult::Saved();
}

void AtomicTextFile::abort() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempName_.empty()) {
        ::unlinkat(folderFd_, tempName_.c_str(), 0);
        tempName_.clear();
    }
    closeFolder();
    buffer_.clear();
}

std::string AtomicTextFile::writeFailure() const { return failedErrno_ != 0 ? Reason(failedErrno_) : std::string(); }

SaveResult SaveTextFile(const std::string& path, const ContentWriter& write, LinkAtPath links, FolderRule folders) {
    AtomicTextFile file;
    const SaveResult opened = file.open(path, links, folders);
    if (!opened.saved()) return opened;
    if (!write(file)) {
        file.abort();
        return SaveFailure{SaveFailure::Kind::StoppedPartWay, file.writeFailure()};
    }
    return file.commit();
}

SaveResult SaveTextFile(const std::string& path, const std::vector<std::string>& lines, LinkAtPath links,
                        FolderRule folders) {
    const auto writeLines = [&](engine::LineSink& file) {
        for (const std::string& line : lines)
            if (!file.writeLine(line)) return false;
        return true;
    };
    return SaveTextFile(path, writeLines, links, folders);
}

Standing LookAtName(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Standing::Nothing;
    if (S_ISREG(st.st_mode)) return Standing::RegularFile;
    if (S_ISDIR(st.st_mode)) return Standing::Folder;
    return Standing::Other;
}

}  // namespace files
