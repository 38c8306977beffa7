#include "platform/x11/x11_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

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
#include "platform/x11/monitor_placement.h"
#include "platform/x11/screen_density.h"
#include "platform/x11/startup_notification.h"
#include "platform/x11/x_property.h"
#include "ui/error_messages.h"
#include "ui/own_frame.h"
#include "ui/input_queue.h"
#include "ui/system_colour_scheme.h"
// The Xlib headers come last.
#include "platform/x11/error_window.h"
#include "platform/x11/input_method.h"
#include "platform/x11/screen_visual.h"
#include "platform/x11/window_hints.h"
#include "platform/x11/window_surface.h"
#include "platform/x11/x_atoms.h"
#include "platform/x11/x_error_trap.h"

#include <X11/XKBlib.h>

namespace tessivar::x11 {

using ui::Input;
using ui::InputKind;

namespace {

int on_connection_lost(Display*) {
  std::fputs("tessivar: lost the connection to the X server\n", stderr);
  _exit(1);
}

// Focus changes that say nothing about which window is active: those a grab makes, and those
// about the pointer or a child window.
bool is_activation_change(const XFocusChangeEvent& event) {
  return event.mode != NotifyGrab && event.mode != NotifyUngrab &&
         event.detail != NotifyInferior && event.detail != NotifyPointer &&
         event.detail != NotifyPointerRoot && event.detail != NotifyDetailNone;
}

struct NativeWindow {
  Window xid = 0;
  GC gc = nullptr;
  std::unique_ptr<WindowSurface> surface;
  int frame = 0;  // pixels of our own frame around the client area
  // The client area within the surface and the X window.
  ui::Rect client() const {
    const ui::Rect all = surface->pixels().bounds();
    return all.inset(frame);
  }
  bool mapped = false;
  bool focus_when_viewable = false;
  // On the screen: exposed since it was last mapped. Pixels put into a window before then are
  // thrown away by the server (it keeps no contents), and only hold up the manager's mapping of
  // the window in the server's queue; the Expose that follows brings them.
  bool viewable = false;
};

// The pixel memory of a window of `client_size` with `frame` pixels of our own frame round it.
ui::Size surface_size_for(ui::Size client_size, int frame) {
  return {std::max(client_size.width, 1) + 2 * frame, std::max(client_size.height, 1) + 2 * frame};
}

ui::Size surface_size(const NativeWindow& native) {
  const ui::PixelView all = native.surface->pixels();
  return {all.width, all.height};
}

}  // namespace

// The display connection is a source of the program's one wait (platform/linux/event_wait.h): it
// reads what the server sent into input, beside the Wine children and the accessibility bus.
class X11Platform::Impl final : private atspi::AtspiHost, private platform::WaitSource {
 public:
  Impl();
  ~Impl() override;

  ui::WindowHandle create_window(const ui::WindowDescription& description);
  void destroy_window(ui::WindowHandle window);
  void show_window(ui::WindowHandle window);
  ui::PixelView window_pixels(ui::WindowHandle window);
  void present(ui::WindowHandle window, std::span<const ui::Rect> areas);
  ui::WaitStatus wait_input(std::optional<ui::Millis> deadline, Input& input);
  int dpi() const { return dpi_; }
  void set_client_size(ui::WindowHandle window, ui::Size size);
  std::unique_ptr<ui::Font> open_font(const ui::FontSpec& spec, int dpi) {
    return fonts_.open(spec, dpi);
  }
  std::int64_t launch(const ui::LaunchRequest& request) { return launcher_.launch(request); }
  void report_error(const ui::Error& error);
  void serve_accessibility(ui::AccessibilitySource& source);
  void accessibility_event(ui::WindowHandle window, const ui::AccessibleEvent& event) {
    if (bridge_) bridge_->tell(window, event);
  }
  void prepare_fonts_when_idle(std::vector<ui::FontSpec> fonts) {
    // The message window's font too, so that a failure's window needs no configuration either.
    fonts.push_back(ErrorWindow::kFont);
    wait_.when_idle([this, fonts = std::move(fonts)] { fonts_.prepare(fonts); });
  }

