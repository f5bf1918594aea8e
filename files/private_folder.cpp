/*
 * Both functions refuse a relative path, then judge with WhyNotPrivateFolder: the session folder
 * is looked at through a link, a made folder without following one.
 */
#include "files/private_folder.h"

#include <cerrno>
#include <cstring>

#include "files/ownership.h"
#include "files/path_parts.h"

namespace files {

std::string WhyNotSessionFolder(const std::string& path, uid_t user, struct stat& st) {
    if (path.empty() || path[0] != '/') return "it is no full path";
    if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
    return WhyNotPrivateFolder(st, user);
}

std::string MakePrivateFolder(const std::string& path, uid_t user, struct stat& st, MissingParent parent) {
    if (path.empty() || path[0] != '/') return "it is no full path";
    if (parent == MissingParent::Make) {
        const std::string above = SplitPath(path).first;
        // A parent of "" or "/" is never made, and a failure here is left to show in the mkdir
        // below.
        if (above.size() > 1) ::mkdir(above.c_str(), 0700);
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
    if (::lstat(path.c_str(), &st) != 0) return std::strerror(errno);
    return WhyNotPrivateFolder(st, user);
}

}  // namespace files
