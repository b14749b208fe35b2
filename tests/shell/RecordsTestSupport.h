#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "game/AnswerCode.h"
#include "game/CProblem.h"
#include "game/CStorySelectDlg.h"
#include "pictures/CContent.h"
#include "platform/ui/ScriptedServices.h"
#include "shell/CMainFrame.h"
#include "support/FileBytes.h"
#include "support/HtfText.h"
#include "support/TempDir.h"

namespace ink::test {

namespace fs = std::filesystem;

// Acts on the modal dialog of type D once it is open, looking again while
// another one is still in front (up to about two seconds).
template <typename D>
void WhenOpen(std::function<void(D&)> act, int tries = 400) {
    QTimer::singleShot(tries == 400 ? 0 : 5, [act, tries] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog && tries > 0) {
            WhenOpen<D>(act, tries - 1);
            return;
        }
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// A program folder with one story, "A Short Tale" (stem "tale."): at the
// upper levels a grammar, a punctuation and a content error and two stretches
// of plain text that become errorless fields; the Beginning text has no
// content error.
class RecordsFrameTest : public ::testing::Test {
protected:
    RecordsFrameTest() : files(temp.Path()) {
        const fs::path items = temp.Path() / "Items";
        const fs::path shipped = fs::path(INKWARDEN_FIXTURES).parent_path().parent_path() / "Items";
        for (const char* folder : {"data", "problems", "problem2"}) {
            fs::create_directories(items / folder);
        }
        fs::create_directories(temp.Path() / "Saved");
        Write("game.dat", "T\r\nDesk\r\nA Short Tale\r\ntale.\r\n");
        const std::string start = Lines({"A Short Tale"}) + TextRecord("The dog ", 0) +
                                  FieldRecord("T3.1", "run", "ran", 0) + TextRecord(" home", 0) +
                                  FieldRecord("T5.1", " and", ", and", 1);
        Write("problems/tale.htf", start + FieldRecord("T2.1", "Cats bark.", "Dogs bark.", 1));
        Write("problems/tale.dat", "3\n0\n1\n1\n0\n2\n1\n0\n");
        Write("problem2/tale.htf", start);
        Write("problem2/tale.dat", "3\n0\n1\n1\n0\n0\n1\n0\n");
        fs::copy_file(shipped / "problems" / "lighthouse.dib", items / "problems" / "tale.dib");
        fs::copy_file(shipped / "HeadLogo.dib", items / "HeadLogo.dib");
        fs::copy_file(shipped / "about.dib", items / "about.dib");

        frame = std::make_unique<CMainFrame>(services.Get(), files);
        frame->CreateBars();
        frame->PlaceOuter(QRect(0, 0, 740, 580));
        frame->show();
    }

    void Write(const std::string& name, const std::string& text) {
        WriteBytes(temp.Path() / "Items" / name, text);
    }
    // Arranges the windows and chooses the story.
    void Begin() {
        frame->ArrangeWindows(true);
        ChooseStory();
    }
    void ChooseStory() {
        WhenOpen<CStorySelectDlg>([](CStorySelectDlg& d) {
            d.SetListSelection(CStorySelectDlg::kList, 0);
            d.Button(1)->click();
        });
        ASSERT_EQ(frame->StartGame(), 1);
    }
    StoryPage& Story() { return frame->storyWindow->Story(); }
    // Corrects the first field with this code through the game's own rules.
    void Correct(const std::string& code) {
        for (auto& f : Story().Fields()) {
            if (f->code == code && !f->corrected) {
                Story().SelectField(*f);
                if (AnswerCode(code).Errorless()) {
                    frame->Session().OnErrorless();
                } else {
                    ASSERT_EQ(frame->Session().CheckAnswer(code), 1);
                    frame->Session().CountCorrection();
                    frame->Session().ScoreAnswer(code);
                }
                return;
            }
        }
        FAIL() << "no uncorrected field " << code;
    }
    fs::path SettingsFile() const { return temp.Path() / "Items" / "setup.dat"; }
    fs::path Saved(const std::string& name) const { return temp.Path() / "Saved" / name; }

    TempDir temp;
    FileLookup files;
    ScriptedServices services;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace ink::test