 private:
  // WaitSource: the connection to the X server.
  bool prepare() override;
  void add_descriptors(std::vector<pollfd>& fds) override;
  void process(std::span<const pollfd> fds, ui::Millis now) override;
  void translate(XEvent& event);
  void translate_key_press(ui::WindowHandle handle, XKeyEvent& event);
  bool focus_moved_to_our_window();
  bool manager_supports(Atom feature) const;
  void show_next_error();
  // Gives the window pixel memory for a client area of `client_size`, its frame painted.
  void make_surface(NativeWindow& native, ui::Size client_size);
  // Asks the manager what frame it will draw round a window not yet shown; false when it does
  // not answer such questions. The answer is awaited by await_frame_extents, which gives it up
  // if it does not come in time.
  bool ask_frame_extents(Window xid);
  std::optional<FrameExtents> await_frame_extents(Window xid);
  // Where the client area goes for the whole frame, once the manager has said what it is, to be
  // centred on `monitor` inside `work_area`; none when it says nothing in time.
  std::optional<ui::Point> framed_position(Window xid, ui::Rect monitor, ui::Rect work_area,
                                           ui::Size size);
  void queue(const Input& input) { queue_.push(input); }

  // AtspiHost: what the accessibility bus needs of the windows.
  std::vector<ui::WindowHandle> shown_windows() const override;
  std::optional<ui::Point> client_origin(ui::WindowHandle window) const override;
  void press(ui::WindowHandle window, ui::ElementId element) override {
    queue({.kind = InputKind::AccessiblePress, .window = window, .element = element});
  }

