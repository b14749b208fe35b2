#pragma once

#include <string>

namespace ink {

// The game's side of an answer button: the guide and the rule chart pass
// every press on to it, so both judge, count and score alike.
class AnswerJudge {
public:
    virtual ~AnswerJudge() = default;
    // 1 when the code answers the selected field.
    virtual int CheckAnswer(const std::string& code) = 0;
    virtual void CountCorrection() = 0;
    virtual void ScoreAnswer(const std::string& code) = 0;
};

}  // namespace ink
