#include <QApplication>
#include <QScreen>
#include <filesystem>

#include "platform/ui/DialogColours.h"
#include "platform/ui/LiveServices.h"
#include "shell/CInkwardenApp.h"
#include "shell/CMainFrame.h"

int main(int argc, char** argv) {
    // Qt sees no argument at all: an option it would take for itself (such
    // as -reverse) is refused like any other.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ink::FileLookup files(std::filesystem::current_path());
    ink::LiveServices live(files);
    ink::Services& services = live.Get();
    if (argc > 1) {
        services.messages.Show({"Please start a saved game from within IKW!", "",
                                ink::MessageIcon::Exclamation, ink::MessageButtons::Ok});
        return 0;
    }
    ink::CMainFrame frame(services, files);
    if (!frame.CatalogueRead()) {
        services.messages.Show({"Unable to load Items\\game.dat", "File Error",
                                ink::MessageIcon::Exclamation, ink::MessageButtons::Ok});
        return 1;
    }
    live.SetOwner(&frame);
    ink::CInkwardenApp application(frame);
    frame.SetApplicationTarget(&application);
    if (!frame.CreateBars()) {
        return 1;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (auto placement = ink::CMainFrame::FramePlacement(screen->geometry().size())) {
            frame.PlaceOuter(*placement);
        }
    }
    frame.show();
    frame.repaint();
    frame.ArrangeWindows(true);
    if (!frame.StartGame()) {
        return frame.Ended() ? 1 : 0;
    }
    return app.exec();
}