  Display* display_;
  int screen_;
  ScreenVisual visual_;
  bool shared_memory_;
  int dpi_;
  bool manager_tells_frames_ = false;  // it answers _NET_REQUEST_FRAME_EXTENTS
  std::optional<std::string> startup_id_;
  Window startup_window_ = 0;
  XAtoms atoms_;
  fonts::FontEngine fonts_;
  std::unique_ptr<InputMethod> input_method_;
  platform::WineLauncher launcher_;
  platform::EventWait wait_{platform::monotonic_millis};
  platform::MemoryReturnWhenIdle memory_return_{wait_};
  platform::WineChildren children_{launcher_,
                                   [this](const ui::Error& error) { report_error(error); }};
  std::map<ui::WindowHandle, NativeWindow> windows_;
  std::map<Window, ui::WindowHandle> handles_;
  ui::ErrorMessages error_messages_;
  std::unique_ptr<ErrorWindow> error_window_;  // at most one up at a time
  ui::InputQueue queue_;
  std::set<unsigned> held_keys_;
  std::optional<ui::WindowHandle> focused_;
  ui::WindowHandle next_handle_ = 1;
  Time last_user_time_ = CurrentTime;
  // Made when the engine hands over its model; started in the first idle wait after the fonts
  // are chosen, so the splash is on the screen as soon as ever.
  std::unique_ptr<atspi::AccessibilityBridge> bridge_;
  std::unique_ptr<platform::AccessibilityWaitSource> bridge_source_;
};

X11Platform::Impl::Impl() : startup_id_(platform::take_activation_tokens().startup_id) {
  display_ = XOpenDisplay(nullptr);
  // A server may turn a connection away for a moment right after another client left (seen with
  // Xvfb): a few tries, a little apart, before giving up.
  for (int retry = 0; !display_ && retry < 3; ++retry) {
    usleep(20'000);
    display_ = XOpenDisplay(nullptr);
  }
  if (!display_) {
    const char* name = std::getenv("DISPLAY");
    throw ui::PlatformError(name && *name ? std::string("cannot open the X display \"") + name + "\""
                                          : "cannot open an X display: DISPLAY is not set");
  }
  XSetIOErrorHandler(on_connection_lost);
  install_x_error_handler();
  fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
  screen_ = DefaultScreen(display_);
  try {
    visual_ = choose_screen_visual(display_, screen_);
  } catch (const ui::PlatformError&) {
    XCloseDisplay(display_);
    throw;
  }
  shared_memory_ = XShmQueryExtension(display_);
  dpi_ = x11::screen_dpi(display_);
  atoms_ = XAtoms::intern(display_);
  manager_tells_frames_ = manager_supports(atoms_.net_request_frame_extents);
  input_method_ = std::make_unique<InputMethod>(display_);
  // A held key then repeats as presses alone, which is how a repeat is told from a new press.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
  wait_.add(*this);
  wait_.add(children_);
}

X11Platform::Impl::~Impl() {
  error_window_.reset();
  while (!windows_.empty()) destroy_window(windows_.begin()->first);
  input_method_.reset();
  XCloseDisplay(display_);
}

ui::WindowHandle X11Platform::Impl::create_window(const ui::WindowDescription& description) {
  // The window's pictures are decoded, and its pixel memory is yet to be made: what the load used
  // and no longer needs goes back first, at the moment memory peaks.
  platform::return_unused_memory();
  NativeWindow native;
  native.frame = ui::own_frame_pixels(description.kind, dpi_);
  const ui::Size size = surface_size_for(description.client_size, native.frame);
  const ui::Rect monitor = monitor_under_pointer(display_, screen_);
  const ui::Rect work_area = work_area_on(display_, screen_, atoms_, monitor);
  // Placed as if it had no frame until the manager says what frame it will draw.
  ui::Point position =
      description.centred ? client_position_for(monitor, work_area, size, {}) : ui::Point{0, 0};
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;  // the surface paints every pixel; no flash of colour
  // A visual other than the root's needs a colormap of its own and a border of its depth.
  attributes.colormap = visual_.colormap;
  attributes.border_pixel = 0;
  attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | Button1MotionMask |
                          KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask |
                          LeaveWindowMask | PropertyChangeMask;
  native.xid = XCreateWindow(display_, RootWindow(display_, screen_), position.x, position.y,
                             static_cast<unsigned>(size.width), static_cast<unsigned>(size.height),
                             0, visual_.depth, InputOutput, visual_.visual,
                             CWBackPixmap | CWEventMask | CWColormap | CWBorderPixel, &attributes);
  native.gc = XCreateGC(display_, native.xid, 0, nullptr);
  input_method_->add_window(native.xid);
  apply_window_hints(display_, native.xid, atoms_,
                     {.kind = description.kind,
                      .close_button = description.close_button,
                      .taskbar_button = description.taskbar_button},
                     description.title, size, position);
  apply_window_icon(display_, native.xid, atoms_, description.icon_ico);
  // The manager answers while the pixel memory is made.
  const bool frame_asked = description.centred && ask_frame_extents(native.xid);
  try {
    make_surface(native, description.client_size);
  } catch (const ui::PlatformError&) {
    // No window without its pixels: the one made for it goes again.
    input_method_->remove_window(native.xid);
    XFreeGC(display_, native.gc);
    XDestroyWindow(display_, native.xid);
    XFlush(display_);
    throw;
  }
  if (frame_asked) {
    if (const auto framed = framed_position(native.xid, monitor, work_area, size)) {
      apply_size_hints(display_, native.xid, size, *framed);
      XMoveWindow(display_, native.xid, framed->x, framed->y);
    }
  }
  if (startup_id_ && startup_window_ == 0) {
    // The first window answers the launcher's startup notification.
    XChangeProperty(display_, native.xid, atoms_.net_startup_id, atoms_.utf8_string, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(startup_id_->data()),
                    static_cast<int>(startup_id_->size()));
    startup_window_ = native.xid;
  }
  const ui::WindowHandle handle = next_handle_++;
  handles_[native.xid] = handle;
  windows_.emplace(handle, std::move(native));
  return handle;
}

void X11Platform::Impl::make_surface(NativeWindow& native, ui::Size client_size) {
  const ui::Size size = surface_size_for(client_size, native.frame);
  native.surface = std::make_unique<WindowSurface>(display_, visual_.visual, visual_.depth, size,
                                                   shared_memory_);
  // The engine paints only inside the frame.
  if (native.frame > 0) ui::paint_own_frame(native.surface->pixels_for_painting(), native.frame);
}

bool X11Platform::Impl::manager_supports(Atom feature) const {
  const std::vector<unsigned long> supported = read_format32_property(
      display_, RootWindow(display_, screen_), atoms_.net_supported, XA_ATOM);
  return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

bool X11Platform::Impl::ask_frame_extents(Window xid) {
  if (!manager_tells_frames_) return false;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = xid;
  request.xclient.message_type = atoms_.net_request_frame_extents;
  request.xclient.format = 32;
  XSendEvent(display_, RootWindow(display_, screen_), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &request);
  XFlush(display_);
  return true;
}

std::optional<FrameExtents> X11Platform::Impl::await_frame_extents(Window xid) {
  // A manager that supports the request answers within a round trip; the wait is bounded so
  // that a slow one delays the window by a moment at most.
  constexpr ui::Millis kLongestWait = 100;
  const ui::Millis deadline = platform::monotonic_millis() + kLongestWait;
  while (true) {
    XEvent event;
    while (XCheckTypedWindowEvent(display_, xid, PropertyNotify, &event)) {
      // Other property changes of a window not yet shown are our own hints; nothing reads them.
      if (event.xproperty.atom == atoms_.net_frame_extents) {
        return frame_extents_of(display_, xid, atoms_);
      }
    }
    const ui::Millis left = deadline - platform::monotonic_millis();
    if (left <= 0) return frame_extents_of(display_, xid, atoms_);
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
    XEventsQueued(display_, QueuedAfterReading);
  }
}

std::optional<ui::Point> X11Platform::Impl::framed_position(Window xid, ui::Rect monitor,
                                                           ui::Rect work_area, ui::Size size) {
  const std::optional<FrameExtents> frame = await_frame_extents(xid);
  if (!frame) return std::nullopt;
  return client_position_for(monitor, work_area, size, *frame);
}

void X11Platform::Impl::set_client_size(ui::WindowHandle window, ui::Size client_size) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  NativeWindow& native = it->second;
  make_surface(native, client_size);
  const ui::Size size = surface_size(native);
  // The window stays where it is: its top-left corner on the screen is kept in the hints.
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, native.xid, RootWindow(display_, screen_), 0, 0, &x, &y, &child);
  apply_size_hints(display_, native.xid, size, {x, y});
  XResizeWindow(display_, native.xid, static_cast<unsigned>(size.width),
                static_cast<unsigned>(size.height));
  XFlush(display_);
}

void X11Platform::Impl::destroy_window(ui::WindowHandle window) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  NativeWindow& native = it->second;
  native.surface.reset();
  XFreeGC(display_, native.gc);
  input_method_->remove_window(native.xid);
  XDestroyWindow(display_, native.xid);
  handles_.erase(native.xid);
  windows_.erase(it);
  if (focused_ == window) focused_.reset();
  XFlush(display_);
  // A window that closed has freed its pictures by now.
  memory_return_.ask();
}

