// The seat's keyboard and pointer, turned into the engine's inputs: keys through the compositor's
// keymap with libxkbcommon (dead keys through its compose tables, read on the first key press,
// as the X11 program opens its input method then), held keys repeated at the rate the compositor
// gives, and the primary button and its drags at client pixels. A pointer that leaves a window
// during a press ends the press, as on X11.
#pragma once

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/wayland/toplevel.h"
#include "platform/linux/keysym_translation.h"
#include "platform/wayland/wayland_display.h"
#include "ui/platform.h"

namespace tessivar::wayland {

class SeatInput {
 public:
  // `window_of`: the window (and its handle) a surface belongs to, none for another's;
  // `queue`: where the inputs go.
  using WindowOf = std::function<std::optional<std::pair<ui::WindowHandle, Toplevel*>>(wl_surface*)>;
  using Queue = std::function<void(const ui::Input&)>;

  SeatInput(WaylandDisplay& display, WindowOf window_of, Queue queue);
  ~SeatInput();
  SeatInput(const SeatInput&) = delete;
  SeatInput& operator=(const SeatInput&) = delete;

  // A held key's next repeat is due then.
  std::optional<ui::Millis> deadline() const { return next_repeat_; }
  void repeat_due(ui::Millis now);
  // A window is going: nothing of the seat points at it any more.
  void forget(ui::WindowHandle window);

  // The serial of the user's latest press of a key or button, with which the program may ask
  // to activate a window (as a click on the About symbol raises the About window); 0 before any.
  std::uint32_t last_press_serial() const { return last_press_serial_; }
  wl_surface* last_press_surface() const { return last_press_surface_; }

 private:
  platform::KeyLookup lookup_for(std::uint32_t key) const;
  void key_pressed(std::uint32_t key, bool repeat);
  void stop_repeat() { next_repeat_.reset(); }

  static void capabilities(void* self, wl_seat* seat, std::uint32_t capabilities);
  static void seat_name(void*, wl_seat*, const char*) {}
  static void keymap(void* self, wl_keyboard*, std::uint32_t format, std::int32_t fd,
                     std::uint32_t size);
  static void keyboard_enter(void* self, wl_keyboard*, std::uint32_t serial, wl_surface* surface,
                             wl_array* keys);
  static void keyboard_leave(void* self, wl_keyboard*, std::uint32_t serial, wl_surface* surface);
  static void key(void* self, wl_keyboard*, std::uint32_t serial, std::uint32_t time,
                  std::uint32_t key, std::uint32_t state);
  static void modifiers(void* self, wl_keyboard*, std::uint32_t serial, std::uint32_t depressed,
                        std::uint32_t latched, std::uint32_t locked, std::uint32_t group);
  static void repeat_info(void* self, wl_keyboard*, std::int32_t rate, std::int32_t delay);
  static void pointer_enter(void* self, wl_pointer*, std::uint32_t serial, wl_surface* surface,
                            wl_fixed_t x, wl_fixed_t y);
  static void pointer_leave(void* self, wl_pointer*, std::uint32_t serial, wl_surface* surface);
  static void motion(void* self, wl_pointer*, std::uint32_t time, wl_fixed_t x, wl_fixed_t y);
  static void button(void* self, wl_pointer*, std::uint32_t serial, std::uint32_t time,
                     std::uint32_t button, std::uint32_t state);

  WaylandDisplay& display_;
  WindowOf window_of_;
  Queue queue_;
  wl_keyboard* keyboard_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  xkb_compose_table* compose_table_ = nullptr;
  xkb_compose_state* compose_ = nullptr;
  bool compose_tried_ = false;
  std::optional<ui::WindowHandle> keyboard_window_;
  std::optional<ui::WindowHandle> pointer_window_;
  Toplevel* pointer_toplevel_ = nullptr;
  double pointer_x_ = 0, pointer_y_ = 0;
  bool button_held_ = false;
  std::uint32_t last_press_serial_ = 0;
  wl_surface* last_press_surface_ = nullptr;
  wl_surface* keyboard_surface_ = nullptr;
  wl_surface* pointer_surface_ = nullptr;
  // Key repeat, as the compositor asks it: a rate of 0 repeats nothing.
  std::int32_t repeat_rate_ = 25;
  std::int32_t repeat_delay_ = 600;
  std::uint32_t repeating_key_ = 0;
  std::optional<ui::Millis> next_repeat_;
};

}  // namespace tessivar::wayland
