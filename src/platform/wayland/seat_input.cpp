/*
 * Turns Wayland seat events into ui::Input entries handed to queue_, keyed by the window that
 * window_of_ finds for each surface. The seat's capabilities event makes or destroys the keyboard
 * and pointer; keymap and modifiers events keep an xkb keymap and state, and every key event is
 * read through them, then through the compose table, then through translate_key. Key repeat is not
 * timed here: the owner waits until deadline() and then calls repeat_due(now). Only the left
 * button is reported, and motion only while it is held. forget must be called before a window
 * goes, so that no stored handle or surface outlives it.
 */
#include "platform/wayland/seat_input.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <clocale>

#include "platform/linux/monotonic_clock.h"

namespace tessivar::wayland {
namespace {

// libxkbcommon returns -1 for a modifier name the keymap lacks, so "> 0" counts that case as not
// held.
bool held(xkb_state* state, const char* modifier) {
  return xkb_state_mod_name_is_active(state, modifier, XKB_STATE_MODS_EFFECTIVE) > 0;
}

// The modifier the third level (AltGr, ISO_Level3_Shift) is on in the usual keymaps.
constexpr const char* kAltGraphModifier = "Mod5";

std::string text_of_keysym(xkb_keysym_t keysym) {
  std::array<char, 16> text{};
  // For the keysym of "a" the length is 2, which gives the one-byte string "a".
  const int length = xkb_keysym_to_utf8(keysym, text.data(), text.size());
  // The length counts the closing NUL; 0 is a keysym that prints nothing.
  return length > 1 ? std::string(text.data(), static_cast<std::size_t>(length - 1)) : std::string();
}

}  // namespace

SeatInput::SeatInput(WaylandDisplay& display, WindowOf window_of, Queue queue)
    : display_(display), window_of_(std::move(window_of)), queue_(std::move(queue)) {
  // Without a context every keymap is refused, so state_ stays null and key() drops every key.
  context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (display_.seat() != nullptr) {
    // The listener table is static and shared, and `this` goes in as user data, so each static
    // handler casts it back to its SeatInput.
    static const wl_seat_listener listener{capabilities, seat_name};
    wl_seat_add_listener(display_.seat(), &listener, this);
  }
}

SeatInput::~SeatInput() {
  // Each object is released before the one it was made from: compose state before its table, state
  // before keymap, keymap before context.
  if (keyboard_ != nullptr) wl_keyboard_destroy(keyboard_);
  if (pointer_ != nullptr) wl_pointer_destroy(pointer_);
  if (compose_ != nullptr) xkb_compose_state_unref(compose_);
  if (compose_table_ != nullptr) xkb_compose_table_unref(compose_table_);
  if (state_ != nullptr) xkb_state_unref(state_);
  if (keymap_ != nullptr) xkb_keymap_unref(keymap_);
  if (context_ != nullptr) xkb_context_unref(context_);
}

void SeatInput::forget(ui::WindowHandle window) {
  if (keyboard_window_ == window) {
    // The press surface is cleared only when it was this window's, so last_press_surface() never
    // hands back a surface whose window is gone; the serial is kept.
    if (last_press_surface_ == keyboard_surface_) last_press_surface_ = nullptr;
    keyboard_window_.reset();
    keyboard_surface_ = nullptr;
    // Without this the repeat deadline would stay set and keep waking the loop for a window that
    // no longer exists.
    stop_repeat();
  }
  if (pointer_window_ == window) {
    if (last_press_surface_ == pointer_surface_) last_press_surface_ = nullptr;
    pointer_window_.reset();
    pointer_toplevel_ = nullptr;
    pointer_surface_ = nullptr;
    // Since the press no longer counts as held, a later release returns early in button() and
    // sends no ButtonUp.
    button_held_ = false;
  }
}

// --- the seat ---

void SeatInput::capabilities(void* self, wl_seat* seat, std::uint32_t capabilities) {
  // The event can come more than once; each device is made once when its capability appears and
  // destroyed when it disappears.
  auto& s = *static_cast<SeatInput*>(self);
  const bool keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  const bool pointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (keyboard && s.keyboard_ == nullptr) {
    static const wl_keyboard_listener listener{keymap, keyboard_enter, keyboard_leave, key,
                                               modifiers, repeat_info};
    s.keyboard_ = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(s.keyboard_, &listener, &s);
  } else if (!keyboard && s.keyboard_ != nullptr) {
    wl_keyboard_destroy(s.keyboard_);
    s.keyboard_ = nullptr;
    s.keyboard_window_.reset();
    s.stop_repeat();
  }
  if (pointer && s.pointer_ == nullptr) {
    // Every event of the version bound (5) has its function: the wheel and the frames that
    // group events mean nothing to the windows.
    static const wl_pointer_listener listener{
        pointer_enter, pointer_leave, motion, button,
        [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},   // axis
        [](void*, wl_pointer*) {},                                             // frame
        [](void*, wl_pointer*, std::uint32_t) {},                              // axis_source
        [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},               // axis_stop
        [](void*, wl_pointer*, std::uint32_t, std::int32_t) {}};               // axis_discrete
    s.pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(s.pointer_, &listener, &s);
  } else if (!pointer && s.pointer_ != nullptr) {
    wl_pointer_destroy(s.pointer_);
    s.pointer_ = nullptr;
    s.pointer_window_.reset();
    s.pointer_toplevel_ = nullptr;
  }
}

// --- the keyboard ---

void SeatInput::keymap(void* self, wl_keyboard*, std::uint32_t format, std::int32_t fd,
                       std::uint32_t size) {
  auto& s = *static_cast<SeatInput*>(self);
  // The descriptor belongs to this handler once received, so it is closed on every path, including
  // refusal.
  if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || s.context_ == nullptr) {
    close(fd);
    return;
  }
  // The keymap is read as text of exactly `size` bytes from a private read-only mapping, which is
  // no longer needed once compiled.
  void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (text == MAP_FAILED) return;
  xkb_keymap* keymap = xkb_keymap_new_from_string(s.context_, static_cast<const char*>(text),
                                                  XKB_KEYMAP_FORMAT_TEXT_V1,
                                                  XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (keymap == nullptr) return;  // the old keymap, if any, goes on serving
  xkb_state* state = xkb_state_new(keymap);
  if (state == nullptr) {
    xkb_keymap_unref(keymap);
    return;
  }
  // The old pair is replaced only after both new objects exist, so a failure anywhere above leaves
  // the previous keymap working.
  if (s.state_ != nullptr) xkb_state_unref(s.state_);
  if (s.keymap_ != nullptr) xkb_keymap_unref(s.keymap_);
  s.keymap_ = keymap;
  s.state_ = state;
  // The repeating key's meaning may differ under the new keymap, so its repeat ends.
  s.stop_repeat();
}

void SeatInput::keyboard_enter(void* self, wl_keyboard*, std::uint32_t, wl_surface* surface,
                               wl_array*) {
  auto& s = *static_cast<SeatInput*>(self);
  const auto window = s.window_of_(surface);
  // A surface that is not one of the program's windows leaves no keyboard window, and key() drops
  // every key until the next enter; keys already held at enter are ignored.
  s.keyboard_window_ = window ? std::optional(window->first) : std::nullopt;
  s.keyboard_surface_ = window ? surface : nullptr;
  // A key held across a change of focus must not go on repeating into the newly focused window.
  s.stop_repeat();
}

void SeatInput::keyboard_leave(void* self, wl_keyboard*, std::uint32_t, wl_surface*) {
  auto& s = *static_cast<SeatInput*>(self);
  s.keyboard_window_.reset();
  s.keyboard_surface_ = nullptr;
  s.stop_repeat();
}

void SeatInput::modifiers(void* self, wl_keyboard*, std::uint32_t, std::uint32_t depressed,
                          std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
  auto& s = *static_cast<SeatInput*>(self);
  // The compositor's group becomes the locked layout, with no depressed or latched layout.
  if (s.state_ != nullptr) xkb_state_update_mask(s.state_, depressed, latched, locked, 0, 0, group);
}

void SeatInput::repeat_info(void* self, wl_keyboard*, std::int32_t rate, std::int32_t delay) {
  auto& s = *static_cast<SeatInput*>(self);
  // Negative values are clamped to 0, and a rate of 0 also stops any repeat already under way.
  s.repeat_rate_ = std::max(0, rate);
  s.repeat_delay_ = std::max(0, delay);
  if (s.repeat_rate_ == 0) s.stop_repeat();
}

void SeatInput::key(void* self, wl_keyboard*, std::uint32_t serial, std::uint32_t,
                    std::uint32_t key, std::uint32_t state) {
  auto& s = *static_cast<SeatInput*>(self);
  if (s.state_ == nullptr || !s.keyboard_window_) return;
  if (state == WL_KEYBOARD_KEY_STATE_PRESSED) {
    // The serial and surface are recorded before translation, so a press that queues nothing, such
    // as a dead key, still counts for activation.
    s.last_press_serial_ = serial;
    s.last_press_surface_ = s.keyboard_surface_;
    s.key_pressed(key, false);
    return;
  }
  // Only the release of the repeating key stops the repeat; releasing any other key leaves it
  // running.
  if (key == s.repeating_key_) s.stop_repeat();
  // A release is translated with the modifiers as they stand at release and never goes through
  // compose.
  const platform::TranslatedKey translated = platform::translate_key(s.lookup_for(key));
  if (translated.key_code) {
    s.queue_({.kind = ui::InputKind::KeyUp, .window = *s.keyboard_window_,
              .key_code = *translated.key_code, .shift = translated.shift});
  }
}

// What the keymap says of a key as the modifiers now stand, in the form the key rules read.
platform::KeyLookup SeatInput::lookup_for(std::uint32_t key) const {
  // Wayland numbers keys as the kernel does; xkb as X11 does, eight higher.
  const xkb_keycode_t code = key + 8;
  platform::KeyLookup lookup;
  lookup.keysym = xkb_state_key_get_one_sym(state_, code);
  const xkb_layout_index_t layout = xkb_state_key_get_layout(state_, code);
  // Each level takes the first keysym it has; a level with no keysyms keeps the value KeyLookup
  // gives it.
  for (xkb_level_index_t level = 0; level < lookup.level_keysyms.size(); ++level) {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap_, code, layout, level, &syms) > 0) {
      lookup.level_keysyms[level] = syms[0];
    }
  }
  lookup.shift = held(state_, XKB_MOD_NAME_SHIFT);
  lookup.control = held(state_, XKB_MOD_NAME_CTRL);
  lookup.alt = held(state_, XKB_MOD_NAME_ALT);
  lookup.alt_graph = held(state_, kAltGraphModifier);
  // What the key prints at its level, whatever Ctrl and Alt do to it.
  lookup.text = text_of_keysym(lookup.keysym);
  return lookup;
}