void X11Platform::Impl::show_window(ui::WindowHandle window) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  NativeWindow& native = it->second;
  if (!native.mapped) {
    XMapRaised(display_, native.xid);
    native.mapped = true;
    native.focus_when_viewable = true;
    if (startup_id_ && native.xid == startup_window_) {
      // The program is up: the launcher's busy cursor or "starting" entry can go.
      send_startup_message(display_, screen_, native.xid, atoms_,
                           startup_remove_message(*startup_id_));
      startup_id_.reset();
    }
  } else {
    XRaiseWindow(display_, native.xid);
  }
  // Asked as an application (source 1); the manager may still decline, as for any program.
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = native.xid;
  message.xclient.message_type = atoms_.net_active_window;
  message.xclient.format = 32;
  message.xclient.data.l[0] = 1;
  message.xclient.data.l[1] = static_cast<long>(last_user_time_);
  XSendEvent(display_, RootWindow(display_, screen_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
  // Some managers give a splash window the keyboard only when it is focused directly.
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, native.xid, &attributes) &&
      attributes.map_state == IsViewable) {
    XSetInputFocus(display_, native.xid, RevertToParent, CurrentTime);
    native.focus_when_viewable = false;
  }
  XFlush(display_);
}

ui::PixelView X11Platform::Impl::window_pixels(ui::WindowHandle window) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return {};
  if (!it->second.surface->pages_made()) {
    // The first paint makes every page of the surface: what the window this one replaces left
    // behind (it is gone by the time its successor paints) goes back first.
    platform::return_unused_memory();
  }
  const ui::PixelView all = it->second.surface->pixels_for_painting();
  const ui::Rect client = it->second.client();
  return {all.row(client.y) + client.x, all.pitch, client.width, client.height};
}

