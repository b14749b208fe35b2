#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace ink {

// A plain control that its owner paints: the slot for pictures and bitmaps
// in dialogs. Like a static control it lets clicks through to the dialog
// unless told to take them.
class PaintedControl : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&)>;

    explicit PaintedControl(QWidget* parent = nullptr);

    void SetPainter(Painter painter) { painter_ = std::move(painter); }
    void SetTakesMouse(bool on);

protected:
    // The default runs the painter set by the owner.
    virtual void OnPaint(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

}  // namespace ink
