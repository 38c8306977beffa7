#include "platform/wayland/wayland_platform.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/atspi/accessibility_bridge.h"
#include "platform/linux/accessibility_wait_source.h"
#include "platform/linux/activation_tokens.h"
#include "platform/linux/clock_text.h"
#include "platform/linux/event_wait.h"
#include "platform/linux/fonts/font_engine.h"
#include "platform/linux/monotonic_clock.h"
#include "platform/linux/unused_memory.h"
#include "platform/linux/wine_children.h"
#include "platform/linux/wine_launcher.h"
#include "platform/wayland/error_window.h"
#include "platform/wayland/libdecor_library.h"
#include "platform/wayland/seat_input.h"
#include "platform/wayland/toplevel.h"
#include "platform/wayland/wayland_display.h"
#include "ui/error_messages.h"
#include "ui/input_queue.h"
#include "ui/system_colour_scheme.h"

namespace tessivar::wayland {

using ui::Input;
using ui::InputKind;

namespace {

// The compositor went away, or refused what we sent: the program cannot go on without it.
[[noreturn]] void connection_lost(wl_display* display) {
  const int error = wl_display_get_error(display);
  if (error == EPROTO) {
    const wl_interface* interface = nullptr;
    std::uint32_t id = 0;
    const std::uint32_t code = wl_display_get_protocol_error(display, &interface, &id);
    std::fprintf(stderr, "tessivar: the Wayland compositor refused a request (%s %u, error %u)\n",
                 interface != nullptr ? interface->name : "an object", id, code);
  } else {
    std::fputs("tessivar: lost the connection to the Wayland compositor\n", stderr);
  }
  std::fflush(stderr);
  _exit(1);
}

void report_libdecor_error(libdecor*, libdecor_error, const char* message) {
  std::fprintf(stderr, "tessivar: the window decorations failed: %s\n", message);
}

}  // namespace

class WaylandPlatform::Impl final : private ToplevelListener,
                                    private atspi::AtspiHost,
                                    private platform::WaitSource {
 public:
  explicit Impl(std::unique_ptr<WaylandDisplay> display);
  ~Impl() override;

  ui::WindowHandle create_window(const ui::WindowDescription& description);
  void destroy_window(ui::WindowHandle window);
  void show_window(ui::WindowHandle window);
  ui::PixelView window_pixels(ui::WindowHandle window);
  void present(ui::WindowHandle window, std::span<const ui::Rect> areas);
  ui::WaitStatus wait_input(std::optional<ui::Millis> deadline, Input& input);
  int screen_dpi() const { return density_of(new_window_scale()); }
  void set_client_size(ui::WindowHandle window, ui::Size size);
  std::unique_ptr<ui::Font> open_font(const ui::FontSpec& spec, int dpi) { return fonts_.open(spec, dpi); }
  std::int64_t launch(const ui::LaunchRequest& request) { return launcher_.launch(request); }
  void report_error(const ui::Error& error);
  void serve_accessibility(ui::AccessibilitySource& source);
  void accessibility_event(ui::WindowHandle window, const ui::AccessibleEvent& event) {
    if (bridge_) bridge_->tell(window, event);
  }
  void prepare_fonts_when_idle(std::vector<ui::FontSpec> fonts) {
    wait_.when_idle([this, fonts = std::move(fonts)] { fonts_.prepare(fonts); });
  }

 private:
  // ToplevelListener
  void close_requested(Toplevel& window) override;
  void activation_changed(Toplevel& window, bool active) override;
  void scale_changed(Toplevel& window, SurfaceScale scale) override;
  // AtspiHost
  std::vector<ui::WindowHandle> shown_windows() const override;
  std::optional<ui::Point> client_origin(ui::WindowHandle) const override {
    return std::nullopt;  // a Wayland client is not told where its windows lie
  }
  void press(ui::WindowHandle window, ui::ElementId element) override {
    queue({.kind = InputKind::AccessiblePress, .window = window, .element = element});
  }
  // WaitSource: the connection to the compositor.
  bool prepare() override;
  void add_descriptors(std::vector<pollfd>& fds) override;
  std::optional<ui::Millis> deadline() const override { return seat_->deadline(); }
  void process(std::span<const pollfd> fds, ui::Millis now) override;

  SurfaceScale new_window_scale() const;
  std::optional<ui::WindowHandle> handle_of(const Toplevel& window) const;
  const Decorator* decorator();
  void queue(const Input& input) { queue_.push(input); }
  void show_next_error();
  void settle_activation();
  void dispatch_pending();

  std::unique_ptr<WaylandDisplay> display_;
  fonts::FontEngine fonts_;
  platform::WineLauncher launcher_;
  platform::WineChildren children_{launcher_, [this](const ui::Error& e) { report_error(e); }};
  platform::EventWait wait_{platform::monotonic_millis};
  platform::MemoryReturnWhenIdle memory_return_{wait_};
  std::size_t display_fd_index_ = 0;
  std::optional<std::string> activation_token_;
  std::map<ui::WindowHandle, std::unique_ptr<Toplevel>> windows_;
  std::unique_ptr<SeatInput> seat_;
  std::optional<Decorator> decorator_;
  bool decorator_tried_ = false;
  ui::InputQueue queue_;
  // Windows whose activation changed in the events just read: told once they are all read, so
  // a window that lost it can be told whether one of ours took it.
  std::vector<std::pair<ui::WindowHandle, bool>> activation_changes_;
  std::optional<SurfaceScale> last_preferred_scale_;
  std::unique_ptr<atspi::AccessibilityBridge> bridge_;
  std::unique_ptr<platform::AccessibilityWaitSource> bridge_source_;
  ui::ErrorMessages error_messages_;
  std::unique_ptr<ErrorWindow> error_window_;  // at most one up at a time
  ui::WindowHandle error_handle_ = 0;          // its number among the windows' for the seat
  ui::WindowHandle next_handle_ = 1;
};

WaylandPlatform::Impl::Impl(std::unique_ptr<WaylandDisplay> display)
    : display_(std::move(display)),
      activation_token_(platform::take_activation_tokens().xdg_activation) {
  seat_ = std::make_unique<SeatInput>(
      *display_,
      [this](wl_surface* surface) -> std::optional<std::pair<ui::WindowHandle, Toplevel*>> {
        for (const auto& [handle, window] : windows_) {
          if (window->surface() == surface) return std::pair{handle, window.get()};
        }
        if (error_window_ && error_window_->window().surface() == surface) {
          return std::pair{error_handle_, &error_window_->window()};
        }
        return std::nullopt;
      },
      [this](const Input& input) { queue(input); });
  display_->on_outputs_changed([this] {
    for (const auto& [handle, window] : windows_) window->outputs_changed();
  });
  platform::WaitSource& connection = *this;
  wait_.add(connection);
  wait_.add(children_);
}

WaylandPlatform::Impl::~Impl() {
  error_window_.reset();
  if (bridge_source_) wait_.remove(*bridge_source_);
  bridge_source_.reset();
  bridge_.reset();
  windows_.clear();
  seat_.reset();
  if (decorator_ && decorator_->context != nullptr) decorator_->library->libdecor_unref(decorator_->context);
  wl_display_flush(display_->display());
}

SurfaceScale WaylandPlatform::Impl::new_window_scale() const {
  // A compositor that gives fractional scales says a window's only once it is on an output: the
  // last it gave is the best guess for the next window, the outputs' whole scale before that.
  if (last_preferred_scale_) return *last_preferred_scale_;
  return SurfaceScale::whole(display_->largest_scale());
}

const Decorator* WaylandPlatform::Impl::decorator() {
  if (display_->decorations() != nullptr) return nullptr;  // the compositor draws them
  if (!decorator_tried_) {
    decorator_tried_ = true;
    if (const LibdecorLibrary* library = load_libdecor()) {
      static libdecor_interface interface{report_libdecor_error};
      if (libdecor* context = library->libdecor_new(display_->display(), &interface)) {
        decorator_ = Decorator{library, context};
      }
    }
    if (!decorator_) {
      // The windows work all the same; the user is told why they have no title bar.
      std::fprintf(stderr,
                   "tessivar: the windows have no title bar: the compositor draws none, and "
                   "libdecor (package libdecor-0-0) could not be loaded to draw them\n");
    }
  }
  return decorator_ ? &*decorator_ : nullptr;
}

ui::WindowHandle WaylandPlatform::Impl::create_window(const ui::WindowDescription& description) {
  // The window's pictures are decoded, and its pixel memory is yet to be made: what the load used
  // and no longer needs goes back first, at the moment memory peaks.
  platform::return_unused_memory();
  const ui::WindowHandle handle = next_handle_++;
  ToplevelListener& listener = *this;
  windows_[handle] = std::make_unique<Toplevel>(
      *display_, description, new_window_scale(), listener,
      description.kind == ui::WindowKind::Splash ? nullptr : decorator());
  return handle;
}

void WaylandPlatform::Impl::destroy_window(ui::WindowHandle window) {
  seat_->forget(window);
  std::erase_if(activation_changes_, [&](const auto& change) { return change.first == window; });
  windows_.erase(window);
  wl_display_flush(display_->display());
  // A window that closed has freed its pictures by now.
  memory_return_.ask();
}

void WaylandPlatform::Impl::show_window(ui::WindowHandle window) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  if (!it->second->mapped()) {
    it->second->map();
    // The launcher's token raises the program's first window, and only it.
    if (activation_token_) {
      it->second->activate(*activation_token_);
      activation_token_.reset();
    }
  } else {
    // Shown again (the About symbol clicked while About is open): brought to the front, as
    // the user's press asked.
    it->second->raise(display_->seat(), seat_->last_press_serial(), seat_->last_press_surface());
  }
  wl_display_flush(display_->display());
}

