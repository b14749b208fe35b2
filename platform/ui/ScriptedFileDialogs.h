#pragma once

#include <deque>
#include <vector>

#include "platform/ui/FileDialogService.h"

namespace ink {

// For tests: answers from a queue (cancel when it is empty) and remembers
// every request.
class ScriptedFileDialogs : public FileDialogService {
public:
    struct Shown {
        bool save;
        FileDialogRequest request;
    };

    std::optional<std::filesystem::path> Open(const FileDialogRequest& request) override;
    std::optional<std::filesystem::path> Save(const FileDialogRequest& request) override;

    void QueueAnswer(std::optional<std::filesystem::path> answer) {
        answers_.push_back(std::move(answer));
    }
    const std::vector<Shown>& ShownDialogs() const { return shown_; }

private:
    std::optional<std::filesystem::path> Answer(bool save, const FileDialogRequest& request);

    std::deque<std::optional<std::filesystem::path>> answers_;
    std::vector<Shown> shown_;
};

}  // namespace ink
