/*
 * Tests the choice of a per-user private folder. The candidates are the session's runtime folder,
 * the system's user folder, a fallback and an optional home cache folder, all checked against a
 * user id. UsablePrivateFolders lists each usable folder once, in that order, with a trailing
 * slash. ChoosePrivateFolder returns the first of them, or an empty path and a refusal that names
 * the fallback. The fixture makes test folders with exact modes under a temporary base.
 */
#include "desktop/private_folder.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PrivateFolderTest : public ::testing::Test {
protected:
    // chmod sets the exact mode after creation, since the mode that create_directory gives is
    // masked by the umask.
    std::string folder(const std::string& name, mode_t mode) const {
        const fs::path p = base / name;
        fs::create_directory(p);
        ::chmod(p.c_str(), mode);
        return p.string();
    }

    test_support::TempFolder temp;
    // This works only because temp is declared first, as members are built in declaration order.
    const fs::path base = temp.path();
    const uid_t me = ::getuid();
};

TEST_F(PrivateFolderTest, TheSessionsRuntimeFolderWhenItIsPrivate) {
    const std::string runtime = folder("run", 0700);
    const std::string fallback = (base / "made").string();
    EXPECT_EQ(desktop::ChoosePrivateFolder({runtime, "", fallback, me}).path, runtime + "/");
    // With or without a trailing slash given, the path comes back with exactly one.
    EXPECT_EQ(desktop::ChoosePrivateFolder({runtime + "/", "", fallback, me}).path, runtime + "/");
    // A private runtime folder is taken without the fallback ever being made.
    EXPECT_FALSE(fs::exists(fallback));

    // Unset, open to others, or a private folder named from the current folder:
    // the program's own folder instead.
    const std::string relative = fs::relative(folder("relative", 0700), fs::current_path()).string();
    // The relative name must not start with '/' yet must exist as a private folder, so it is
    // refused for its form alone.
    ASSERT_NE(relative.front(), '/');
    ASSERT_TRUE(fs::is_directory(relative));
    for (const std::string& notPrivate : {std::string(), folder("open", 0777), relative}) {
        const desktop::PrivateFolder chosen = desktop::ChoosePrivateFolder({notPrivate, "", fallback, me});
        EXPECT_EQ(chosen.path, fallback + "/") << notPrivate;
        EXPECT_TRUE(chosen.refusal.empty());
    }
    // The chooser made the missing fallback itself: a folder of mode 0700 owned by the running
    // user.
    struct stat st {};
    ASSERT_EQ(::lstat(fallback.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, me);
}

TEST_F(PrivateFolderTest, AFolderOthersCouldPlantFilesInIsRefused) {
    const std::string own = folder("own", 0700);
    fs::create_symlink(own, base / "link");
    std::ofstream(base / "file") << "x";
    // With no runtime or user folder, each unusable fallback gives an empty path and "The temp
    // folder <path> cannot be used: " plus a reason; group write (0770) counts as others writing,
    // a link is refused even when its target is private, and a missing parent gives the system's
    // error text.
    struct Case {
        std::string fallback;
        const char* reason;
    } cases[] = {
        {folder("open", 0777), "others can write into it."},
        {folder("group", 0770), "others can write into it."},
        {(base / "link").string(), "it is a link."},
        {(base / "file").string(), "it is no folder."},
        {(base / "missing" / "made").string(), "No such file or directory."},
        {fs::relative(own, fs::current_path()).string(), "it is no full path."},
    };
    for (const Case& c : cases) {
        const desktop::PrivateFolder chosen = desktop::ChoosePrivateFolder({"", "", c.fallback, me});
        EXPECT_TRUE(chosen.path.empty()) << c.fallback;
        EXPECT_EQ(chosen.refusal, "The temp folder " + c.fallback + " cannot be used: " + c.reason);
    }
}

TEST_F(PrivateFolderTest, AnotherUsersFolderIsRefused) {
    const std::string theirs = folder("mine", 0700);
    // The folder belongs to us, so with uid me+1 it counts as another user's.
    const uid_t someoneElse = me + 1;  // the folder is ours, so it is not theirs
    for (const std::string& runtime : {std::string(), theirs}) {
        const desktop::PrivateFolder chosen = desktop::ChoosePrivateFolder({runtime, theirs, theirs, someoneElse});
        EXPECT_TRUE(chosen.path.empty()) << runtime;
        EXPECT_EQ(chosen.refusal, "The temp folder " + theirs + " cannot be used: it belongs to another user.");
    }
}

// Every usable folder in order, each once: the session's, the system's
// /run/user/<uid>, then the program's own.
TEST_F(PrivateFolderTest, EveryUsableCandidateInOrderEachFolderOnce) {
    const std::string run = folder("run", 0700);
    const std::string user = folder("user", 0700);
    const std::string open = folder("open", 0777);
    const std::string squatted = folder("squatted", 0777);
    const std::string theirs = folder("theirs", 0700);
    // Giving a folder to uid 65534 needs privileges the test process must have, or this assertion
    // stops the test.
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    fs::create_symlink(run, base / "run-link");
    const std::string runLink = (base / "run-link").string();
    const std::string made = (base / "made").string();
    const std::string missing = (base / "missing").string();
    // A home folder with no .cache yet, and a .cache/kelvora that is a link.
    const std::string home = folder("home", 0700) + "/.cache/kelvora";
    fs::create_directories(base / "linked" / ".cache");
    fs::create_symlink(run, base / "linked" / ".cache" / "kelvora");
    const std::string homeLink = (base / "linked" / ".cache" / "kelvora").string();
    // An empty home means there is no home candidate.
    struct Case {
        std::string runtimeDir, runUser, fallback;
        std::vector<std::string> usable;
        std::string refusal;
        std::string home = "";
    } cases[] = {
        {run, user, made, {run + "/", user + "/", made + "/"}, ""},
        {"", user, made, {user + "/", made + "/"}, ""},
        {open, user, made, {user + "/", made + "/"}, ""},
        {theirs, theirs, made, {made + "/"}, ""},
        {run, run, made, {run + "/", made + "/"}, ""},
        {runLink, run, made, {runLink + "/", made + "/"}, ""},  // one folder by two names
        {run, missing, run, {run + "/"}, ""},
        {"", user, squatted, {user + "/"}, ""},
        {"", user, theirs, {user + "/"}, ""},
        {"", missing, squatted, {}, "The temp folder " + squatted + " cannot be used: others can write into it."},
        {"", missing, theirs, {}, "The temp folder " + theirs + " cannot be used: it belongs to another user."},
        {"", missing, theirs, {home + "/"}, "", home},
        {run, user, made, {run + "/", user + "/", made + "/", home + "/"}, "", home},
        {"",
         missing,
         theirs,
         {},
         "The temp folder " + theirs + " cannot be used: it belongs to another user.",
         homeLink},
    };
    // Trace: {run, missing, run} lists run once, since the fallback is the same folder; the
    // runLink case drops run as the user folder because it is the same folder under another name;
    // a home candidate comes last; when nothing is usable, the refusal names the fallback, even
    // when the home candidate is a link.
    for (const Case& c : cases) {
        const std::string where = c.runtimeDir + " | " + c.runUser + " | " + c.fallback + " | " + c.home;
        const desktop::PrivateFolderCandidates candidates{c.runtimeDir, c.runUser, c.fallback, me, c.home};
        std::vector<std::string> usable;
        for (const desktop::UsableFolder& f : desktop::UsablePrivateFolders(candidates)) usable.push_back(f.path);
        EXPECT_EQ(usable, c.usable) << where;

        const desktop::PrivateFolder first = desktop::ChoosePrivateFolder(candidates);
        // The first usable folder is the chosen one; with none usable the path is empty.
        EXPECT_EQ(first.path, c.usable.empty() ? std::string() : c.usable.front()) << where;
        EXPECT_EQ(first.refusal, c.refusal) << where;
    }
    // The home folder's .cache and the folder in it were made for the user alone.
    for (const fs::path made : {base / "home" / ".cache", fs::path(home)}) {
        // Both made folders have exactly 0700, with no setuid, setgid or sticky bit, and belong to
        // the running user.
        struct stat st {};
        ASSERT_EQ(::lstat(made.c_str(), &st), 0) << made;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << made;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
        EXPECT_EQ(st.st_uid, me) << made;
    }
    // The home link was refused and left in place, not replaced by a folder.
    EXPECT_TRUE(fs::is_symlink(homeLink));
}

// The running user's candidates: the home folder's comes from the user
// database, whatever $HOME says.
TEST_F(PrivateFolderTest, TheHomeCandidateIsInTheUsersOwnHomeFolder) {
    // HOME is saved so it can be restored, or unset again, right after the candidates are read.
    const char* oldHome = std::getenv("HOME");
    const std::string kept = oldHome ? oldHome : "";
    ::setenv("HOME", base.c_str(), 1);
    // The candidates are taken while HOME points at the temporary base.
    const desktop::PrivateFolderCandidates candidates = desktop::UsersPrivateFolderCandidates();
    if (oldHome)
        ::setenv("HOME", kept.c_str(), 1);
    else
        ::unsetenv("HOME");
    const struct passwd* entry = ::getpwuid(me);
    ASSERT_NE(entry, nullptr);
    // The home comes from getpwuid, not from HOME; the fallback for uid 1000, for example, is
    // "/tmp/kelvora-1000".
    EXPECT_EQ(candidates.home, std::string(entry->pw_dir) + "/.cache/kelvora");
    EXPECT_EQ(candidates.fallback, "/tmp/kelvora-" + std::to_string(me));
}

}  // namespace
