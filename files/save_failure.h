// How the file layer says whether a save or an append took place. On failure
// the file at the name is as it was.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>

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

}  // namespace files
