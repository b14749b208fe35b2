#pragma once

#include <QStatusBar>
#include <string>
#include <string_view>
#include <vector>

class QLabel;

namespace ink {

// A status bar of fixed panes, left to right. A text pane's width is fixed by
// the text it is created with; the prompt pane shows a command's prompt while
// a menu item or toolbar button is under the pointer, and "Ready" otherwise.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr const char* kIdleText = "Ready";

    explicit StatusBar(QWidget* parent = nullptr);

    // Returns the pane's index.
    int AddPane(int id, std::string_view initialText);
    int AddPromptPane(int id, int width);

    int PaneCount() const { return static_cast<int>(panes_.size()); }
    int IndexOf(int id) const;
    void SetPaneText(int index, std::string_view text);
    std::string PaneText(int index) const;
    int PaneWidth(int index) const;

    // An empty prompt shows the idle text.
    void ShowPrompt(std::string_view prompt);
    std::string Prompt() const;

private:
    struct Pane {
        int id;
        QLabel* label;
    };
    QLabel* MakeLabel();

    std::vector<Pane> panes_;
    int promptIndex_ = -1;
};

}  // namespace ink
