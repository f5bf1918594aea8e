#include "desktop/start_detached.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <fstream>
#include <iterator>
#include <pthread.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

// What the started program writes into a FIFO, whose path it is given as the last argument:
// reading it waits for the program, not for a clock.
std::string StartAndHear(const std::string& program, std::vector<std::string> arguments) {
    test_support::TempFolder folder;
    const std::string heard = folder.file("heard");
    if (::mkfifo(heard.c_str(), 0600) != 0) return "no FIFO";
    arguments.back() += heard;
    if (!desktop::StartDetached(program, arguments)) return "not started";
    std::ifstream fifo(heard, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(fifo)), std::istreambuf_iterator<char>());
}

// The state letter in /proc/<pid>/stat ("Z" for a zombie), "gone" when there is none.
std::string ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return "gone";
    const auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? "?" : line.substr(close + 2, 1);
}

// True once the program has ended and been collected: it is no longer this process's child.
// The starter collects it from its own thread, so this is asked until the answer comes (bounded).
bool Collected(pid_t pid) {
    for (int tries = 0; tries < 10000; ++tries) {
        siginfo_t info{};
        if (::waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The announcer runs for days and starts a viewer at every "Log book": none of them may stay a zombie.
TEST(StartDetached, AProgramThatEndsIsCollected) {
    struct sigaction chld = {};
    ASSERT_EQ(::sigaction(SIGCHLD, nullptr, &chld), 0);
    ASSERT_NE(chld.sa_handler, SIG_IGN) << "with SIGCHLD ignored the system collects every child itself";

    const std::string said = StartAndHear("/bin/sh", {"-c", "echo $$ > \"$0\"", ""});
    const pid_t pid = static_cast<pid_t>(std::atol(said.c_str()));
    ASSERT_GT(pid, 0) << said;
    EXPECT_TRUE(Collected(pid)) << "process " << pid << " is in state " << ProcessState(pid);
}

// The media player blocks and ignores SIGPIPE in the threads it runs; a viewer started from the
// announcer begins as one started from the desktop: nothing blocked, and a broken pipe ends it.
TEST(StartDetached, TheProgramStartsWithNoSignalBlockedAndABrokenPipeEndingIt) {
    sigset_t brokenPipe, before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &brokenPipe, &before), 0);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction old = {};
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &old), 0);

    // Copied by a program that keeps the mask it is given (a shell would clear it itself).
    const std::string status = StartAndHear("/bin/dd", {"if=/proc/self/status", "status=none", "of="});

    ::sigaction(SIGPIPE, &old, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);

    std::istringstream lines(status);
    std::string name, blocked, ignored;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        fields >> name;
        if (name == "SigBlk:") fields >> blocked;
        if (name == "SigIgn:") fields >> ignored;
    }
    EXPECT_EQ(blocked, "0000000000000000") << status;
    ASSERT_FALSE(ignored.empty()) << status;
    // SIGPIPE is signal 13: bit 12 of the mask.
    EXPECT_EQ(std::stoull(ignored, nullptr, 16) & (1ull << 12), 0u) << status;
}

}  // namespace
