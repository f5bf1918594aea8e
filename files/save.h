// Where a save is decided: the one writer every save goes through, the one
// look at a name a caller may take before it, and how a save says whether it
// took place. On failure the file at the name is as it was.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/line_sink.h"

namespace files {

struct SaveFailure {
    enum class Kind {
        Refused,         // the system refused, or no regular file stands at the name
        FolderRefused,   // the folder is not the user's alone
        StoppedPartWay,  // the content could not be written whole
        NoFileToAppend,  // an append found no file fit to take it; nothing was written
    };
    Kind kind = Kind::Refused;
    // Plain English: the system's reason ("No such file or directory", "Not a
    // regular file"); for FolderRefused the end of a sentence ("it belongs to
    // another user"); for StoppedPartWay empty when the content's writer stopped
    // rather than the disk; for NoFileToAppend empty.
    std::string reason;

    bool operator==(const SaveFailure&) const = default;
};

// Saved, or the failure that kept the file as it was. There is no conversion
// to bool: saved() says which, so a test cannot be read the wrong way round.
class [[nodiscard]] SaveResult {
public:
    static SaveResult Saved() { return SaveResult(); }
    SaveResult(SaveFailure failure) : failure_(std::move(failure)) {}  // implicit: a failure is a result

    bool saved() const { return !failure_; }
    // Only for a result that is not saved().
    const SaveFailure& failure() const { return failure_.value(); }

    bool operator==(const SaveResult&) const = default;

private:
    SaveResult() = default;
    std::optional<SaveFailure> failure_;
};

// For test messages.
inline std::ostream& operator<<(std::ostream& out, const SaveFailure& failure) {
    return out << "SaveFailure(" << static_cast<int>(failure.kind) << ", \"" << failure.reason << "\")";
}
inline std::ostream& operator<<(std::ostream& out, const SaveResult& result) {
    return result.saved() ? out << "Saved" : out << result.failure();
}

// The reason text for a target that is no regular file.
inline constexpr const char* NotARegularFile = "Not a regular file";

// What a symbolic link standing at the path means: the user's own link to the
// file to replace, or a name in a folder others may plant links in, whose link
// is replaced itself and never written through. Follow follows only a link the
// user owns; a link another user planted is replaced as with ReplaceLink.
enum class LinkAtPath { Follow, ReplaceLink };

// Which folder may take the save: any the path leads to, or only a real folder
// of the user's that no one else can write into. The rule is applied to the
// folder the writer holds, so a folder someone remade under the name since it
// was last judged is refused. Its last component is looked at without
// following a link other than the user's own.
enum class FolderRule { Any, UsersAlone };

// Writes a text file so that the old one survives any failure: the lines go to a
// temporary file in the same folder, which replaces the file in one rename on
// commit. Only a regular file is ever replaced: a FIFO or device at the path is
// refused.
//
// One look at the name decides where the save goes, and the folder is held
// from then on: nothing there or a regular file, and the rename replaces
// whatever stands at the name by then (a rename never follows a link); a link to
// be replaced, and the link itself goes; the user's own link to follow, and the
// name it held in that look is decided the same way. Temporary files that killed
// saves of the same target left behind are removed on the way.
class AtomicTextFile : public engine::LineSink {
public:
    AtomicTextFile() = default;
    ~AtomicTextFile() override;  // aborts when not committed
    AtomicTextFile(const AtomicTextFile&) = delete;
    AtomicTextFile& operator=(const AtomicTextFile&) = delete;

    // Creates the temporary file beside path (beside the linked file when
    // following). Saved when the save may go on; otherwise the failure it ends
    // with (a folder the rule refuses gives FolderRefused).
    SaveResult open(const std::string& path, LinkAtPath links = LinkAtPath::Follow,
                    FolderRule folders = FolderRule::Any);
    // Appends line + CR LF; false once anything failed.
    bool writeLine(std::string_view line) override;
    // Flushes, closes and renames the temporary file over path.
    SaveResult commit();
    // Removes the temporary file; path is left as it was.
    void abort();
    // The system's reason a write failed; empty while none has.
    std::string writeFailure() const;

private:
    bool flushBuffer();
    void closeFolder();

    int fd_ = -1;
    int folderFd_ = -1;  // the target's folder, as found by the look
    std::string name_;   // the target's name in it
    std::string tempName_;
    std::string buffer_;
    int failedErrno_ = 0;
};

// Writes the content into the sink it is given; false when a line could not be
// written (the save then stops).
using ContentWriter = std::function<bool(engine::LineSink& file)>;

// The one way the programs save a file: the content, each line ended by CR LF,
// as the new content of path, written as above. A content writer that stops
// gives StoppedPartWay, and the old file stays.
SaveResult SaveTextFile(const std::string& path, const ContentWriter& write, LinkAtPath links = LinkAtPath::Follow,
                        FolderRule folders = FolderRule::Any);
SaveResult SaveTextFile(const std::string& path, const std::vector<std::string>& lines,
                        LinkAtPath links = LinkAtPath::Follow, FolderRule folders = FolderRule::Any);

// What stands at a name, from one look: for a caller that chooses its question
// or refusal before a save, which decides again from its own look.
enum class Standing {
    Nothing,      // nothing there, or the look could not reach it: the save says why
    RegularFile,  // a regular file
    Folder,       // a folder
    Other,        // a FIFO, a device, a socket
};

// One stat() of path. A link is followed, as a save follows one, so a link
// reports what it leads to, and a link leading nowhere reports Nothing.
Standing LookAtName(const std::string& path);

}  // namespace files
