/*
 * Lets a widget supply its own accessible interface through one factory installed in Qt.
 * SetAccessibleMaker stores a maker under the widget's address, Make runs it when Qt asks and
 * remembers the result for CreatedAccessible, and the entry goes when the widget is destroyed.
 * Events pass an optional observer first, then Qt.
 */
#include "platform/ui/AccessibleFactory.h"

#include <QAccessible>
#include <QObject>
#include <QWidget>
#include <map>

namespace ink {
namespace {

struct Entry {
    AccessibleMaker maker;
    QAccessibleInterface* made = nullptr;
};

std::map<QObject*, Entry>& Makers() {
    static std::map<QObject*, Entry> makers;
    return makers;
}

QAccessibleInterface* Make(const QString&, QObject* object) {
    auto& makers = Makers();
    const auto found = makers.find(object);
    // Null lets Qt go on to its other factories for an object with no maker.
    if (found == makers.end()) {
        return nullptr;
    }
    found->second.made = found->second.maker(static_cast<QWidget*>(object));
    return found->second.made;
}

AccessibleEventObserver& Observer() {
    static AccessibleEventObserver observer;
    return observer;
}

}  // namespace

void RaiseAccessibleEvent(QAccessibleEvent& event) {
    if (Observer()) {
        Observer()(event);
    }
    QAccessible::updateAccessibility(&event);
}

void ObserveAccessibleEvents(AccessibleEventObserver observer) {
    Observer() = std::move(observer);
}

void SetAccessibleMaker(QWidget* widget, AccessibleMaker maker) {
    static const bool installed = [] {
        QAccessible::installFactory(&Make);
        return true;
    }();
    (void)installed;
    auto& makers = Makers();
    if (makers.find(widget) == makers.end()) {
        // Connected only for a widget not yet in the map, so registering again adds no second
        // handler. `gone` serves only as a key, since its QWidget part is already destroyed.
        QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Makers().erase(gone); });
    }
    makers[widget] = {std::move(maker), nullptr};
}

QAccessibleInterface* CreatedAccessible(QWidget* widget) {
    const auto found = Makers().find(widget);
    return found == Makers().end() ? nullptr : found->second.made;
}

void NotifyChildEvent(QAccessibleInterface* child, int eventType) {
    if (!child) {
        return;
    }
    QAccessibleEvent event(child, static_cast<QAccessible::Event>(eventType));
    RaiseAccessibleEvent(event);
}

}  // namespace ink
