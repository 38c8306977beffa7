// The Linux backend on Wayland: each window an xdg_toplevel drawn from wl_shm buffers at the
// compositor's scale, keys and the pointer from the seat, text through FreeType and fontconfig,
// launching through Wine. Placement is the compositor's: a client cannot place its windows. It
// only translates between the compositor and the engine; the engine decides everything.
#pragma once

#include <memory>
#include <vector>

#include "ui/platform.h"

namespace tessivar::wayland {

class WaylandDisplay;

class WaylandPlatform final : public ui::Platform {
 public:
  // The backend on the compositor WAYLAND_DISPLAY names; none when there is none to use (the
  // program then uses X11). The compositor going away later ends the process with a line on
  // standard error and status 1.
  static std::unique_ptr<WaylandPlatform> connect();
  explicit WaylandPlatform(std::unique_ptr<WaylandDisplay> display);
  ~WaylandPlatform() override;
  WaylandPlatform(const WaylandPlatform&) = delete;
  WaylandPlatform& operator=(const WaylandPlatform&) = delete;

  ui::WindowHandle create_window(const ui::WindowDescription& description) override;
  void destroy_window(ui::WindowHandle window) override;
  void show_window(ui::WindowHandle window) override;
  ui::PixelView window_pixels(ui::WindowHandle window) override;
  void present(ui::WindowHandle window, std::span<const ui::Rect> areas) override;
  ui::WaitStatus wait_input(std::optional<ui::Millis> deadline, ui::Input& input) override;
  ui::Millis now() const override;
  std::string local_time_text() override;
  std::string local_date_text() override;
  int screen_dpi() const override;
  void set_client_size(ui::WindowHandle window, ui::Size size) override;
  std::unique_ptr<ui::Font> open_font(const ui::FontSpec& spec, int dpi) override;
  ui::Pixel system_colour(int index) const override;
  std::int64_t launch(const ui::LaunchRequest& request) override;
  void report_error(const ui::Error& error) override;
  void serve_accessibility(ui::AccessibilitySource& source) override;
  void accessibility_event(ui::WindowHandle window, const ui::AccessibleEvent& event) override;

  // As on X11: the faces of the fonts the windows name are chosen in the first wait with time
  // to spare.
  void prepare_fonts_when_idle(std::vector<ui::FontSpec> fonts);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tessivar::wayland
