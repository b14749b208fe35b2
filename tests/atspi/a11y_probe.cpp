// The game as an assistive technology meets it: the main frame over the
// shipped Items at the first story, with the live announcements and every
// other service scripted, so a client walks the accessible tree over AT-SPI
// without a dialog in the way.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <iostream>

#include "game/CStorySelectDlg.h"
#include "platform/FileLookup.h"
#include "platform/ui/LiveAnnouncements.h"
#include "platform/ui/ScriptedServices.h"
#include "shell/CMainFrame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("inkwarden-a11y-probe");
    if (argc < 2) {
        std::cerr << "usage: a11y_probe PROGRAM_FOLDER\n";
        return 2;
    }
    const ink::FileLookup files{std::filesystem::path(argv[1])};
    ink::ScriptedServices scripted;
    ink::LiveAnnouncements announcements;
    ink::Services services{scripted.messages,    scripted.timers,   scripted.sound,
                           scripted.fileDialogs, scripted.printing, scripted.help,
                           scripted.clock,       scripted.random,   scripted.fileStore,
                           scripted.speech,      announcements};
    ink::CMainFrame frame(services, files);
    if (!frame.CreateBars()) {
        return 1;
    }
    frame.PlaceOuter(QRect(0, 0, 740, 580));
    frame.show();
    announcements.SetOwner(&frame);
    frame.ArrangeWindows(true);
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<ink::CStorySelectDlg*>(QApplication::activeModalWidget())) {
            dialog->SetListSelection(ink::CStorySelectDlg::kList, 0);
            dialog->Button(1)->click();
        }
    });
    if (frame.StartGame() != 1) {
        std::cerr << "the first story did not start\n";
        return 1;
    }
    std::cout << "ready" << std::endl;
    return app.exec();
}
