#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ink {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    OwnerDrawButton,  // painted by its owner, pressed or normal
    CheckBox,
    RadioButton,
    StaticText,
    GroupBox,
    Edit,
    ListBox,
    Custom,  // a slot for a control the dialog supplies, such as a picture
};

// Style flags of a control; 0 gives the usual look of its kind.
namespace ControlStyle {
inline constexpr uint32_t kCenter = 1u << 0;     // static text
inline constexpr uint32_t kRight = 1u << 1;      // static text
inline constexpr uint32_t kNoWrap = 1u << 2;     // static text on one line
inline constexpr uint32_t kHidden = 1u << 3;     // not visible when created
inline constexpr uint32_t kGroup = 1u << 4;      // radio button starting a new group
inline constexpr uint32_t kUpperCase = 1u << 5;  // edit turns typed letters to capitals
inline constexpr uint32_t kNoBorder = 1u << 6;   // edit or list box without a frame
inline constexpr uint32_t kDisabled = 1u << 7;
inline constexpr uint32_t kTakesMouse = 1u << 8;  // static or custom control that gets clicks
}  // namespace ControlStyle

inline constexpr int kNoId = -1;

// Position and size in dialog units, from the top left of the client area.
// Texts are 8-bit game text.
struct ControlTemplate {
    ControlKind kind = ControlKind::StaticText;
    int id = kNoId;
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    uint32_t style = 0;
};

// The size is that of the client area. The position is counted from the top
// left of the owner's client area; dialogs usually centre themselves instead.
struct DialogTemplate {
    std::string caption;
    std::string fontFace = "MS Sans Serif";
    int pointSize = 8;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool closeBox = true;
    std::vector<ControlTemplate> controls;
};

}  // namespace ink
