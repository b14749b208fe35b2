/*
 * Presents a drawn page to assistive technology as a document whose children are headings,
 * paragraphs, links and answer buttons. Queries about children first run Update, which reads the
 * page outline anew and fills one drawn part per outline item, so an index means the same thing in
 * items_ and parts_. Answer buttons keep their slot there, but child and indexOfChild send callers
 * to the real push buttons. MakePageAccessible registers how the interface is made, and
 * RefreshAccessible later reports changed content to listeners.
 */
#include "hypertext/PageAccessible.h"

#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "hypertext/AccessibleFocus.h"
#include "hypertext/CMuWnd.h"
#include "hypertext/GuidePage.h"
#include "platform/TextCodec.h"
#include "platform/ui/AccessibleFactory.h"

namespace ink {

// The cast gives null both when no interface has been made and when the one made is of another
// type, and in either case nothing happens.
void RefreshAccessible(QWidget* client) {
    if (auto* made = dynamic_cast<RefreshingAccessible*>(CreatedAccessible(client))) {
        made->Refresh();
    }
}

QString DrawnPartAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return part_.name;
        case QAccessible::Description:
            return part_.description;
        default:
            return {};
    }
}

// Headings and paragraphs get no rectangle from Update, so they answer with the parent's. After
// Invalidate there is no parent to ask and the empty rectangle is returned.
QRect DrawnPartAccessible::rect() const {
    if (!part_.rect.isEmpty() || !parent_) {
        return part_.rect;
    }
    return parent_->rect();
}

void* DrawnPartAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && part_.press) {
        // The cast matters: with two base classes the action part may sit at another address than
        // the object, and a void pointer would lose the difference.
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QStringList DrawnPartAccessible::actionNames() const {
    return part_.press ? QStringList{pressAction()} : QStringList{};
}

void DrawnPartAccessible::doAction(const QString& actionName) {
    if (part_.press && actionName == pressAction()) {
        // A copy: the press may reload the page, which sets the parts anew.
        const std::function<void()> press = part_.press;
        press();
    }
}

DrawnParts::~DrawnParts() {
    Resize(0);
}

bool DrawnParts::Resize(size_t count) {
    if (count == parts_.size()) {
        return false;
    }
    // Dropping from the back leaves the earlier parts and their ids untouched: going from 5 to 3
    // removes index 4, then 3, and a listener holding part 0 keeps it.
    while (parts_.size() > count) {
        DrawnPartAccessible* part = parts_.back();
        const QAccessible::Id id = ids_.back();
        // Both vectors shrink together, so that ids_[i] stays the id of parts_[i].
        parts_.pop_back();
        ids_.pop_back();
        // At the program's end Qt may have deleted it already.
        if (QAccessible::accessibleInterface(id) == part) {
            part->Invalidate();
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    while (parts_.size() < count) {
        auto* part = new DrawnPartAccessible(owner_);
        ids_.push_back(QAccessible::registerAccessibleInterface(part));
        parts_.push_back(part);
    }
    return true;
}

// Compares addresses only and never reads through the pointer, so null or a foreign interface
// simply gives -1.
int DrawnParts::IndexOf(const QAccessibleInterface* part) const {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i] == part) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

PageAccessible::PageAccessible(QWidget* client, CMuWnd& window)
    : RefreshingAccessible(client, QAccessible::Document), window_(window), parts_(this) {}

QString PageAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return FromCp1252(window_.Page().Caption());
    }
    return RefreshingAccessible::text(t);
}

