/*
 * Opens no window: requests are appended to a list in call order and closes are counted, so that a
 * test can compare them afterwards.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/HelpService.h"

namespace ink {

// For tests: remembers every request; a topic of nothing is the contents.
class RecordingHelp : public HelpService {
public:
    struct Request {
        std::string helpFile;
        std::optional<int> topic;
        // Compares file and topic together; a request for the contents differs from one for topic
        // 0.
        bool operator==(const Request&) const = default;
    };

    void ShowContents(std::string_view helpFile) override {
        // The name is copied, since the caller's characters need not outlive the call.
        requests_.push_back({std::string(helpFile), std::nullopt});
    }
    void ShowTopic(std::string_view helpFile, int topic) override {
        requests_.push_back({std::string(helpFile), topic});
    }
    void Close() override { ++closes_; }
    const std::vector<Request>& Requests() const { return requests_; }
    int Closes() const { return closes_; }

private:
    std::vector<Request> requests_;
    int closes_ = 0;
};

}  // namespace ink