void X11Platform::Impl::present(ui::WindowHandle window, std::span<const ui::Rect> areas) {
  const auto it = windows_.find(window);
  if (it == windows_.end() || areas.empty()) return;
  const NativeWindow& native = it->second;
  if (!native.viewable) return;
  const ui::Rect client = native.client();
  for (const ui::Rect& area : areas) {
    native.surface->put(native.xid, native.gc,
                        area.translated(client.x, client.y).intersect(client));
  }
  // Shared pixels are read by the server later; waiting here keeps the engine from painting the
  // next frame into memory the server is still copying.
  if (native.surface->shared()) {
    XSync(display_, False);
  } else {
    XFlush(display_);
  }
}

ui::WaitStatus X11Platform::Impl::wait_input(std::optional<ui::Millis> deadline, Input& input) {
  while (true) {
    if (const auto next = queue_.pop()) {
      input = *next;
      return ui::WaitStatus::Input;
    }
    if (deadline && *deadline <= platform::monotonic_millis()) return ui::WaitStatus::Deadline;
    wait_.wait(deadline);
  }
}

void X11Platform::Impl::serve_accessibility(ui::AccessibilitySource& source) {
  if (bridge_source_) wait_.remove(*bridge_source_);
  atspi::AtspiHost& host = *this;
  bridge_ = std::make_unique<atspi::AccessibilityBridge>(source, host, [this] {
    return read_string_property(display_, RootWindow(display_, screen_), atoms_.at_spi_bus);
  });
  bridge_source_ = std::make_unique<platform::AccessibilityWaitSource>(*bridge_);
  wait_.add(*bridge_source_);
  wait_.when_idle([this] { bridge_->start(); });
}

bool X11Platform::Impl::prepare() {
  // Sends what is buffered (the server must see our requests before we sleep) and reads what has
  // come: events Xlib already holds are never left waiting behind a sleep.
  return XPending(display_) > 0;
}

void X11Platform::Impl::add_descriptors(std::vector<pollfd>& fds) {
  fds.push_back({ConnectionNumber(display_), POLLIN, 0});
}

void X11Platform::Impl::process(std::span<const pollfd>, ui::Millis) {
  // Every event read so far becomes input at once, so that the queue can fold a drag's moves;
  // what the translation itself reads (a round trip's replies) is taken too.
  if (XEventsQueued(display_, QueuedAfterReading) == 0) return;
  while (XEventsQueued(display_, QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == KeyPress) input_method_->open_for_key_press();
    // The input method takes what it needs: a dead key waits there for the next key.
    if (XFilterEvent(&event, None)) continue;
    translate(event);
  }
}

std::vector<ui::WindowHandle> X11Platform::Impl::shown_windows() const {
  std::vector<ui::WindowHandle> shown;
  for (const auto& [handle, native] : windows_) {
    if (native.mapped) shown.push_back(handle);
  }
  return shown;
}

std::optional<ui::Point> X11Platform::Impl::client_origin(ui::WindowHandle window) const {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return std::nullopt;
  const NativeWindow& native = it->second;
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(display_, native.xid, RootWindow(display_, screen_), native.frame,
                             native.frame, &x, &y, &child)) {
    return std::nullopt;
  }
  return ui::Point{x, y};
}

void X11Platform::Impl::report_error(const ui::Error& error) {
  std::fprintf(stderr, "tessivar: %s\n", error.what());
  if (error_messages_.add(error.what())) show_next_error();
}

void X11Platform::Impl::show_next_error() {
  error_window_.reset();
  const std::optional<std::string> text = error_messages_.next_text();
  if (!text) return;
  try {
    error_window_ = std::make_unique<ErrorWindow>(display_, visual_, atoms_, fonts_, *text,
                                                  shared_memory_, dpi_);
    // Placed as the program's own windows are: centred, frame and all, on the monitor under the
    // pointer, inside its work area.
    const Window xid = error_window_->window();
    const ui::Size size = error_window_->size();
    const ui::Rect monitor = monitor_under_pointer(display_, screen_);
    const ui::Rect work_area = work_area_on(display_, screen_, atoms_, monitor);
    std::optional<ui::Point> position;
    if (ask_frame_extents(xid)) position = framed_position(xid, monitor, work_area, size);
    error_window_->show_at(position.value_or(client_position_for(monitor, work_area, size, {})));
  } catch (const std::exception& failure) {
    // The messages are on standard error already; the application goes on without the window,
    // and the next failure tries again.
    std::fprintf(stderr, "tessivar: cannot show the message window: %s\n", failure.what());
    error_messages_ = {};
  }
}

