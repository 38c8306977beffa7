/*
 * Turns one key press into the engine's terms: the keysym is matched first against the contiguous
 * letter, digit, function-key and keypad-digit ranges, then against a table of single keysyms, to
 * give a Windows virtual-key code. translate_key picks which keysym of the press to look up, folds
 * the held modifiers into the shift mask and passes both, with the first character the layout
 * prints, to ui::character_for. Nothing is kept between calls.
 */
#include "platform/linux/keysym_translation.h"

// The keysyms' names from xkbcommon (its header alone): the values are X11's own.
#include <xkbcommon/xkbcommon-keysyms.h>

#include <array>

#include "platform/linux/fonts/utf8.h"
#include "ui/key_character.h"
#include "ui/platform.h"

namespace tessivar::platform {

namespace {

// Several keysyms share one code (both Shift keys give 0x10, and each keypad navigation key gives
// the same code as its main-block twin), so the code alone cannot tell them apart.
struct KeyRow {
  std::uint32_t keysym;
  std::int16_t virtual_key;
};

// clang-format off
// keysym                          virtual-key code
constexpr std::array kKeyTable{
    KeyRow{XKB_KEY_BackSpace,         0x08},
    KeyRow{XKB_KEY_Tab,               0x09},
    KeyRow{XKB_KEY_ISO_Left_Tab,      0x09},
    KeyRow{XKB_KEY_Return,            0x0D},
    KeyRow{XKB_KEY_KP_Enter,          0x0D},
    KeyRow{XKB_KEY_Shift_L,           0x10},
    KeyRow{XKB_KEY_Shift_R,           0x10},
    KeyRow{XKB_KEY_Control_L,         0x11},
    KeyRow{XKB_KEY_Control_R,         0x11},
    KeyRow{XKB_KEY_Alt_L,             0x12},
    KeyRow{XKB_KEY_Alt_R,             0x12},
    KeyRow{XKB_KEY_Meta_L,            0x12},
    KeyRow{XKB_KEY_Pause,             0x13},
    KeyRow{XKB_KEY_Caps_Lock,         0x14},
    KeyRow{XKB_KEY_Escape,            0x1B},
    KeyRow{XKB_KEY_space,             0x20},
    KeyRow{XKB_KEY_Page_Up,           0x21},
    KeyRow{XKB_KEY_KP_Page_Up,        0x21},
    KeyRow{XKB_KEY_Page_Down,         0x22},
    KeyRow{XKB_KEY_KP_Page_Down,      0x22},
    KeyRow{XKB_KEY_End,               0x23},
    KeyRow{XKB_KEY_KP_End,            0x23},
    KeyRow{XKB_KEY_Home,              0x24},
    KeyRow{XKB_KEY_KP_Home,           0x24},
    KeyRow{XKB_KEY_Left,              0x25},
    KeyRow{XKB_KEY_KP_Left,           0x25},
    KeyRow{XKB_KEY_Up,                0x26},
    KeyRow{XKB_KEY_KP_Up,             0x26},
    KeyRow{XKB_KEY_Right,             0x27},
    KeyRow{XKB_KEY_KP_Right,          0x27},
    KeyRow{XKB_KEY_Down,              0x28},
    KeyRow{XKB_KEY_KP_Down,           0x28},
    KeyRow{XKB_KEY_Insert,            0x2D},
    KeyRow{XKB_KEY_KP_Insert,         0x2D},
    KeyRow{XKB_KEY_Delete,            0x2E},
    KeyRow{XKB_KEY_KP_Delete,         0x2E},
    KeyRow{XKB_KEY_KP_Multiply,       0x6A},
    KeyRow{XKB_KEY_KP_Add,            0x6B},
    KeyRow{XKB_KEY_KP_Subtract,       0x6D},
    KeyRow{XKB_KEY_KP_Decimal,        0x6E},
    KeyRow{XKB_KEY_KP_Divide,         0x6F},
    KeyRow{XKB_KEY_Num_Lock,          0x90},
    KeyRow{XKB_KEY_Scroll_Lock,       0x91},
    KeyRow{XKB_KEY_KP_Begin,          0x0C},
    KeyRow{XKB_KEY_ISO_Level3_Shift,  0x12},
    KeyRow{XKB_KEY_semicolon,         0xBA},
    KeyRow{XKB_KEY_equal,             0xBB},
    KeyRow{XKB_KEY_comma,             0xBC},
    KeyRow{XKB_KEY_minus,             0xBD},
    KeyRow{XKB_KEY_period,            0xBE},
    KeyRow{XKB_KEY_slash,             0xBF},
    KeyRow{XKB_KEY_grave,             0xC0},
    KeyRow{XKB_KEY_bracketleft,       0xDB},
    KeyRow{XKB_KEY_backslash,         0xDC},
    KeyRow{XKB_KEY_bracketright,      0xDD},
    KeyRow{XKB_KEY_apostrophe,        0xDE},
};
// clang-format on

bool is_between(std::uint32_t value, std::uint32_t first, std::uint32_t last) {
  return value >= first && value <= last;
}

}  // namespace

std::optional<std::int16_t> virtual_key_for_keysym(std::uint32_t keysym) {
  // Upper and lower case give the same code: 'c' and 'C' both give 0x41 + 2 = 0x43.
  if (is_between(keysym, XKB_KEY_a, XKB_KEY_z)) {
    return static_cast<std::int16_t>(0x41 + (keysym - XKB_KEY_a));
  }
  if (is_between(keysym, XKB_KEY_A, XKB_KEY_Z)) {
    return static_cast<std::int16_t>(0x41 + (keysym - XKB_KEY_A));
  }
  if (is_between(keysym, XKB_KEY_0, XKB_KEY_9)) {
    return static_cast<std::int16_t>(0x30 + (keysym - XKB_KEY_0));
  }
  // F1 to F24 map onto 0x70 upwards: F5 gives 0x70 + 4 = 0x74.
  if (is_between(keysym, XKB_KEY_F1, XKB_KEY_F24)) {
    return static_cast<std::int16_t>(0x70 + (keysym - XKB_KEY_F1));
  }
  // Keypad digits, which the layout reports only while Num Lock is on: KP_7 gives 0x67. With Num
  // Lock off the same key reports KP_Home, which the table maps to 0x24.
  if (is_between(keysym, XKB_KEY_KP_0, XKB_KEY_KP_9)) {
    return static_cast<std::int16_t>(0x60 + (keysym - XKB_KEY_KP_0));
  }
  // A keysym that matches no range and no row gives no code, and the press then raises no KeyDown.
  for (const KeyRow& row : kKeyTable) {
    if (row.keysym == keysym) return row.virtual_key;
  }
  return std::nullopt;
}

namespace {

// This range holds both the keypad digits and the keypad navigation keysyms.
bool is_keypad_keysym(std::uint32_t keysym) {
  return is_between(keysym, XKB_KEY_KP_Space, XKB_KEY_KP_Equal);
}

// Windows gives the keypad's code by Num Lock (VK_NUMPAD1 or VK_END), and any other key the code
// of what it prints at its first level; where that has none (the French digit row prints & é "
// there), the first level that has one (its digit).
std::optional<std::int16_t> virtual_key_of(const KeyLookup& lookup) {
  // The input method's event after a dead key carries only the composed character, so it gets no
  // key code.
  if (lookup.composed) return std::nullopt;
  // For keypad keys, the keysym chosen for the held modifiers decides the code, so Num Lock
  // selects between the digit and the navigation code.
  if (is_keypad_keysym(lookup.keysym)) return virtual_key_for_keysym(lookup.keysym);
  // Levels are tried in order, and the first with a code wins. If level 1 is '&', which has no
  // code, level 2 gives '1' and so 0x31.
  for (const std::uint32_t keysym : lookup.level_keysyms) {
    if (const auto code = virtual_key_for_keysym(keysym)) return code;
  }
  return std::nullopt;
}

// Returns 0 for empty text (a dead key, or a key that prints nothing). Only the first code point
// is used, and malformed bytes give U+FFFD.
char32_t first_character(const std::string& text) {
  if (text.empty()) return 0;
  std::size_t pos = 0;
  return fonts::next_code_point(text, pos);
}

}  // namespace

TranslatedKey translate_key(const KeyLookup& lookup) {
  TranslatedKey key;
  key.key_code = virtual_key_of(lookup);
  if (lookup.shift) key.shift |= ui::kShiftMask;
  // AltGr sets both the Ctrl and Alt bits, as on Windows. Caps Lock sets no bit.
  if (lookup.control || lookup.alt_graph) key.shift |= ui::kCtrlMask;
  if (lookup.alt || lookup.alt_graph) key.shift |= ui::kAltMask;
  // A key without a code is passed as 0. alt_graph goes along separately because the mask is the
  // same for AltGr as for Ctrl+Alt.
  key.character = ui::character_for({.key_code = key.key_code.value_or(0),
                                     .shift = key.shift,
                                     .alt_graph = lookup.alt_graph,
                                     .layout_character = first_character(lookup.text)});
  return key;
}

}  // namespace tessivar::platform
