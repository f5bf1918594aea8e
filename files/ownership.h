// Whose a file or folder is. Whose a symbolic link is decides what it means.
// The user's own link is followed. Another user's, in a folder others can
// write into, leads wherever they chose: it is never written through, only
// replaced itself. Likewise only a regular file of the user's own with exactly
// one name is ever taken as the user's (to append to, lock, take a mode from,
// or remove as left behind): a second name may be another user's hard link to
// it, or the user's own file linked in under a name the programs write to.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace files {

// st is from a look that follows no link (lstat, or fstat on an O_PATH handle).
bool IsUsersOwnLink(const struct stat& st);
bool IsAnotherUsersLink(const struct stat& st);

// st is from a look that follows no link, or from fstat on an open file.
bool IsUsersOwnFileWithOneName(const struct stat& st);

// Another user's link standing at path, from a look that follows no link.
bool IsPlantedLink(const std::string& path);

// When a folder is the user's alone: nobody else can plant files or links in
// it. Empty when st (from a look that follows no link) is a real folder
// belonging to user that no one else can write into; else why not, as the end
// of a sentence: "it is a link", "it is no folder", "it belongs to another
// user", "others can write into it".
std::string WhyNotPrivateFolder(const struct stat& st, uid_t user);

}  // namespace files
