#pragma once

#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <functional>
#include <vector>

#include "hypertext/PageModel.h"

namespace ink {

// The push buttons that stand for a list of answer-button records: one per
// record, placed, shown and pushed as the records and `pushed` say. A press
// hands the record's index to `pressed`.
class AnswerButtonWidgets {
public:
    AnswerButtonWidgets(QWidget* parent, QSize size) : parent_(parent), size_(size) {}

    void Sync(const std::vector<AnswerButtonRecord>& records,
              const std::function<bool(size_t)>& pushed,
              const std::function<void(size_t)>& pressed);
    // The window's Large Print zoom: records stay logical, widgets grow.
    void SetZoom(double zoom) { zoom_ = zoom; }
    QPushButton* At(size_t i) const { return i < buttons_.size() ? buttons_[i].data() : nullptr; }

private:
    QWidget* parent_;
    QSize size_;
    double zoom_ = 1.0;
    std::vector<QPointer<QPushButton>> buttons_;
    std::function<void(size_t)> pressed_;
};

}  // namespace ink