ui::PixelView WaylandPlatform::Impl::window_pixels(ui::WindowHandle window) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return {};
  if (!it->second->pixels_made()) {
    // The first paint makes the window's buffers: what the window this one replaces left behind
    // (it is gone by the time its successor paints) goes back first.
    platform::return_unused_memory();
  }
  return it->second->client_pixels();
}

void WaylandPlatform::Impl::present(ui::WindowHandle window, std::span<const ui::Rect> areas) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second->present(areas);
  wl_display_flush(display_->display());
}

void WaylandPlatform::Impl::set_client_size(ui::WindowHandle window, ui::Size size) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second->resize(size);
}

void WaylandPlatform::Impl::report_error(const ui::Error& error) {
  std::fprintf(stderr, "tessivar: %s\n", error.what());
  if (error_messages_.add(error.what())) show_next_error();
}

void WaylandPlatform::Impl::show_next_error() {
  if (error_window_) seat_->forget(error_handle_);
  error_window_.reset();
  const std::optional<std::string> text = error_messages_.next_text();
  if (!text) return;
  try {
    error_handle_ = next_handle_++;
    ToplevelListener& listener = *this;
    error_window_ = std::make_unique<ErrorWindow>(*display_, fonts_, *text, new_window_scale(),
                                                  listener, decorator());
    wl_display_flush(display_->display());
  } catch (const std::exception& failure) {
    // The messages are on standard error already; the application goes on without the window,
    // and the next failure tries again.
    std::fprintf(stderr, "tessivar: cannot show the message window: %s\n", failure.what());
    error_window_.reset();
    error_messages_ = {};
  }
}

