// tessivar-wayland-pointer X Y WIDTH HEIGHT [CLICKS]
//
// Clicks the left button at (X, Y) of a WIDTH by HEIGHT box laid over the compositor's whole
// layout, through a virtual pointer (zwlr_virtual_pointer_v1) on the compositor that
// WAYLAND_DISPLAY names. The end-to-end tests click with it on sway, whose headless seat has no
// pointer at all until a virtual one is made. CLICKS (1 unless given, 0 only moves) are a press
// and a release each. Status 0 once the compositor has taken every event, 1 with one line on
// standard error when there is no compositor or it offers no virtual pointers, 2 for bad
// arguments.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* pointer_manager = nullptr;
};

void on_global(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t /*version*/) {
  auto* globals = static_cast<Globals*>(data);
  // The first seat: sway's headless session has exactly one.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals->pointer_manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

void on_global_remove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registry_listener = {on_global, on_global_remove};

uint32_t now_ms() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

bool parse_number(const char* text, long low, long high, uint32_t& out) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < low || value > high) return false;
  out = static_cast<uint32_t>(value);
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: tessivar-wayland-pointer X Y WIDTH HEIGHT [CLICKS]\n"
               "  clicks the left button at (X, Y) of a WIDTH by HEIGHT box over the layout\n");
  return 2;
}

// Sends what is queued and waits until the compositor has handled it; false when the
// connection broke (a protocol error included).
bool settle(wl_display* display) {
  return wl_display_roundtrip(display) >= 0;
}

void pause_ms(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t x = 0, y = 0, width = 0, height = 0, clicks = 1;
  if (argc < 5 || argc > 6 || !parse_number(argv[3], 1, 1 << 20, width) ||
      !parse_number(argv[4], 1, 1 << 20, height) || !parse_number(argv[1], 0, width, x) ||
      !parse_number(argv[2], 0, height, y) ||
      (argc == 6 && !parse_number(argv[5], 0, 10, clicks))) {
    return usage();
  }

  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "tessivar-wayland-pointer: cannot connect to the compositor %s\n",
                 name ? name : "(WAYLAND_DISPLAY is not set)");
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, &globals);
  if (!settle(display)) {
    std::fprintf(stderr, "tessivar-wayland-pointer: the compositor closed the connection\n");
    return 1;
  }
  if (!globals.pointer_manager || !globals.seat) {
    std::fprintf(stderr, "tessivar-wayland-pointer: the compositor offers no %s\n",
                 globals.seat ? "zwlr_virtual_pointer_manager_v1" : "seat");
    return 1;
  }

  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointer_manager, globals.seat);
  if (!settle(display)) {
    std::fprintf(stderr, "tessivar-wayland-pointer: the virtual pointer was refused\n");
    return 1;
  }
  // A new pointer device gives the seat its pointer capability; the clients under it need a
  // moment to ask for their wl_pointer, or the first events reach none of them.
  pause_ms(150);

  zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
  zwlr_virtual_pointer_v1_frame(pointer);
  bool ok = settle(display);
  pause_ms(50);
  for (uint32_t i = 0; ok && i < clicks; ++i) {
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    ok = settle(display);
    pause_ms(30);
    zwlr_virtual_pointer_v1_button(pointer, now_ms(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
    ok = ok && settle(display);
    pause_ms(30);
  }
  if (!ok) {
    std::fprintf(stderr, "tessivar-wayland-pointer: the compositor closed the connection\n");
    return 1;
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(globals.pointer_manager);
  wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  settle(display);
  wl_display_disconnect(display);
  return 0;
}
