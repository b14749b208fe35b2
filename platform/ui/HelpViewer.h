#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include "platform/FileLookup.h"
#include "platform/Messages.h"
#include "platform/ui/HelpService.h"

namespace ink {

// Shows a help file in a window of its own. The file is HTML (plain text is
// shown as it is); topic n is the anchor named "topic" followed by n, and the
// contents are the top of the file. A file that cannot be read is reported.
// Only links to anchors of the help file itself are followed; nothing else
// (other files, images, addresses) is ever read. Help asked for while a modal
// dialog is up belongs to that dialog.
class HelpViewer : public HelpService {
public:
    HelpViewer(const FileLookup& files, MessageService& messages);
    ~HelpViewer() override;

    void ShowContents(std::string_view helpFile) override;
    void ShowTopic(std::string_view helpFile, int topic) override;
    void Close() override;

    static QString AnchorFor(int topic) { return QStringLiteral("topic%1").arg(topic); }
    QTextBrowser* Browser() const { return browser_; }

private:
    bool Load(std::string_view helpFile);

    const FileLookup& files_;
    MessageService& messages_;
    QPointer<QTextBrowser> browser_;
};

}  // namespace ink