void X11Platform::Impl::translate(XEvent& event) {
  if (event.type == MappingNotify) {
    // The user changed the keyboard layout: the keysyms Xlib holds are stale.
    XRefreshKeyboardMapping(&event.xmapping);
    return;
  }
  if (event.type == ClientMessage && event.xclient.message_type == atoms_.wm_protocols &&
      static_cast<Atom>(event.xclient.data.l[0]) == atoms_.net_wm_ping) {
    // Answered at once, from the event loop, for the message window too: a program that answers
    // is not hung.
    XEvent pong = event;
    pong.xclient.window = RootWindow(display_, screen_);
    XSendEvent(display_, pong.xclient.window, False,
               SubstructureNotifyMask | SubstructureRedirectMask, &pong);
    XFlush(display_);
    return;
  }
  if (error_window_ && event.xany.window == error_window_->window()) {
    // Closing the message window shows what failed while it was up.
    if (!error_window_->handle(event)) show_next_error();
    return;
  }
  const auto found = handles_.find(event.xany.window);
  if (found == handles_.end()) return;
  const ui::WindowHandle handle = found->second;
  NativeWindow& native = windows_.at(handle);
  switch (event.type) {
    case Expose:
      native.viewable = true;
      if (native.focus_when_viewable) {
        XSetInputFocus(display_, native.xid, RevertToParent, CurrentTime);
        native.focus_when_viewable = false;
      }
      if (native.frame > 0) {
        // The frame is ours to present; the engine hears only of its client area.
        const ui::Rect exposed{event.xexpose.x, event.xexpose.y, event.xexpose.width,
                               event.xexpose.height};
        native.surface->put(native.xid, native.gc,
                            exposed.intersect(native.surface->pixels().bounds()));
      }
      queue({.kind = InputKind::Exposed,
             .window = handle,
             .area = {event.xexpose.x - native.frame, event.xexpose.y - native.frame,
                      event.xexpose.width, event.xexpose.height}});
      break;
    case ButtonPress:
    case ButtonRelease:
      if (event.xbutton.button != Button1) break;
      last_user_time_ = event.xbutton.time;
      queue({.kind = event.type == ButtonPress ? InputKind::ButtonDown : InputKind::ButtonUp,
             .window = handle,
             .at = {event.xbutton.x - native.frame, event.xbutton.y - native.frame}});
      break;
    case MotionNotify:
      if (!(event.xmotion.state & Button1Mask)) break;
      // The queue keeps only the latest place of a drag.
      queue({.kind = InputKind::PointerMoved,
             .window = handle,
             .at = {event.xmotion.x - native.frame, event.xmotion.y - native.frame}});
      break;
    case KeyPress: translate_key_press(handle, event.xkey); break;
    case KeyRelease: {
      held_keys_.erase(event.xkey.keycode);
      const platform::TranslatedKey key =
          platform::translate_key(input_method_->lookup_release(event.xkey));
      if (key.key_code) {
        queue({.kind = InputKind::KeyUp, .window = handle, .key_code = *key.key_code,
               .shift = key.shift});
      }
      break;
    }
    case FocusIn:
      input_method_->focus_in(native.xid);
      if (!is_activation_change(event.xfocus) || focused_ == handle) break;
      focused_ = handle;
      queue({.kind = InputKind::Activated, .window = handle});
      break;
    case FocusOut:
      input_method_->focus_out(native.xid);
      // Whatever took the keyboard (another window, or a grab for the window manager's task
      // switcher), a press in progress ends with it.
      queue({.kind = InputKind::CaptureLost, .window = handle});
      if (!is_activation_change(event.xfocus) || focused_ != handle) break;
      focused_.reset();
      held_keys_.clear();
      queue({.kind = InputKind::Deactivated,
             .window = handle,
             .to_our_window = focus_moved_to_our_window()});
      break;
    case LeaveNotify:
      // Another program grabbed the pointer while the button was held here.
      if (event.xcrossing.mode == NotifyGrab) queue({.kind = InputKind::CaptureLost, .window = handle});
      break;
    case UnmapNotify:
      native.viewable = false;
      queue({.kind = InputKind::CaptureLost, .window = handle});
      break;
    case ClientMessage:
      if (event.xclient.message_type == atoms_.wm_protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == atoms_.wm_delete_window) {
        queue({.kind = InputKind::CloseRequested, .window = handle});
      }
      break;
    default: break;
  }
}