void SeatInput::key_pressed(std::uint32_t key, bool repeat) {
  const xkb_keycode_t code = key + 8;
  platform::KeyLookup lookup = lookup_for(key);

  // Dead keys and sequences through the compose table of the user's locale, read when first
  // needed: it is large, and many users never press a key at all.
  if (!compose_tried_) {
    compose_tried_ = true;
    const char* locale = std::setlocale(LC_CTYPE, nullptr);
    compose_table_ = xkb_compose_table_new_from_locale(context_, locale != nullptr ? locale : "C",
                                                       XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (compose_table_ != nullptr) compose_ = xkb_compose_state_new(compose_table_, XKB_COMPOSE_STATE_NO_FLAGS);
  }
  // Repeats skip compose, so a held key cannot feed a sequence twice; a keysym the table ignores,
  // such as a modifier, is not ACCEPTED and passes straight through.
  if (compose_ != nullptr && !repeat &&
      xkb_compose_state_feed(compose_, lookup.keysym) == XKB_COMPOSE_FEED_ACCEPTED) {
    switch (xkb_compose_state_get_status(compose_)) {
      case XKB_COMPOSE_COMPOSING:
        // Nothing is queued while a sequence is in progress, and no repeat starts.
        return;  // a dead key waits for the next
      case XKB_COMPOSE_CANCELLED:
        // The key that broke the sequence is dropped as well, and the state is reset for the next
        // sequence.
        xkb_compose_state_reset(compose_);
        return;
      case XKB_COMPOSE_COMPOSED: {
        // The composed character comes as a key of its own, which repeats nothing.
        std::array<char, 64> text{};
        xkb_compose_state_get_utf8(compose_, text.data(), text.size());
        // The buffer starts zeroed and libxkbcommon ends the text with a NUL, so it can be read as
        // a C string.
        lookup.text = text.data();
        lookup.keysym = xkb_compose_state_get_one_sym(compose_);
        lookup.composed = true;
        xkb_compose_state_reset(compose_);
        break;
      }
      case XKB_COMPOSE_NOTHING:
        break;
    }
  }
  const platform::TranslatedKey translated = platform::translate_key(lookup);
  // Both callers check keyboard_window_ before calling, so it holds a value here.
  const ui::WindowHandle window = *keyboard_window_;
  if (translated.key_code) {
    queue_({.kind = ui::InputKind::KeyDown, .window = window, .key_code = *translated.key_code,
            .shift = translated.shift, .repeat = repeat});
  }
  if (translated.character) {
    queue_({.kind = ui::InputKind::Character, .window = window, .character = *translated.character});
  }
  // Repeat arms only on a first press of a key that the keymap marks as repeating, and never for a
  // composed character. With a delay of 600 the first repeat is due 600 ms after the press.
  if (!repeat && !lookup.composed && repeat_rate_ > 0 && xkb_keymap_key_repeats(keymap_, code)) {
    repeating_key_ = key;
    next_repeat_ = platform::monotonic_millis() + repeat_delay_;
  }
}

void SeatInput::repeat_due(ui::Millis now) {
  // The repeat waits while the keyboard has no window or no keymap; the deadline stays set until
  // it is stopped.
  if (!next_repeat_ || now < *next_repeat_ || !keyboard_window_ || state_ == nullptr) return;
  key_pressed(repeating_key_, true);
  // At a rate of 25 the next repeat is 1000 / 25 = 40 ms away. At a rate above 1000 the division
  // gives 0, and the outer max raises it to 1 ms.
  next_repeat_ = now + std::max(1, 1000 / std::max(1, repeat_rate_));
}

// --- the pointer ---

void SeatInput::pointer_enter(void* self, wl_pointer*, std::uint32_t, wl_surface* surface,
                              wl_fixed_t x, wl_fixed_t y) {
  auto& s = *static_cast<SeatInput*>(self);
  const auto window = s.window_of_(surface);
  // Coordinates are kept surface-local and converted through the toplevel's client_point only when
  // an input is queued.
  s.pointer_window_ = window ? std::optional(window->first) : std::nullopt;
  s.pointer_toplevel_ = window ? window->second : nullptr;
  s.pointer_surface_ = window ? surface : nullptr;
  s.pointer_x_ = wl_fixed_to_double(x);
  s.pointer_y_ = wl_fixed_to_double(y);
}

void SeatInput::pointer_leave(void* self, wl_pointer*, std::uint32_t, wl_surface*) {
  auto& s = *static_cast<SeatInput*>(self);
  // The pointer taken away mid-press (the compositor's own move or menu): the press ends and
  // its release clicks nothing, as when X11 reports a grab.
  if (s.button_held_ && s.pointer_window_) {
    s.queue_({.kind = ui::InputKind::CaptureLost, .window = *s.pointer_window_});
  }
  s.button_held_ = false;
  s.pointer_window_.reset();
  s.pointer_toplevel_ = nullptr;
  s.pointer_surface_ = nullptr;
}

void SeatInput::motion(void* self, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto& s = *static_cast<SeatInput*>(self);
  s.pointer_x_ = wl_fixed_to_double(x);
  s.pointer_y_ = wl_fixed_to_double(y);
  // Moves are reported only during a drag; the position is still stored so that the next press
  // lands where the pointer is.
  if (!s.button_held_ || !s.pointer_window_ || s.pointer_toplevel_ == nullptr) return;
  s.queue_({.kind = ui::InputKind::PointerMoved, .window = *s.pointer_window_,
            .at = s.pointer_toplevel_->client_point(s.pointer_x_, s.pointer_y_)});
}

void SeatInput::button(void* self, wl_pointer*, std::uint32_t serial, std::uint32_t,
                       std::uint32_t button, std::uint32_t state) {
  auto& s = *static_cast<SeatInput*>(self);
  // Any button but the left one is ignored entirely, and so is its serial.
  if (button != BTN_LEFT || !s.pointer_window_ || s.pointer_toplevel_ == nullptr) return;
  const bool pressed = state == WL_POINTER_BUTTON_STATE_PRESSED;
  if (pressed) {
    s.last_press_serial_ = serial;
    s.last_press_surface_ = s.pointer_surface_;
  }
  if (!pressed && !s.button_held_) return;  // a release whose press was somewhere else
  // A press on one window that the compositor releases elsewhere is ended by pointer_leave first,
  // so the release here belongs to the same window.
  s.button_held_ = pressed;
  s.queue_({.kind = pressed ? ui::InputKind::ButtonDown : ui::InputKind::ButtonUp,
            .window = *s.pointer_window_,
            .at = s.pointer_toplevel_->client_point(s.pointer_x_, s.pointer_y_)});
}

}  // namespace tessivar::wayland
