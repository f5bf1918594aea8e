#include "desktop/private_folder.h"

#include "files/path_parts.h"
#include "files/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

std::string WithSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path + "/";
}

// Makes the program's own folder when missing; empty when usable, else the refusal.
std::string MakeOwnFolder(const std::string& path, uid_t user, struct stat& st,
                          files::MissingParent parent = files::MissingParent::Refuse) {
    const std::string why = files::MakePrivateFolder(path, user, st, parent);
    return why.empty() ? std::string() : TempFolderRefusal(path, why);
}

// Walks the candidates in order; stops at the first usable one when asked to,
// so that the program's own folder is only made when it is needed.
std::vector<UsableFolder> Usable(const PrivateFolderCandidates& c, bool firstOnly, std::string& refusal) {
    std::vector<UsableFolder> usable;
    auto add = [&](const std::string& path, const struct stat& st) {
        for (const UsableFolder& f : usable) {
            if (f.device == st.st_dev && f.inode == st.st_ino) return;
        }
        usable.push_back({WithSlash(path), st.st_dev, st.st_ino});
    };
    struct stat st {};
    for (const std::string* session : {&c.runtimeDir, &c.runUser}) {
        // The session made this one for the user; a link to it is the session's own.
        if (files::WhyNotSessionFolder(*session, c.user, st).empty()) add(*session, st);
        if (firstOnly && !usable.empty()) return usable;
    }
    refusal = MakeOwnFolder(c.fallback, c.user, st);
    if (refusal.empty()) add(c.fallback, st);
    if (firstOnly && !usable.empty()) return usable;
    if (!c.home.empty()) {
        // Its .cache may be missing in a new home folder.
        if (MakeOwnFolder(c.home, c.user, st, files::MissingParent::Make).empty()) add(c.home, st);
    }
    if (!usable.empty()) refusal.clear();
    return usable;
}

// <home>/.cache/kelvora of the user's home folder as the user database has it:
// the environment's $HOME may name any folder. Empty when there is none.
std::string UsersHomeCacheFolder(uid_t user) {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return {};
    return files::FileInFolder(files::FileInFolder(found->pw_dir, ".cache"), "kelvora");
}

}  // namespace

std::string TempFolderRefusal(const std::string& folder, const std::string& why) {
    return "The temp folder " + folder + " cannot be used: " + why + ".";
}

PrivateFolderCandidates UsersPrivateFolderCandidates() {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    const uid_t user = ::getuid();
    return {runtimeDir ? runtimeDir : "", "/run/user/" + std::to_string(user), "/tmp/kelvora-" + std::to_string(user),
            user, UsersHomeCacheFolder(user)};
}

PrivateFolder ChoosePrivateFolder(const PrivateFolderCandidates& candidates) {
    std::string refusal;
    const std::vector<UsableFolder> usable = Usable(candidates, true, refusal);
    if (usable.empty()) return {{}, refusal};
    return {usable.front().path, {}};
}

PrivateFolder UsersPrivateFolder() { return ChoosePrivateFolder(UsersPrivateFolderCandidates()); }

std::vector<UsableFolder> UsablePrivateFolders(const PrivateFolderCandidates& candidates) {
    std::string refusal;
    return Usable(candidates, false, refusal);
}

}  // namespace desktop
