/*
 * ScriptedDesktop stands in for the real desktop in tests. Each call the program makes out of
 * itself is recorded in public vectors and counters, and each answer comes from a field the test
 * set beforehand: the answer queue, the clock, the folders and the tray's presence. A test sets
 * those fields, lets the program run, then reads the records. ScriptedMediaPlayer writes its calls
 * into its owner's playerCalls, and the desktop's player field points at the newest one.
 */
#include "tests/support/scripted_desktop.h"

#include "window_common/path_text.h"
#include "desktop/private_folder.h"

#include <unistd.h>

#include <algorithm>

namespace test_support {

// The folders are set in the body: the temporary dirs are declared after them,
// so they are not yet made when the member initialisers run.
ScriptedDesktop::ScriptedDesktop() : clock(QDate(2026, 1, 1), QTime(12, 0, 0)) {
    folder = folderDir_.path();
    temp = tempDir_.path() + "/";
}

ScriptedDesktop::~ScriptedDesktop() { player = nullptr; }

void ScriptedDesktop::clickTray(desktop::TrayEvent event) {
    if (trayCallback) trayCallback(event);
}

// The box is recorded before duringMessageBox runs, so the hook sees it as messageBoxes.back().
// Answers come front first, then defaultAnswer: with answers {2}, the first call returns 2 and
// every later call returns defaultAnswer.
int ScriptedDesktop::messageBox(const QString& text, int style, const QString& title) {
    messageBoxes.push_back({text, style, title});
    if (duringMessageBox) duringMessageBox(messageBoxes.back());
    if (answers.empty()) return defaultAnswer;
    int a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedDesktop::startCommandLine(const std::string& line, int showState) {
    commandLines.push_back({window_common::PathText(line), showState, line});
    return commandLinesStart;
}

int ScriptedDesktop::shellOpen(const std::string& target, const QString& parameters) {
    shellOpens.push_back({window_common::PathText(target), parameters});
    return shellOpenResult;
}

void ScriptedDesktop::setClipboardText(const QString& text) { clipboard.push_back(text); }
void ScriptedDesktop::beep() { ++beeps; }
QDateTime ScriptedDesktop::now() { return clock; }
std::string ScriptedDesktop::programFolder() {
    return folderBytes.empty() ? window_common::PathBytes(folder) : folderBytes;
}
// With no ownTempFolder, tempBytes is used if set, otherwise temp, along with tempRefusal.
// Otherwise ChoosePrivateFolder judges ownTempFolder afresh for the current user at every call.
desktop::TempFolder ScriptedDesktop::tempFolder() {
    if (ownTempFolder.isEmpty())
        return {tempBytes.empty() ? window_common::PathBytes(temp) : tempBytes, tempRefusal.toStdString()};
    return desktop::ChoosePrivateFolder({"", "", window_common::PathBytes(ownTempFolder), ::getuid()});
}

// A won title is only recorded, not added to runningWindowTitles, so the same title can be won
// again.
bool ScriptedDesktop::claimWindowTitle(const QString& title) {
    const bool held =
        std::find(runningWindowTitles.begin(), runningWindowTitles.end(), title) != runningWindowTitles.end();
    if (!held) claimedTitles.push_back(title);
    return !held;
}

bool ScriptedDesktop::trayAvailable() { return trayPresent; }

// The icon, tip and callback are kept even without a tray; only trayShown and the result follow
// trayPresent.
bool ScriptedDesktop::addTrayIcon(const QIcon& icon, const QString& tip,
                                  std::function<void(desktop::TrayEvent)> onEvent) {
    ++trayAdds;
    trayIcon = icon;
    trayTip = tip;
    trayShown = trayPresent;
    trayCallback = std::move(onEvent);
    return trayPresent;
}

void ScriptedDesktop::deleteTrayIcon() {
    ++trayDeletes;
    trayShown = false;
}

void ScriptedDesktop::popupMenu(QMenu* menu) { popups.push_back(menu); }

std::unique_ptr<desktop::MediaPlayer> ScriptedDesktop::createMediaPlayer() {
    auto p = std::make_unique<ScriptedMediaPlayer>(*this);
    player = p.get();
    return p;
}

void ScriptedDesktop::clearWindowName(QWidget* window) { namelessWindows.push_back(window); }

// Clears the desktop's pointer only while this is still the newest player.
ScriptedMediaPlayer::~ScriptedMediaPlayer() {
    if (owner_.player == this) owner_.player = nullptr;
}

// An empty path sets state to 0; any other path sets playStateWhilePlaying, which is 3 by default.
void ScriptedMediaPlayer::setFileName(const std::string& path) {
    fileName = window_common::PathText(path);
    state = path.empty() ? 0 : owner_.playStateWhilePlaying;
    owner_.playerCalls.push_back({PlayerCall::FileName, fileName, 0, path});
}

void ScriptedMediaPlayer::stop() {
    state = 0;
    owner_.playerCalls.push_back({PlayerCall::Stop, {}, 0, {}});
}

void ScriptedMediaPlayer::setVolume(int hundredthsOfDecibel) {
    volume = hundredthsOfDecibel;
    owner_.playerCalls.push_back({PlayerCall::Volume, {}, hundredthsOfDecibel, {}});
}

}  // namespace test_support