void WaylandPlatform::Impl::serve_accessibility(ui::AccessibilitySource& source) {
  if (bridge_source_) wait_.remove(*bridge_source_);
  atspi::AtspiHost& host = *this;
  // The accessibility bus's address is never announced by a Wayland display.
  bridge_ = std::make_unique<atspi::AccessibilityBridge>(source, host, nullptr);
  bridge_source_ = std::make_unique<platform::AccessibilityWaitSource>(*bridge_);
  wait_.add(*bridge_source_);
  wait_.when_idle([this] { bridge_->start(); });
}

std::vector<ui::WindowHandle> WaylandPlatform::Impl::shown_windows() const {
  std::vector<ui::WindowHandle> shown;
  for (const auto& [handle, window] : windows_) {
    if (window->mapped()) shown.push_back(handle);
  }
  return shown;
}

std::optional<ui::WindowHandle> WaylandPlatform::Impl::handle_of(const Toplevel& window) const {
  for (const auto& [handle, w] : windows_) {
    if (w.get() == &window) return handle;
  }
  return std::nullopt;
}

void WaylandPlatform::Impl::close_requested(Toplevel& window) {
  // The engine unloads the window, which destroys it; the message window is closed by its own.
  if (error_window_ && &window == &error_window_->window()) {
    queue({.kind = InputKind::CloseRequested, .window = error_handle_});
  } else if (const auto handle = handle_of(window)) {
    queue({.kind = InputKind::CloseRequested, .window = *handle});
  }
}

void WaylandPlatform::Impl::activation_changed(Toplevel& window, bool active) {
  if (const auto handle = handle_of(window)) activation_changes_.emplace_back(*handle, active);
}

void WaylandPlatform::Impl::scale_changed(Toplevel& window, SurfaceScale scale) {
  const auto handle = handle_of(window);
  if (!handle) return;
  if (scale.fractional) last_preferred_scale_ = scale;
  queue({.kind = InputKind::DensityChanged, .window = *handle, .dpi = density_of(scale)});
}

void WaylandPlatform::Impl::settle_activation() {
  if (activation_changes_.empty()) return;
  auto changes = std::move(activation_changes_);
  activation_changes_.clear();
  const bool ours_active = std::any_of(changes.begin(), changes.end(),
                                       [](const auto& change) { return change.second; });
  // Losses first: the engine hears a window go inactive (which ends a press in it) before
  // another of ours takes over.
  for (const auto& [handle, active] : changes) {
    if (!active) queue({.kind = InputKind::Deactivated, .window = handle, .to_our_window = ours_active});
  }
  for (const auto& [handle, active] : changes) {
    if (active) queue({.kind = InputKind::Activated, .window = handle});
  }
}

void WaylandPlatform::Impl::dispatch_pending() {
  if (wl_display_dispatch_pending(display_->display()) < 0) connection_lost(display_->display());
  settle_activation();
}

