#pragma once

#include <QImage>
#include <QSize>
#include <Qt>
#include <string>
#include <vector>

namespace ink {

// The plain tables that menus, accelerators, toolbars and command strings are
// built from. Texts are 8-bit game text (Windows-1252).

// Command 0 is never issued; in menus and toolbar slots it is a separator.
inline constexpr int kSeparator = 0;

struct MenuItem {
    std::string text;  // "&" marks the access letter, "\t" starts the key shown at the right
    int command = kSeparator;
};

struct MenuTable {
    std::string title;
    std::vector<MenuItem> items;
};

// key: a Qt::Key; for letters and digits it is the character's capital code,
// as the old virtual-key codes were.
struct AcceleratorEntry {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    int command = 0;
};

// The command's string: the status-bar prompt, a line break, the tool tip.
struct CommandText {
    int command = 0;
    std::string text;
};

// A toolbar from a strip of faces: slot i shows the next face unless it is a
// separator; faces are taken left to right, each faceSize wide.
// The key of a face strip's text that holds its words, one a face, between
// bars ("Capitals|Fix Content|..."): the buttons' accessible names.
inline constexpr const char* kFaceWordsKey = "FaceWords";

struct ToolBarLayout {
    int id = 0;
    std::vector<int> commands;
    QSize faceSize;
    QSize buttonSize;
};

}  // namespace ink
