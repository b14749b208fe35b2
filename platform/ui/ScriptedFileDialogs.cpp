/*
 * Records each request and answers it with the oldest queued entry; Open and Save draw from the
 * same queue.
 */
#include "platform/ui/ScriptedFileDialogs.h"

namespace ink {

std::optional<std::filesystem::path> ScriptedFileDialogs::Answer(bool save,
                                                                 const FileDialogRequest& request) {
    // Recorded before the queue is looked at, so cancelled dialogs are listed too.
    shown_.push_back({save, request});
    if (answers_.empty()) {
        return std::nullopt;
    }
    // A queued nullopt is a cancel as well, but it uses up an entry.
    std::optional<std::filesystem::path> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::Open(const FileDialogRequest& request) {
    return Answer(false, request);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::Save(const FileDialogRequest& request) {
    return Answer(true, request);
}

}  // namespace ink