// Events already read are delivered before the wait may sleep: reading is prepared only once
// none is left unhandled, and what we asked of the compositor goes out first.
bool WaylandPlatform::Impl::prepare() {
  wl_display* display = display_->display();
  while (wl_display_prepare_read(display) != 0) dispatch_pending();
  return !queue_.empty();
}

void WaylandPlatform::Impl::add_descriptors(std::vector<pollfd>& fds) {
  wl_display* display = display_->display();
  short events = POLLIN;
  // A full socket is written when it has room.
  if (wl_display_flush(display) < 0) {
    if (errno != EAGAIN) {
      wl_display_cancel_read(display);
      connection_lost(display);
    }
    events |= POLLOUT;
  }
  display_fd_index_ = fds.size();
  fds.push_back({wl_display_get_fd(display), events, 0});
}

void WaylandPlatform::Impl::process(std::span<const pollfd> fds, ui::Millis now) {
  wl_display* display = display_->display();
  const short revents = display_fd_index_ < fds.size() ? fds[display_fd_index_].revents : 0;
  if (revents & (POLLERR | POLLHUP)) {
    wl_display_cancel_read(display);
    connection_lost(display);
  }
  if (revents & POLLIN) {
    if (wl_display_read_events(display) < 0) connection_lost(display);
  } else {
    wl_display_cancel_read(display);
  }
  dispatch_pending();
  seat_->repeat_due(now);
}

ui::WaitStatus WaylandPlatform::Impl::wait_input(std::optional<ui::Millis> deadline, Input& input) {
  while (true) {
    if (const auto next = queue_.pop()) {
      // The message window's input is its own; closing it shows what failed while it was up.
      if (error_window_ && next->window == error_handle_) {
        if (!error_window_->handle(*next)) show_next_error();
        continue;
      }
      input = *next;
      return ui::WaitStatus::Input;
    }
    if (deadline && *deadline <= platform::monotonic_millis()) return ui::WaitStatus::Deadline;
    wait_.wait(deadline);
  }
}

// --- WaylandPlatform: the interface, forwarded ---

std::unique_ptr<WaylandPlatform> WaylandPlatform::connect() {
  std::unique_ptr<WaylandDisplay> display = WaylandDisplay::connect();
  if (!display) return nullptr;
  return std::make_unique<WaylandPlatform>(std::move(display));
}

WaylandPlatform::WaylandPlatform(std::unique_ptr<WaylandDisplay> display)
    : impl_(std::make_unique<Impl>(std::move(display))) {}
WaylandPlatform::~WaylandPlatform() = default;

ui::WindowHandle WaylandPlatform::create_window(const ui::WindowDescription& description) {
  return impl_->create_window(description);
}
void WaylandPlatform::destroy_window(ui::WindowHandle window) { impl_->destroy_window(window); }
void WaylandPlatform::show_window(ui::WindowHandle window) { impl_->show_window(window); }
ui::PixelView WaylandPlatform::window_pixels(ui::WindowHandle window) {
  return impl_->window_pixels(window);
}
void WaylandPlatform::present(ui::WindowHandle window, std::span<const ui::Rect> areas) {
  impl_->present(window, areas);
}
ui::WaitStatus WaylandPlatform::wait_input(std::optional<ui::Millis> deadline, Input& input) {
  return impl_->wait_input(deadline, input);
}
ui::Millis WaylandPlatform::now() const { return platform::monotonic_millis(); }
std::string WaylandPlatform::local_time_text() { return platform::long_time_text(platform::local_now()); }
std::string WaylandPlatform::local_date_text() { return platform::short_date_text(platform::local_now()); }
int WaylandPlatform::screen_dpi() const { return impl_->screen_dpi(); }
void WaylandPlatform::set_client_size(ui::WindowHandle window, ui::Size size) {
  impl_->set_client_size(window, size);
}
std::unique_ptr<ui::Font> WaylandPlatform::open_font(const ui::FontSpec& spec, int dpi) {
  return impl_->open_font(spec, dpi);
}
ui::Pixel WaylandPlatform::system_colour(int index) const { return ui::default_system_colour(index); }
std::int64_t WaylandPlatform::launch(const ui::LaunchRequest& request) { return impl_->launch(request); }
void WaylandPlatform::report_error(const ui::Error& error) { impl_->report_error(error); }
void WaylandPlatform::serve_accessibility(ui::AccessibilitySource& source) {
  impl_->serve_accessibility(source);
}
void WaylandPlatform::accessibility_event(ui::WindowHandle window, const ui::AccessibleEvent& event) {
  impl_->accessibility_event(window, event);
}
void WaylandPlatform::prepare_fonts_when_idle(std::vector<ui::FontSpec> fonts) {
  impl_->prepare_fonts_when_idle(std::move(fonts));
}

}  // namespace tessivar::wayland
