/*
 * Sorts stat results by type and owner against the calling process's real uid; IsPlantedLink takes
 * its own lstat, and WhyNotPrivateFolder returns the first failed test as a sentence ending.
 */
#include "files/ownership.h"

#include <unistd.h>

namespace files {

bool IsUsersOwnLink(const struct stat& st) { return S_ISLNK(st.st_mode) && st.st_uid == ::getuid(); }

bool IsAnotherUsersLink(const struct stat& st) { return S_ISLNK(st.st_mode) && !IsUsersOwnLink(st); }

bool IsUsersOwnFileWithOneName(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == ::getuid() && st.st_nlink == 1;
}

bool IsPlantedLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && IsAnotherUsersLink(st);
}

// Tests run in order, so a link owned by another user is reported as a link.
std::string WhyNotPrivateFolder(const struct stat& st, uid_t user) {
    if (S_ISLNK(st.st_mode)) return "it is a link";
    if (!S_ISDIR(st.st_mode)) return "it is no folder";
    if (st.st_uid != user) return "it belongs to another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "others can write into it";
    return {};
}

}  // namespace files
