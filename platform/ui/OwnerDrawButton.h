#pragma once

#include <QPushButton>
#include <functional>
#include <string>

class QPainter;

namespace ink {

struct ButtonDrawState {
    QRect rect;
    bool pressed = false;
    bool focused = false;
    bool enabled = true;
    std::string text;  // 8-bit game text
};

// A push button that its owner paints. Every paint draws the whole button.
// Subclasses override Draw; otherwise the drawer set by the owner is used,
// and without one nothing is drawn.
class OwnerDrawButton : public QPushButton {
    Q_OBJECT
public:
    using Drawer = std::function<void(QPainter&, const ButtonDrawState&)>;

    explicit OwnerDrawButton(QWidget* parent = nullptr);

    void SetDrawer(Drawer drawer) { drawer_ = std::move(drawer); }

protected:
    virtual void Draw(QPainter& painter, const ButtonDrawState& state);
    void paintEvent(QPaintEvent* event) override;

private:
    Drawer drawer_;
};

}  // namespace ink
