/*
 * Builds a status bar from text panes, converting between Windows-1252 text and the labels' own
 * strings. Panes are addressed by the order in which they were added, and IndexOf turns an id into
 * that index. ShowPrompt and Prompt work on the pane made by AddPromptPane, which shows the idle
 * text when there is no prompt.
 */
#include "platform/ui/StatusBar.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/TextCodec.h"

namespace ink {
namespace {

// A pane that asks for its width but gives it up when the frame is narrower
// than all panes together, so that the panes never widen the frame.
class PaneLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Preferred width in pixels, set by AddPromptPane.
    int wanted = 0;
    QSize sizeHint() const override { return QSize(wanted, QLabel::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }
};

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {}

QLabel* StatusBar::MakeLabel() {
    auto* label = new PaneLabel(this);
    // Markup in a text, such as "<b>", is shown as it stands.
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setContentsMargins(2, 0, 2, 0);
    return label;
}

int StatusBar::AddPane(int id, std::string_view initialText) {
    QLabel* label = MakeLabel();
    const QString text = FromCp1252(initialText);
    label->setText(text);
    // The width is fixed once; later texts are cut at the pane's edge.
    const QMargins m = label->contentsMargins();
    const int frame = 2 * label->frameWidth();
    // A text 50 pixels wide with contents margins of 2 and 2, a frame of 1 and no label margin
    // gives 50 + 2 + 2 + 2 = 56.
    label->setFixedWidth(QFontMetrics(label->font()).horizontalAdvance(text) + m.left() +
                         m.right() + frame + 2 * label->margin());
    addWidget(label);
    panes_.push_back({id, label});
    return PaneCount() - 1;
}

int StatusBar::AddPromptPane(int id, int width) {
    // The cast holds because MakeLabel creates a PaneLabel each time.
    auto* label = static_cast<PaneLabel*>(MakeLabel());
    label->wanted = width;
    label->setMaximumWidth(width);
    // Maximum makes the size hint the upper limit: the pane may shrink below `width` but not grow
    // past it.
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    addWidget(label);
    panes_.push_back({id, label});
    // Must be set before ShowPrompt, which writes to the pane at this index.
    promptIndex_ = PaneCount() - 1;
    ShowPrompt({});
    return promptIndex_;
}

// If two panes share an id, the one added first is found. The -1 for an unknown id is ignored by
// SetPaneText and gives an empty text or width 0 from the getters.
int StatusBar::IndexOf(int id) const {
    for (size_t i = 0; i < panes_.size(); ++i) {
        if (panes_[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void StatusBar::SetPaneText(int index, std::string_view text) {
    if (index < 0 || index >= PaneCount()) {
        return;
    }
    panes_[index].label->setText(FromCp1252(text));
}

std::string StatusBar::PaneText(int index) const {
    if (index < 0 || index >= PaneCount()) {
        return {};
    }
    return ToCp1252(panes_[index].label->text());
}

int StatusBar::PaneWidth(int index) const {
    if (index < 0 || index >= PaneCount()) {
        return 0;
    }
    // Both kinds of pane have their set width as maximum, so a squeezed prompt pane still reports
    // its full width.
    return panes_[index].label->maximumWidth();
}

void StatusBar::ShowPrompt(std::string_view prompt) {
    SetPaneText(promptIndex_, prompt.empty() ? std::string_view(kIdleText) : prompt);
}

std::string StatusBar::Prompt() const {
    return PaneText(promptIndex_);
}

}  // namespace ink
