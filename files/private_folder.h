// Judging a folder that is to be the user's alone, and making one: nobody else
// may plant files or links in it. Which folders are tried is the platform's
// choice; how each is judged is decided here.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace files {

// Empty when path, a folder the session made for the user, is private to user:
// a full path to a folder belonging to user that no one else can write into.
// A link to it is followed: the session's own. st is then what was judged.
// Otherwise why not, as the end of a sentence.
std::string WhyNotSessionFolder(const std::string& path, uid_t user, struct stat& st);

// Whether a missing parent of the folder is made too (mode 0700), as the
// .cache of a new home folder may be missing. A failure shows in the making of
// the folder itself.
enum class MissingParent { Refuse, Make };

// Makes the folder at path with mode 0700 when missing, and judges it without
// following a link: whoever made a link chose where it leads. Empty when path
// is a full path to a folder belonging to user that no one else can write
// into; st is then what was judged. Otherwise why not, as the end of a
// sentence: "it is no full path", the system's reason, or why it is not
// private.
std::string MakePrivateFolder(const std::string& path, uid_t user, struct stat& st,
                              MissingParent parent = MissingParent::Refuse);

}  // namespace files
