/*
 * Builds the story chooser and turns its outcome into a story stem or a saved game's path. OnInit
 * fills the list and stems together, so a row number is also an index into stems. OnOk stores that
 * row, and ChosenStem reads it after the dialog ends.
 */
#include "game/CStorySelectDlg.h"

#include <QListWidget>

#include "game/StoryCatalogue.h"
#include "pictures/CPictureControl.h"

namespace ink {
namespace {

DialogTemplate StorySelectTemplate() {
    DialogTemplate t;
    t.caption = "Inkwarden";
    t.width = 181;
    t.height = 233;
    t.controls = {
        {ControlKind::Custom, CStorySelectDlg::kLogo, "", 46, 0, 82, 66, 0},
        {ControlKind::StaticText, kNoId,
         "Documents are sequenced according to difficulty. Complete them in order. ", 6, 77, 168,
         16, 0},
        {ControlKind::GroupBox, kNoId, "Select a document to edit", 12, 97, 160, 113, 0},
        {ControlKind::ListBox, CStorySelectDlg::kList, "", 14, 105, 154, 103, 0},
        {ControlKind::DefaultPushButton, 1, "OK", 12, 214, 50, 14, 0},
        {ControlKind::PushButton, CStorySelectDlg::kOpenSaved, "Open Saved", 67, 214, 50, 14, 0},
        {ControlKind::PushButton, 2, "Cancel", 121, 214, 50, 14, 0},
    };
    return t;
}

}  // namespace

CStorySelectDlg::CStorySelectDlg(Services& services, const FileLookup& files, QWidget* owner)
    : Dialog(StorySelectTemplate(), owner), services_(services), files_(files) {}

void CStorySelectDlg::OnInit() {
    logo_ = new CPictureControl(services_.messages, files_);
    InstallControl(kLogo, logo_);
    logo_->Load("Items\\HeadLogo.dib");
    // The catalogue is read here as the dialog reads it: the prefix line is
    // skipped, the suffix line names the dialog, then titles and stems.
    if (auto catalogue = StoryCatalogue::Load(files_)) {
        if (catalogue->hasTitleSuffix) {
            SetCaption(Caption() + " " + catalogue->titleSuffix);
        }
        // Stops at the shorter of the catalogue and the array, so with 40 stories and 34 stems
        // only 34 are listed. Both are filled in one pass because the row must equal the stem's
        // index.
        for (size_t i = 0; i < catalogue->stories.size() && i < stems.size(); ++i) {
            stems[i] = catalogue->stories[i].stem;
            AddListItem(kList, catalogue->stories[i].title);
        }
    }
    // The row the list shows as current is the chosen one: a list given the
    // focus marks its first row, and OK takes what the player sees.
    if (QListWidget* list = List(kList)) {
        connect(list, &QListWidget::currentRowChanged, list, [list](int row) {
            // The row is -1 when nothing is current. A row already selected is left alone.
            if (row >= 0 && list->item(row) && !list->item(row)->isSelected()) {
                list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            }
        });
    }
    CenterOnOwner();
}

void CStorySelectDlg::OnControl(int id, ControlEvent event) {
    if (id == kList && event == ControlEvent::DoubleClicked) {
        OnOk();
        return;
    }
    if (id == kOpenSaved && event == ControlEvent::Clicked) {
        if (chooseSavedGame) {
            const std::string path = chooseSavedGame();
            // An empty path means no file was chosen, and the dialog stays open. The path is
            // stored before End so that the caller finds it when the dialog returns.
            if (!path.empty()) {
                savedGamePath_ = path;
                End(kResultOpenSaved);
            }
        }
        return;
    }
    Dialog::OnControl(id, event);
}

void CStorySelectDlg::OnOk() {
    selection = ListSelection(kList);
    // With no row selected, OK leaves the dialog open.
    if (selection == -1) {
        return;
    }
    End(1);
}

int CStorySelectDlg::ChosenStem(std::string& stem) const {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. On 0 the
    // caller's stem is left unchanged.
    if (selection < 0 || static_cast<size_t>(selection) >= stems.size()) {
        return 0;
    }
    stem = stems[static_cast<size_t>(selection)];
    return 1;
}

}  // namespace ink
