#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <functional>
#include <vector>

#include "hypertext/PageOutline.h"

namespace ink {

class CMuWnd;

// An accessible interface over a drawn window that learns of the changes a
// listener must hear when the window redraws.
class RefreshingAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    virtual void Refresh() = 0;
};
// Refreshes the client's interface if assistive technology has asked for it.
void RefreshAccessible(QWidget* client);

// A part of a drawn window that is no object of its own: a heading, a
// paragraph or a link of a page, a field of a story. Its parent answers
// for it and tells it when it stops being valid.
class DrawnPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    struct Part {
        QAccessible::Role role = QAccessible::Paragraph;
        QString name;
        QString description;
        QAccessible::State state;
        QRect rect;                   // on the screen; empty: the parent's
        std::function<void()> press;  // its action; none when empty
    };
    explicit DrawnPartAccessible(QAccessibleInterface* parent) : parent_(parent) {}
    void Set(Part part) { part_ = std::move(part); }
    const Part& Get() const { return part_; }
    void Invalidate() { parent_ = nullptr; }

    bool isValid() const override { return parent_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_ ? parent_->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return part_.role; }
    QAccessible::State state() const override { return part_.state; }
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAccessibleInterface* parent_;
    Part part_;
};

// The parts a drawn window shows, kept while they stay the same kind and
// number so that a listener holding one keeps a valid object.
class DrawnParts {
public:
    explicit DrawnParts(QAccessibleInterface* owner) : owner_(owner) {}
    ~DrawnParts();
    // Makes exactly count parts; true when parts were added or dropped.
    bool Resize(size_t count);
    DrawnPartAccessible* At(size_t i) const { return i < parts_.size() ? parts_[i] : nullptr; }
    size_t Count() const { return parts_.size(); }
    int IndexOf(const QAccessibleInterface* part) const;

private:
    QAccessibleInterface* owner_;
    std::vector<DrawnPartAccessible*> parts_;
    std::vector<QAccessible::Id> ids_;
};

// A guide page or rule page as a document: its headings, paragraphs, links
// and answer buttons in page order. Links follow by their action; answer
// buttons are the window's push buttons, named by their rules.
class PageAccessible : public RefreshingAccessible {
public:
    PageAccessible(QWidget* client, CMuWnd& window);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    void Refresh() override;

private:
    void Update() const;

    CMuWnd& window_;
    mutable std::vector<PageItem> items_;
    mutable DrawnParts parts_;         // one per item; answer buttons' go unused
    std::vector<PageItem> refreshed_;  // what the last refresh saw
};

// Gives each answer button of the window its rule's name.
void NameAnswerButtons(CMuWnd& window);
// Gives a page window its accessible interface.
void MakePageAccessible(CMuWnd& window);

}  // namespace ink
