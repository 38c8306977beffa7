// The program on the Linux accessibility bus: found, joined and left as the user's settings say,
// its windows served to screen readers from the engine's model, and what changes in them told.
//
// It costs nothing until wanted. Under NO_AT_BRIDGE=1 it does nothing at all. Otherwise, once the
// program has time to spare, it asks the session bus (only where DBUS_SESSION_BUS_ADDRESS names
// one, so that no session bus is ever started for it) whether accessibility is on, and follows
// the answer. When it is on (org.a11y.Status IsEnabled or ScreenReaderEnabled), it finds the
// accessibility bus (AT_SPI_BUS_ADDRESS, then what the display says, then org.a11y.Bus's
// GetAddress), joins it and registers with the registry. An AT_SPI_BUS_ADDRESS given where there
// is no session bus to ask is taken as the wish to be served. libdbus itself is loaded only then.
//
// Nothing it does can stop the program: a bus that goes away, a registry that restarts, a
// client that sends nonsense each leave the windows and launches as they are. It runs in the
// program's one thread, inside the backend's wait.
#pragma once

#include <poll.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/atspi/bus_connection.h"
#include "platform/atspi/object_server.h"
#include "ui/accessibility/accessibility_source.h"

namespace tessivar::atspi {

class AccessibilityBridge {
 public:
  // `bus_from_display`: the accessibility bus's address as the display announces it (the X root
  // window's AT_SPI_BUS), read only when the bus is looked for.
  AccessibilityBridge(ui::AccessibilitySource& source, AtspiHost& host,
                      std::function<std::optional<std::string>()> bus_from_display);
  ~AccessibilityBridge();
  AccessibilityBridge(const AccessibilityBridge&) = delete;
  AccessibilityBridge& operator=(const AccessibilityBridge&) = delete;

  // Starts following the user's settings; once, when the program has time to spare.
  void start();

  // The backend's wait: before it, the windows shown or gone since the last one are taken in;
  // then the descriptors to watch and the deadline; after it, what they brought.
  void take_in_windows();
  void add_descriptors(std::vector<pollfd>& fds) const;
  std::optional<Millis> deadline() const;
  void process(std::span<const pollfd> fds);

  // What the engine says changed in a window.
  void tell(ui::WindowHandle window, const ui::AccessibleEvent& event);

  // On the accessibility bus and registered: what the tests and the backend ask.
  bool serving() const { return serving_; }

 private:
  void on_session_greeted(bool greeted);
  void ask_status();
  void on_session_message(DBusMessage* message);
  void read_status(DBusMessage* properties);
  void follow_settings();
  void join_accessibility_bus();
  void connect_to(const std::string& address, bool from_display);
  void on_bus_greeted(bool greeted);
  void embed();
  void on_registry_owner(const std::string& owner);
  void on_bus_message(DBusMessage* message);
  void leave_accessibility_bus();
  void send(Message signal);
  void tell_window_taken_in(ui::WindowHandle window);

  ui::AccessibilitySource& source_;
  AtspiHost& host_;
  std::function<std::optional<std::string>()> bus_from_display_;
  ObjectServer server_;
  std::unique_ptr<BusConnection> session_;
  std::unique_ptr<BusConnection> bus_;
  std::string status_owner_;  // the session bus's org.a11y.Bus, which keeps the settings
  bool is_enabled_ = false;
  bool screen_reader_enabled_ = false;
  bool explicit_bus_wanted_ = false;  // AT_SPI_BUS_ADDRESS with no session bus to ask
  bool looking_for_bus_ = false;
  bool serving_ = false;
  bool embedding_ = false;              // an Embed waits for its answer
  std::string registry_;                // the registry that took the program in
  std::optional<std::string> registry_seen_;  // a registry that appeared while embedding
  // Connections are dropped after the callback that found them dead has returned.
  bool drop_session_ = false;
  bool drop_bus_ = false;
  std::vector<ui::WindowHandle> taken_in_;
  std::map<ui::WindowHandle, ui::ElementId> focused_;
};

}  // namespace tessivar::atspi
