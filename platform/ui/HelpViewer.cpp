#include "platform/ui/HelpViewer.h"

#include <QTextBrowser>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/TextCodec.h"

namespace ink {

HelpViewer::HelpViewer(const FileLookup& files, MessageService& messages)
    : files_(files), messages_(messages) {}

HelpViewer::~HelpViewer() {
    delete browser_.data();
}

bool HelpViewer::Load(std::string_view helpFile) {
    const std::optional<std::filesystem::path> path = files_.Find(helpFile);
    std::string bytes;
    bool read = false;
    if (path) {
        std::ifstream in(*path, std::ios::binary);
        if (in) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            read = !in.bad();
        }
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
        browser_ = new QTextBrowser;
        browser_->setAttribute(Qt::WA_DeleteOnClose, false);
        browser_->resize(520, 600);
    }
    browser_->setWindowTitle(QStringLiteral("%1 Help").arg(QString::fromLatin1(kApplicationName)));
    const QString text = FromCp1252(bytes);
    if (text.trimmed().startsWith(QLatin1Char('<'))) {
        browser_->setHtml(text);
    } else {
        browser_->setPlainText(text);
    }
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    return true;
}

void HelpViewer::ShowContents(std::string_view helpFile) {
    if (Load(helpFile)) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->ensureCursorVisible();
    }
}

void HelpViewer::ShowTopic(std::string_view helpFile, int topic) {
    if (Load(helpFile)) {
        browser_->scrollToAnchor(AnchorFor(topic));
    }
}

}  // namespace ink
