#include "platform/ui/HelpViewer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <string>

#include "platform/TextCodec.h"
#include "platform/TextFile.h"

namespace ink {
namespace {

// The help file is one document: it loads nothing from anywhere else.
class HelpBrowser : public QTextBrowser {
public:
    QVariant loadResource(int, const QUrl&) override { return {}; }

protected:
    // Escape puts the help away, as it does a dialog, for a player without
    // a pointer to reach the close box.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                event->accept();
                if (event->type() == QEvent::KeyPress) {
                    close();
                }
                return true;
            }
        }
        return QTextBrowser::event(event);
    }
};

}  // namespace

HelpViewer::HelpViewer(const FileLookup& files, MessageService& messages)
    : files_(files), messages_(messages) {}

HelpViewer::~HelpViewer() {
    // The browser has no parent widget to delete it. The QPointer yields null if it is already
    // gone, and deleting null does nothing.
    delete browser_.data();
}

bool HelpViewer::Load(std::string_view helpFile) {
    const std::optional<std::filesystem::path> path = files_.Find(helpFile);
    std::optional<std::string> read;
    if (path) {
        read = ReadFileBytes(*path);
    }
    if (!read) {
        MessageRequest request;
        request.text = "Unable to open the help file " + std::string(helpFile) + ".";
        request.caption = "Help";
        request.icon = MessageIcon::Exclamation;
        messages_.Show(request);
        return false;
    }
    if (!browser_) {
        browser_ = new HelpBrowser;
        browser_->setAttribute(Qt::WA_DeleteOnClose, false);
        browser_->setOpenLinks(false);
        browser_->setOpenExternalLinks(false);
        browser_->setSearchPaths({});
        QTextBrowser* browser = browser_;
        QObject::connect(
            browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& url) {
                if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
                    browser->scrollToAnchor(url.fragment());
                }
            });
        browser_->resize(520, 600);
    }
    // A modal dialog shuts out every window but its own, so help asked for
    // while one is up becomes that dialog's window: it then stays in front
    // of it and can be read and scrolled, and goes when the dialog goes. The
    // dialog keeps the keys, so that its buttons still answer them.
    QWidget* owner = QApplication::activeModalWidget();
    if (browser_->parentWidget() != owner) {
        const QSize size = browser_->size();
        browser_->setParent(owner, Qt::Window);
        browser_->resize(size);
    }
    browser_->setAttribute(Qt::WA_ShowWithoutActivating, owner != nullptr);
    browser_->setWindowTitle(QStringLiteral("%1 Help").arg(QString::fromLatin1(kApplicationName)));
    const QString text = FromCp1252(*read);
    if (text.trimmed().startsWith(QLatin1Char('<'))) {
        browser_->setHtml(text);
    } else {
        browser_->setPlainText(text);
    }
    browser_->show();
    browser_->raise();
    if (!owner) {
        browser_->activateWindow();
    }
    return true;
}

void HelpViewer::ShowContents(std::string_view helpFile) {
    if (Load(helpFile)) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->ensureCursorVisible();
    }
}

void HelpViewer::Close() {
    if (browser_) {
        browser_->close();
    }
}

void HelpViewer::ShowTopic(std::string_view helpFile, int topic) {
    if (Load(helpFile)) {
        browser_->scrollToAnchor(AnchorFor(topic));
    }
}

}  // namespace ink
