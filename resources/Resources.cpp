/*
 * Supplies the main window's menu, keys, help texts and toolbars as tables, and paints the toolbar
 * pictures from words at run time. Command identifiers tie the tables together: a menu item, a
 * key, a toolbar slot and a help text belong together when they carry the same one. Each table is
 * a function-local static, built on the first call and returned by reference from then on. The two
 * face functions take their face size from the matching layout and share one drawing routine,
 * which keeps finished strips for later calls.
 */
#include "resources/Resources.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/Font.h"
#include "platform/Geometry.h"
#include "resources/CommandIds.h"

namespace ink::res {

using namespace ink::cmd;

const std::vector<MenuTable>& MainMenu() {
    // The text after the tab is the shortcut's label. The working keys are listed separately in
    // Accelerators(), so a changed shortcut has to be changed in both places. The ampersand stands
    // before the mnemonic letter.
    static const std::vector<MenuTable> menu = {
        {"&File",
         {{"Set&up", kSetup},
          {"", kSeparator},
          {"&New Game\tCtrl+N", kNewGame},
          {"&Open Game\tCtrl+O", kOpenGame},
          {"&Save Game\tCtrl+S", kSaveGame},
          {"", kSeparator},
          {"E&xit \tCtrl+X", kExit}}},
        {"&View",
         {{"&Status Bar", kToggleStatusBar},
          {"&Read Aloud\tF5", kReadAloud},
          {"&Large Print", kLargePrint}}},
        {"&Help",
         {{"Quick Instructions", kQuickInstructions},
          {"Instructions", kInstructions},
          {"", kSeparator},
          {"&About Inkwarden...", kAbout}}},
    };
    return menu;
}

const std::vector<AcceleratorEntry>& Accelerators() {
    // Ctrl+C, Ctrl+V and Ctrl+X, elsewhere the clipboard keys, mean capitalization, vocabulary and
    // exit here. A new entry needs a key and modifier pair that is still free in this list.
    static const std::vector<AcceleratorEntry> keys = {
        {Qt::Key_C, Qt::ControlModifier, kCapitalization},
        {Qt::Key_D, Qt::ControlModifier, kDefinitions},
        // The bar's play commands, for players without a pointer.
        {Qt::Key_E, Qt::ControlModifier, kErrorless},
        {Qt::Key_H, Qt::ControlModifier, kSeeErrorRule},
        {Qt::Key_R, Qt::ControlModifier, kReward},
        {Qt::Key_F, Qt::ControlModifier, kContent},
        {Qt::Key_G, Qt::ControlModifier, kGrammar},
        {Qt::Key_N, Qt::ControlModifier, kNewGame},
        {Qt::Key_O, Qt::ControlModifier, kOpenGame},
        {Qt::Key_P, Qt::ControlModifier, kPunctuation},
        {Qt::Key_S, Qt::ControlModifier, kSaveGame},
        {Qt::Key_U, Qt::ControlModifier, kUsage},
        {Qt::Key_V, Qt::ControlModifier, kVocabulary},
        {Qt::Key_X, Qt::ControlModifier, kExit},
        {Qt::Key_F5, Qt::NoModifier, kReadAloud},
    };
    return keys;
}

const std::vector<CommandText>& CommandStrings() {
    static const std::string rules =
        "Access rules for correcting story\nAccess rules for correcting story";
    // The part before the newline is the full sentence and the part after it the short name, as in
    // "Print the active document" and "Print". The quick instructions, instructions and about
    // entries have no newline, so code that splits these texts must cope with a missing second
    // part.
    static const std::vector<CommandText> texts = {
        {kCapitalization, rules},
        {kContent, rules},
        {kGrammar, rules},
        {kPunctuation, rules},
        {kUsage, rules},
        {kVocabulary, rules},
        {kErrorless,
         "Select if highlighted story field has no error\nSelect if highlighted story field has no "
         "error"},
        {kSeeErrorRule, "See error/rule\nSee error/rule"},
        {kStatistics, "See current game data\nSee current game data"},
        {kBack, "Return to previous rule window\nReturn to previous rule window"},
        {kGeneralRule, "See general rule class\nSee general rule class"},
        {kIndex, "See list of rule categories and topics\nSee list of rule categories and topics"},
        {kLastCorrection,
         "See last error: corrected vs. uncorrected\nSee last error: corrected vs. uncorrected"},
        {kReward, "Play Glyphfall! spelling game\nPlay Glyphfall! spelling game"},
        {kReadAloud, "Read the selected sentence, the story or the rule page aloud\nRead Aloud"},
        {kTop, "Moves to the top of this page.\nTop"},
        {kPrint, "Print the active document\nPrint"},
        {kSetup, "Display the set up dialog.\nDisplay the set up dialog"},
        {kNewGame, "Start a new game.\nNew Game"},
        {kOpenGame, "Open an Inkwarden document\nOpen"},
        {kSaveGame, "Save the active document\nSave"},
        {kExit, "Quit the application; prompts to save documents\nExit"},
        {kToggleStatusBar, "Show or hide the status bar.\nShow or hide the status bar."},
        {kLargePrint, "Show the story, the guide and the charts half as large again.\nLarge Print"},
        {kQuickInstructions, "Display short help page."},
        {kInstructions, "Display entire help file."},
        {kAbout, "Show about box."},
        {kToggleStoryWindow, "Displays/Hides problem window.\nDisplays/Hides problem window"},
        {kToggleIllustration,
         "Displays/Hides illustration window.\nDisplays/Hides illustration window."},
        {kShowCategoryBar, "Show or hide the toolbar.\nShow or hide the toolbar."},
        {kShowGuideBar, "Show or hide the toolbar.\nShow or hide the toolbar."},
    };
    return texts;
}

const ToolBarLayout& CategoryBarLayout() {
    // Nine commands and one separator stand here, and CategoryBarFaces() draws nine faces. Adding,
    // removing or moving a command means doing the same with its face, or later buttons show the
    // wrong word.
    static const ToolBarLayout bar = {
        128,
        {kCapitalization, kContent, kGrammar, kPunctuation, kUsage, kVocabulary, kSeparator,
         kErrorless, kSeeErrorRule, kStatistics},
        QSize(56, 15),
        QSize(63, 22)};
    return bar;
}

const ToolBarLayout& GuideBarLayout() {
    // The three separators take no face, so the seven commands here go with the seven faces of
    // GuideBarFaces(). The fifth face, for instance, belongs to kLastCorrection although that is
    // the sixth slot.
    static const ToolBarLayout bar = {
        103,
        {kBack, kGeneralRule, kIndex, kDefinitions, kSeparator, kLastCorrection, kSeparator,
         kReward, kSeparator, kReadAloud},
        QSize(75, 15),
        QSize(85, 21)};
    return bar;
}

namespace {

struct Face {
    const char* word;
    QColor initial;  // the first letter's colour; black for plain faces
};

// The bold face at a size, each size a copy of one open face, made once. It
// is opened with the hinting widgets' text has, not the pages' faces.
QRawFont BoldFaceAt(int px) {
    // Filled on demand with one entry per pixel size. The map is shared by all calls without a
    // lock, so drawing has to stay on one thread.
    static std::map<int, QRawFont> sizes;
    auto found = sizes.find(px);
    if (found == sizes.end()) {
        QFont bold(Font::SansSerifFamily());
        bold.setBold(true);
        // The size requested is a fixed 11 whatever px is, so each miss asks Qt for the same font.
        // Only the copy is then set to px.
        bold.setPixelSize(11);
        QRawFont face = QRawFont::fromFont(bold);
        face.setPixelSize(px);
        found = sizes.emplace(px, face).first;
    }
    return found->second;
}

// Words on a button face, the first letter in its category's colour. The
// words are drawn at the density of the densest screen, so that they stay
// sharp there; sizes are in logical pixels. Every size tried is a copy of one
// open face: opening each size as a font of its own would ask the system's
// font configuration anew, before the first screen is up.
QImage DrawFaces(const std::vector<Face>& faces, QSize size) {
    // Fractional densities round up, and the 0.01 keeps a tiny excess from costing a whole step:
    // 1.0 gives 1, 1.005 still gives 1, 1.25 gives 2 and 2.0 gives 2. Without an application
    // object the scale is 1.
    const int scale = std::max(1, int(std::ceil(qGuiApp ? qGuiApp->devicePixelRatio() - 0.01 : 1)));
    // Drawn once for each density; every frame after the first shares them.
    static std::map<std::pair<std::string, int>, QImage> drawn;
    // The key holds just the first word and the scale, so two strips must not begin with the same
    // word; "Capitals" and "Back" keep the present two apart. The list must not be empty, because
    // front() is read before anything else.
    const auto key = std::make_pair(std::string(faces.front().word), scale);
    if (const auto found = drawn.find(key); found != drawn.end()) {
        return found->second;
    }
    // The image is allocated in device pixels: nine faces 56 wide at scale 2 need 56 * 9 * 2 =
    // 1008 across. The format has no transparency, so the background is filled with the button
    // colour.
    QImage strip(size.width() * int(faces.size()) * scale, size.height() * scale,
                 QImage::Format_RGB32);
    // Has to come before the painter is opened. From here on the painter works in logical pixels,
    // and the cells below need no scaling.
    strip.setDevicePixelRatio(scale);
    strip.fill(QColor(kFaceColour.r, kFaceColour.g, kFaceColour.b));
    QPainter p(&strip);
    for (size_t i = 0; i < faces.size(); ++i) {
        const QRect cell(int(i) * size.width(), 0, size.width(), size.height());
        const QString word = QString::fromLatin1(faces[i].word);
        // The largest letters with which the word fits its face.
        QList<quint32> glyphs;
        QList<QPointF> advances;
        qreal width = 0;
        QRawFont face;
        // Tries 11 pixels first and goes down to 7, stopping at the first size that leaves a pixel
        // free on each side; a face 56 wide takes words up to 54. If no size fits, the loop runs
        // out and the glyphs, advances and width of size 7 stay in use.
        for (int px = 11; px >= 7; --px) {
            face = BoldFaceAt(px);
            glyphs = face.glyphIndexesForString(word);
            advances = face.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
            width = 0;
            for (const QPointF& advance : advances) {
                width += advance.x();
            }
            if (qRound(width) <= size.width() - 2) {
                break;
            }
        }
        const int ascent = qRound(face.ascent());
        const int descent = qRound(face.descent());
        const int x = cell.left() + (cell.width() - qRound(width)) / 2;
        // Centres the span from ascent to descent in the cell. With height 15, ascent 10 and
        // descent 3 the baseline is (15 + 10 - 3) / 2 = 11, so the letters reach from 1 to 14.
        const int baseline = cell.top() + (cell.height() + ascent - descent) / 2;
        // The word is laid out as a whole and split afterwards, so that the kerning between the
        // first and second letters survives the change of colour.
        const QGlyphRun whole =
            SetGlyphs(face, glyphs, QPointF(x, baseline), QRawFont::KernedAdvances);
        // The first pass draws glyph 0 in the face's colour, the second the remaining glyphs in
        // black. Glyphs and positions must be cut at the same index, since a run pairs them one to
        // one.
        for (const bool initial : {true, false}) {
            QGlyphRun part = whole;
            part.setGlyphIndexes(initial ? whole.glyphIndexes().mid(0, 1)
                                         : whole.glyphIndexes().mid(1));
            part.setPositions(initial ? whole.positions().mid(0, 1) : whole.positions().mid(1));
            p.setPen(initial ? faces[i].initial : QColor(Qt::black));
            p.drawGlyphRun(QPointF(0, 0), part);
        }
    }
    // The painter must let go of the image before its text is set and it is copied into the cache.
    p.end();
    // The words go with the picture, so that each button can be named by
    // its face for a screen reader.
    QStringList words;
    for (const Face& f : faces) {
        words << QString::fromLatin1(f.word);
    }
    // The bar is the divider, so no face word may contain one. The text is set before the strip is
    // stored, so cached copies carry the words too.
    strip.setText(kFaceWordsKey, words.join('|'));
    drawn.emplace(key, strip);
    return strip;
}

}  // namespace

QImage CategoryBarFaces() {
    // The six rule categories have coloured initials, the three other commands plain black ones.
    // The words are not always those of the identifiers: "Hint" is the face of kSeeErrorRule and
    // "Vocab/Spell" that of kVocabulary.
    return DrawFaces({{"Capitals", QColor(0, 0, 200)},
                      {"Fix Content", QColor(150, 0, 150)},
                      {"Grammar", QColor(0, 128, 0)},
                      {"Punctuation", QColor(200, 0, 0)},
                      {"Usage", QColor(200, 100, 0)},
                      {"Vocab/Spell", QColor(0, 120, 160)},
                      {"Errorless", Qt::black},
                      {"Hint", Qt::black},
                      {"Statistics", Qt::black}},
                     CategoryBarLayout().faceSize);
}

QImage GuideBarFaces() {
    // "Category" stands for kGeneralRule and "Compare" for kLastCorrection; the order of the slots
    // makes the link, not the wording.
    return DrawFaces({{"Back", Qt::black},
                      {"Category", Qt::black},
                      {"Index", Qt::black},
                      {"Definitions", Qt::black},
                      {"Compare", Qt::black},
                      {"Reward", QColor(200, 0, 0)},
                      {"Read Aloud", QColor(0, 0, 200)}},
                     GuideBarLayout().faceSize);
}

const std::vector<std::string>& StatusPaneTexts() {
    // The trailing blanks count: these texts set the pane widths, and the blanks leave room for
    // counts of more than one digit.
    static const std::vector<std::string> panes = {
        "Hints Taken : 0     ", "Incorrect Buttons Selected : 0     ", "Intermediate Level"};
    return panes;
}

}  // namespace ink::res
