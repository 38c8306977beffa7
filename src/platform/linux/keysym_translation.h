// Keys as the engine knows them: what a Linux keyboard reports for a key press (keysyms, which X11
// and xkbcommon number alike, and the modifiers held) turned into the Windows virtual-key code,
// the shift state and the character the engine's rule gives it. The X11 backend fills a KeyLookup
// from Xlib and its input method, the Wayland backend from xkb_state: both then translate alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessivar::platform {

// The virtual-key code for a keysym; none for keys Windows has no code for.
std::optional<std::int16_t> virtual_key_for_keysym(std::uint32_t keysym);

// What the keyboard reports for one key press.
struct KeyLookup {
  // The key's keysyms at levels 1 to 4 of the active group (0 where it has none).
  std::array<std::uint32_t, 4> level_keysyms{};
  // The keysym the layout chose for the modifiers held: Shift, Caps Lock, Num Lock, AltGr.
  std::uint32_t keysym = 0;
  // The UTF-8 text the layout prints for the key, looked up as if Ctrl and Alt were up; empty
  // for a dead key and for keys that print nothing.
  std::string text;
  // The modifiers held. AltGr is the modifier that selects the third level (ISO_Level3_Shift).
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool alt_graph = false;
  // The input method's own event that carries the character composed after a dead key.
  bool composed = false;
};

struct TranslatedKey {
  std::optional<std::int16_t> key_code;  // none: the press raises no KeyDown
  std::int16_t shift = 0;                // as handlers receive it; AltGr is Ctrl+Alt, as on Windows
  std::optional<char32_t> character;
};

TranslatedKey translate_key(const KeyLookup& lookup);

}  // namespace tessivar::platform
