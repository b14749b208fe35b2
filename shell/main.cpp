#include <QApplication>
#include <QScreen>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ProgramFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/DialogColours.h"
#include "platform/ui/GameStyle.h"
#include "platform/ui/LiveServices.h"
#include "shell/CInkwardenApp.h"
#include "shell/CMainFrame.h"

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The program folder is the working folder. Started anywhere else, the
// program sets up the player's own folder from the installed content, brings
// that content up to date, and runs there. Returns what went wrong, if
// anything did.
std::optional<std::string> EnterProgramFolder() {
    std::error_code ec;
    ink::StartEnvironment env;
    env.workingFolder = std::filesystem::current_path(ec);
    env.inkwardenHome = Variable("INKWARDEN_HOME");
    env.xdgDataHome = Variable("XDG_DATA_HOME");
    env.home = Variable("HOME");
    env.installedContent = ink::FindInstalledContent(
        QCoreApplication::applicationDirPath().toStdString(), INKWARDEN_CONTENT_FROM_BIN);
    const std::optional<ink::StartFolder> start = ink::ChooseStartFolder(env);
    if (!start) {
        return std::nullopt;  // nowhere better to go: the catalogue check reports it
    }
    if (start->refreshContent && env.installedContent) {
        const ink::ContentUpdate update =
            ink::UpdateProgramFolder(*env.installedContent, start->folder);
        if (!update.Ok()) {
            std::string text =
                "Unable to set up the program folder " + start->folder.string() + ":";
            for (const std::string& error : update.errors) {
                text += "\n" + error;
            }
            return text;
        }
    }
    if (ink::IsProgramFolder(start->folder)) {
        std::filesystem::current_path(start->folder, ec);
        // What a write killed half-way left behind; nothing is lost if this
        // fails.
        ink::RemoveStaleTemporaryFiles(
            start->folder, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt sees no argument at all: an option it would take for itself (such
    // as -reverse) is refused like any other.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The classic style draws buttons, scroll bars and group frames with flat
    // faces and plain bevels in the game's own colours, the look its dialogs
    // and bars are drawn for; the default style shades and rounds them.
    ink::UseGameStyle();
    if (const std::optional<std::string> failure = EnterProgramFolder()) {
        ink::FileLookup here(std::filesystem::current_path());
        ink::LiveServices early(here);
        early.Get().messages.Show(
            {*failure, "File Error", ink::MessageIcon::Exclamation, ink::MessageButtons::Ok});
        return 1;
    }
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
        services.messages.Show({std::string("Unable to load ") + ink::kCatalogueFile, "File Error",
                                ink::MessageIcon::Exclamation, ink::MessageButtons::Ok});
        return 1;
    }
    live.SetOwner(&frame);
    ink::CInkwardenApp application(frame);
    frame.SetApplicationTarget(&application);
    if (!frame.CreateBars()) {
        return 1;
    }
    // Before the frame is shown, so its first picture shows the real level.
    frame.LoadSettings();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (auto placement = ink::CMainFrame::FramePlacement(screen->geometry().size())) {
            frame.PlaceOuter(*placement);
        }
    }
    frame.show();
    frame.repaint();
    if (!frame.StartUp()) {
        return frame.Ended() ? 1 : 0;
    }
    return app.exec();
}
