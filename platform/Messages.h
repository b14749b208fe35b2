#pragma once

#include <deque>
#include <string>
#include <vector>

namespace ink {

enum class MessageIcon { None, Exclamation, Question };
enum class MessageButtons { Ok, YesNo };

// Results as the game compares them.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;
inline constexpr int kResultYes = 6;
inline constexpr int kResultNo = 7;

inline constexpr const char* kApplicationName = "Inkwarden";

// Texts are 8-bit game text; an empty caption shows the application's name.
struct MessageRequest {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    std::string ShownCaption() const { return caption.empty() ? kApplicationName : caption; }
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int Show(const MessageRequest& request) = 0;
};

// For tests and tools: records every message and answers from a script
// (OK or Yes when the script is empty).
class ScriptedMessages : public MessageService {
public:
    int Show(const MessageRequest& request) override;

    void QueueAnswer(int result) { answers_.push_back(result); }
    const std::vector<MessageRequest>& Shown() const { return shown_; }
    void Clear() { shown_.clear(); }

private:
    std::vector<MessageRequest> shown_;
    std::deque<int> answers_;
};

}  // namespace ink
