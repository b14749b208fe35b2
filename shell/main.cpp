#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollArea>
#include <filesystem>

#include "game/ErrorList.h"
#include "game/StoryCatalogue.h"
#include "hypertext/HtfPage.h"
#include "platform/TextCodec.h"

namespace {

class BoxMessages : public ink::MessageService {
public:
    int Show(const ink::MessageRequest& r) override {
        QMessageBox::warning(nullptr, QString::fromStdString(r.ShownCaption()),
                             ink::FromCp1252(r.text));
        return ink::kResultOk;
    }
};

}  // namespace

// Until the game's windows arrive, the program shows the first story of the
// catalogue as the story window will show it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BoxMessages messages;
    if (argc > 1) {
        messages.Show({"Please start a saved game from within IKW!", "",
                       ink::MessageIcon::Exclamation, ink::MessageButtons::Ok});
        return 0;
    }
    ink::FileLookup files(std::filesystem::current_path());
    auto catalogue = ink::StoryCatalogue::Load(files);
    if (!catalogue || catalogue->stories.empty()) {
        messages.Show({"Unable to load Items\\game.dat", "File Error",
                       ink::MessageIcon::Exclamation, ink::MessageButtons::Ok});
        return 1;
    }
    ink::GameState state;
    state.level = ink::kIntermediate;
    state.codePrefix = catalogue->codePrefix;
    ink::HtfPage page(messages, files);
    page.codePrefix = state.codePrefix;
    page.colorErrors = 0;
    const std::string stem = catalogue->stories.front().stem;
    if (!page.LoadPage(state.storyFolder + stem + "htf", 0, 1, state.level) || !page.pageImage) {
        return 1;
    }
    QMainWindow frame;
    frame.setWindowTitle("Inkwarden");
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(page.pageImage->Image()));
    auto* scroll = new QScrollArea;
    scroll->setWidget(label);
    scroll->setStyleSheet("background: white");
    frame.setCentralWidget(scroll);
    if (ink::LoadErrorList(state, files, messages, state.storyFolder + stem + "dat")) {
        frame.setWindowTitle(ink::FromCp1252(ink::RetitledCaption(page.caption,
                                                                   state.errorsRemaining)));
    }
    frame.resize(340, 420);
    frame.show();
    return app.exec();
}