void X11Platform::Impl::translate_key_press(ui::WindowHandle handle, XKeyEvent& event) {
  last_user_time_ = event.time;
  // The input method's composed character comes with no key of its own, so it repeats nothing.
  const bool repeat = event.keycode != 0 && !held_keys_.insert(event.keycode).second;
  const platform::TranslatedKey key = platform::translate_key(input_method_->lookup(event));
  if (key.key_code) {
    queue({.kind = InputKind::KeyDown,
           .window = handle,
           .key_code = *key.key_code,
           .shift = key.shift,
           .repeat = repeat});
  }
  if (key.character) {
    queue({.kind = InputKind::Character, .window = handle, .character = *key.character});
  }
}

namespace {

struct FocusSearch {
  const std::map<Window, ui::WindowHandle>* ours;
  bool found;
};

Bool look_for_our_focus_in(Display*, XEvent* event, XPointer argument) {
  auto* search = reinterpret_cast<FocusSearch*>(argument);
  if (event->type == FocusIn && is_activation_change(event->xfocus) &&
      search->ours->contains(event->xfocus.window)) {
    search->found = true;
  }
  return False;  // only looking: nothing is taken from the queue
}

}  // namespace

bool X11Platform::Impl::focus_moved_to_our_window() {
  FocusSearch search{&handles_, false};
  XEvent unused;
  XCheckIfEvent(display_, &unused, look_for_our_focus_in, reinterpret_cast<XPointer>(&search));
  if (search.found) return true;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return handles_.contains(focus);
}

// --- X11Platform: the interface, forwarded ---

X11Platform::X11Platform() : impl_(std::make_unique<Impl>()) {}
X11Platform::~X11Platform() = default;

ui::WindowHandle X11Platform::create_window(const ui::WindowDescription& description) {
  return impl_->create_window(description);
}
void X11Platform::destroy_window(ui::WindowHandle window) { impl_->destroy_window(window); }
void X11Platform::show_window(ui::WindowHandle window) { impl_->show_window(window); }
ui::PixelView X11Platform::window_pixels(ui::WindowHandle window) {
  return impl_->window_pixels(window);
}
void X11Platform::present(ui::WindowHandle window, std::span<const ui::Rect> areas) {
  impl_->present(window, areas);
}
void X11Platform::prepare_fonts_when_idle(std::vector<ui::FontSpec> fonts) {
  impl_->prepare_fonts_when_idle(std::move(fonts));
}

ui::WaitStatus X11Platform::wait_input(std::optional<ui::Millis> deadline, Input& input) {
  return impl_->wait_input(deadline, input);
}
ui::Millis X11Platform::now() const { return platform::monotonic_millis(); }
std::string X11Platform::local_time_text() { return platform::long_time_text(platform::local_now()); }
std::string X11Platform::local_date_text() { return platform::short_date_text(platform::local_now()); }
int X11Platform::screen_dpi() const {
  return impl_->dpi();
}
void X11Platform::set_client_size(ui::WindowHandle window, ui::Size size) {
  impl_->set_client_size(window, size);
}
std::unique_ptr<ui::Font> X11Platform::open_font(const ui::FontSpec& spec, int dpi) {
  return impl_->open_font(spec, dpi);
}
ui::Pixel X11Platform::system_colour(int index) const { return ui::default_system_colour(index); }
std::int64_t X11Platform::launch(const ui::LaunchRequest& request) {
  return impl_->launch(request);
}
void X11Platform::report_error(const ui::Error& error) { impl_->report_error(error); }
void X11Platform::serve_accessibility(ui::AccessibilitySource& source) {
  impl_->serve_accessibility(source);
}
void X11Platform::accessibility_event(ui::WindowHandle window, const ui::AccessibleEvent& event) {
  impl_->accessibility_event(window, event);
}

}  // namespace tessivar::x11
