#pragma once

#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

namespace ink {

// Our drawn windows have no widgets inside them for assistive technology to
// walk, so each says how to make its accessible interface. The maker is
// asked once, the first time the widget's interface is wanted; register it
// before the widget is shown. Qt owns what it returns.
using AccessibleMaker = std::function<QAccessibleInterface*(QWidget*)>;
void SetAccessibleMaker(QWidget* widget, AccessibleMaker maker);

// The interface the maker made for the widget; null while nothing has asked.
QAccessibleInterface* CreatedAccessible(QWidget* widget);

// Raises an event for assistive technology. Every event our windows raise
// goes through here, so a test, where no screen reader listens, sees them.
void RaiseAccessibleEvent(QAccessibleEvent& event);
using AccessibleEventObserver = std::function<void(QAccessibleEvent&)>;
void ObserveAccessibleEvents(AccessibleEventObserver observer);

// Raises an event for a child of a widget's interface that is not an
// object of its own (a story field, a page's heading).
void NotifyChildEvent(QAccessibleInterface* child, int eventType);

}  // namespace ink
