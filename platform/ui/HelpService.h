#pragma once

#include <string_view>

namespace ink {

// The help file, opened at its contents or at a numbered topic. The file is
// named as the game names it ("Items\IKW.hlp").
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void ShowContents(std::string_view helpFile) = 0;
    virtual void ShowTopic(std::string_view helpFile, int topic) = 0;
    // The program is ending: the help window goes with it.
    virtual void Close() {}
};

}  // namespace ink
