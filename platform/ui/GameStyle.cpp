#include "platform/ui/GameStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/DialogColours.h"
#include "platform/ui/DialogUnits.h"

namespace ink {

namespace {

// Stands for an icon that is made on first use. Copies share the one made.
class DeferredIconEngine : public QIconEngine {
public:
    struct Source {
        std::function<QIcon()> make;
        std::optional<QIcon> made;
    };

    explicit DeferredIconEngine(std::shared_ptr<Source> source) : source_(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString iconName() override { return Icon().name(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(source_); }

private:
    const QIcon& Icon() {
        if (!source_->made) {
            source_->made = source_->make();
        }
        return *source_->made;
    }

    std::shared_ptr<Source> source_;
};

}  // namespace

IconCachingStyle::IconCachingStyle(QStyle* base) : QProxyStyle(base) {}

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* /*widget*/) const {
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    const auto key = std::make_tuple(int(icon), int(direction));
    const auto found = icons_.find(key);
    if (found != icons_.end()) {
        return found->second;
    }
    if (icon == SP_TitleBarMenuButton) {
        // Child windows show no icon in their title bars. The base's is the
        // toolkit's logo, which every new child window would decode before
        // its own blank icon is set.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return icons_.emplace(key, QIcon(blank)).first->second;
    }
    auto source = std::make_shared<DeferredIconEngine::Source>();
    // The base looks only at the direction of the option, or else of the
    // application.
    source->make = [this, icon, direction] {
        QStyleOption directed;
        directed.direction = direction;
        return QProxyStyle::standardIcon(icon, &directed, nullptr);
    };
    QIcon deferred(new DeferredIconEngine(std::move(source)));
    icons_.emplace(key, deferred);
    return deferred;
}

void UseGameStyle() {
    // The menu bar stays in the frame, as the game's windows are laid out for;
    // asking the desktop for a menu bar of its own also costs a round trip to
    // the session's message bus before the first window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(new IconCachingStyle(classic));
    }
    // Menus, bars and frames in the classic face colour; dialogs and the
    // page windows set their own white.
    QApplication::setPalette(QPalette(kButtonFace));
    // Menus, the status bar and title bars in the dialogs' face, which ships
    // with the program: the same on every machine, and no system face to
    // open at start.
    QApplication::setFont(DialogFont("MS Sans Serif", 8)->QtFont());
}

}  // namespace ink