// Const because Qt's const queries call it, though it rewrites the mutable items_ and parts_.
// Resize has to come before the loop, since At gives null for an index past the count.
void PageAccessible::Update() const {
    const HtfPage& page = window_.Page();
    items_ = page.PageLoaded() ? PageOutline(page) : std::vector<PageItem>{};
    parts_.Resize(items_.size());
    const std::optional<size_t> focused = FocusedPageItem(page, items_);
    const int32_t top = page.VisibleTop();
    for (size_t i = 0; i < items_.size(); ++i) {
        const PageItem& item = items_[i];
        DrawnPartAccessible::Part part;
        part.name = FromCp1252(item.text);
        part.state.readOnly = true;
        // With nothing focused the optional is empty and compares unequal to every index.
        part.state.focused = focused == i;
        switch (item.kind) {
            case PageItem::kHeadingItem:
                part.role = QAccessible::Heading;
                break;
            case PageItem::kParagraphItem:
                part.role = QAccessible::Paragraph;
                break;
            case PageItem::kLinkItem: {
                part.role = QAccessible::Link;
                part.state.focusable = true;
                part.state.linked = true;
                const HtfLink& link = page.Links()[item.index];
                // A listener is told where a link leads that is not a page.
                if (link.opensPicture == 1) {
                    part.description = "opens a picture";
                } else if (GuidePage::OpensChart(link)) {
                    part.description = "opens a chart";
                }
                // Hot spots are in page coordinates, so the scroll offset comes off before mapping
                // to the screen: a top of 500 with the view starting at 480 lies 20 below the
                // client's upper edge.
                const QRect hot(link.hotSpot.left, link.hotSpot.top - top,
                                link.hotSpot.right - link.hotSpot.left,
                                link.hotSpot.bottom - link.hotSpot.top);
                part.rect = QRect(widget()->mapToGlobal(hot.topLeft()), hot.size());
                // The action keeps an index and not a reference, because it may run after the
                // page's links have been replaced; an index past the new list does nothing.
                const size_t index = item.index;
                CMuWnd* window = &window_;
                part.press = [window, index] {
                    HtfPage& p = window->Page();
                    if (index < p.Links().size()) {
                        // Copied first, since following the link may replace the list it lives in.
                        const HtfLink chosen = p.Links()[index];
                        p.OnLinkClick(chosen);
                    }
                };
                break;
            }
            case PageItem::kAnswerButtonItem:
                break;  // the window's own push button stands for it
        }
        parts_.At(i)->Set(std::move(part));
    }
}

int PageAccessible::childCount() const {
    Update();
    return static_cast<int>(items_.size());
}

QAccessibleInterface* PageAccessible::child(int index) const {
    Update();
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) {
        return nullptr;
    }
    const PageItem& item = items_[static_cast<size_t>(index)];
    if (item.kind == PageItem::kAnswerButtonItem) {
        QPushButton* button = window_.AnswerButtonWidget(item.index);
        return button ? QAccessible::queryAccessibleInterface(button) : nullptr;
    }
    return parts_.At(static_cast<size_t>(index));
}

// A drawn part is found by its address, a push button by the widget behind its interface.
int PageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    Update();
    if (const int drawn = parts_.IndexOf(child); drawn >= 0) {
        return drawn;
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].kind == PageItem::kAnswerButtonItem && child &&
            child->object() == window_.AnswerButtonWidget(items_[i].index)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The page's own focus comes first; the widget's answer is used only when no outline item is
// focused.
QAccessibleInterface* PageAccessible::focusChild() const {
    Update();
    if (const std::optional<size_t> focused = FocusedPageItem(window_.Page(), items_)) {
        return child(static_cast<int>(*focused));
    }
    return RefreshingAccessible::focusChild();
}

// Compares kind and text alone, so scrolling or moving the focus raises no event here. The first
// refresh of a page with items compares against an empty list and does raise both.
void PageAccessible::Refresh() {
    Update();
    const bool same = refreshed_.size() == items_.size() &&
                      std::equal(refreshed_.begin(), refreshed_.end(), items_.begin(),
                                 [](const PageItem& a, const PageItem& b) {
                                     return a.kind == b.kind && a.text == b.text;
                                 });
    // Stored before the events go out, so a refresh started by a listener compares against the new
    // outline and does not raise them again.
    refreshed_ = items_;
    if (!same) {
        // A new page: its name and its whole content change for a listener.
        QAccessibleEvent named(widget(), QAccessible::NameChanged);
        RaiseAccessibleEvent(named);
        QAccessibleEvent reordered(widget(), QAccessible::ObjectReorder);
        RaiseAccessibleEvent(reordered);
    }
}

void NameAnswerButtons(CMuWnd& window) {
    const HtfPage& page = window.Page();
    for (size_t i = 0; i < page.AnswerButtons().size(); ++i) {
        if (QPushButton* button = window.AnswerButtonWidget(i)) {
            const QString name = FromCp1252(AnswerButtonName(page, i));
            // Setting a name can itself notify listeners, so an unchanged one is left alone.
            if (button->accessibleName() != name) {
                button->setAccessibleName(name);
            }
        }
    }
}

void MakePageAccessible(CMuWnd& window) {
    // The maker keeps this pointer and each interface a reference to the window, so the window
    // must outlive both.
    CMuWnd* w = &window;
    SetAccessibleMaker(window.Client(), [w](QWidget* client) -> QAccessibleInterface* {
        return new PageAccessible(client, *w);
    });
}

}  // namespace ink
