#include "platform/atspi/accessibility_bridge.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/atspi/atspi_events.h"
#include "platform/atspi/dbus_library.h"

namespace tessivar::atspi {
namespace {

constexpr int kCallTimeoutMs = 5000;
constexpr const char* kA11yBusName = "org.a11y.Bus";
constexpr const char* kA11yBusPath = "/org/a11y/bus";
constexpr const char* kRegistryName = "org.a11y.atspi.Registry";

std::string_view text_of(const char* chars) { return chars != nullptr ? chars : ""; }

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

bool is_signal(DBusMessage* message, std::string_view interface, std::string_view member) {
  return dbus().dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_SIGNAL &&
         text_of(dbus().dbus_message_get_interface(message)) == interface &&
         text_of(dbus().dbus_message_get_member(message)) == member;
}

bool is_disconnection(DBusMessage* message) {
  return is_signal(message, "org.freedesktop.DBus.Local", "Disconnected");
}

bool is_method_return(DBusMessage* reply) {
  return reply != nullptr && dbus().dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
}

Message bus_call(const char* member) {
  return Message(dbus().dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                     "org.freedesktop.DBus", member));
}

Message add_match(const std::string& rule) {
  Message call = bus_call("AddMatch");
  if (!call) return call;
  MessageWriter out(call.get());
  out.text(rule);
  if (!out.ok()) return Message();
  dbus().dbus_message_set_no_reply(call.get(), TRUE);
  return call;
}

// A NameOwnerChanged signal about `name`, from the bus itself: its new owner, empty when the
// name was let go.
std::optional<std::string> new_owner_of(DBusMessage* message, std::string_view name) {
  if (!is_signal(message, "org.freedesktop.DBus", "NameOwnerChanged") ||
      text_of(dbus().dbus_message_get_sender(message)) != "org.freedesktop.DBus" ||
      text_of(dbus().dbus_message_get_signature(message)) != "sss") {
    return std::nullopt;
  }
  MessageReader in(message);
  if (in.text() != name) return std::nullopt;
  in.text();
  return in.text();
}

// Unknown callers on the session bus get an answer, never silence.
Message refusal(DBusMessage* call) {
  return Message(dbus().dbus_message_new_error(call, "org.freedesktop.DBus.Error.UnknownObject",
                                               "The program serves nothing on this bus"));
}

}  // namespace

AccessibilityBridge::AccessibilityBridge(ui::AccessibilitySource& source, AtspiHost& host,
                                         std::function<std::optional<std::string>()> bus_from_display)
    : source_(source), host_(host), bus_from_display_(std::move(bus_from_display)),
      server_(source, host) {}

AccessibilityBridge::~AccessibilityBridge() = default;

void AccessibilityBridge::start() {
  if (environment("NO_AT_BRIDGE") == "1") return;
  const std::optional<std::string> session_address = environment("DBUS_SESSION_BUS_ADDRESS");
  if (!session_address && !environment("AT_SPI_BUS_ADDRESS")) return;
  if (load_dbus_library() == nullptr) return;
  if (session_address) {
    std::string error;
    session_ = BusConnection::open(*session_address, [this](bool ok) { on_session_greeted(ok); },
                                   error);
    if (session_) {
      session_->on_incoming([this](DBusMessage* m) { on_session_message(m); });
      return;
    }
    std::fprintf(stderr, "tessivar: the session bus cannot be reached: %s\n", error.c_str());
  }
  // No session bus to ask: a bus named outright is the wish to be served.
  explicit_bus_wanted_ = environment("AT_SPI_BUS_ADDRESS").has_value();
  follow_settings();
}

// --- the session bus: whether accessibility is wanted ---

void AccessibilityBridge::on_session_greeted(bool greeted) {
  if (!greeted) {
    drop_session_ = true;
    explicit_bus_wanted_ = environment("AT_SPI_BUS_ADDRESS").has_value();
    follow_settings();
    return;
  }
  session_->send(add_match("type='signal',sender='org.a11y.Bus',interface='org.freedesktop.DBus.Properties',"
                           "member='PropertiesChanged',path='/org/a11y/bus',arg0='org.a11y.Status'"));
  session_->send(add_match("type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                           "member='NameOwnerChanged',arg0='org.a11y.Bus'"));
  ask_status();
}

void AccessibilityBridge::ask_status() {
  Message get_all(dbus().dbus_message_new_method_call(kA11yBusName, kA11yBusPath,
                                                      "org.freedesktop.DBus.Properties", "GetAll"));
  if (!get_all) return;
  MessageWriter(get_all.get()).text("org.a11y.Status");
  session_->call(std::move(get_all), kCallTimeoutMs, [this](DBusMessage* reply) {
    // No answer (no accessibility bus service at all) leaves accessibility off.
    if (is_method_return(reply) && text_of(dbus().dbus_message_get_signature(reply)) == "a{sv}") {
      status_owner_ = text_of(dbus().dbus_message_get_sender(reply));
      read_status(reply);
    }
  });
}

// Reads IsEnabled and ScreenReaderEnabled from the a{sv} that starts the message's body (a
// GetAll reply) or follows its first argument (PropertiesChanged), and acts on them.
void AccessibilityBridge::read_status(DBusMessage* message) {
  MessageReader in(message);
  if (in.next_type() == DBUS_TYPE_STRING) in.text();
  std::optional<MessageReader> entries = in.enter();
  if (!entries) return;
  while (entries->next_type() == DBUS_TYPE_DICT_ENTRY) {
    std::optional<MessageReader> entry = entries->enter();
    const std::optional<std::string> name = entry->text();
    std::optional<MessageReader> value = entry->enter();
    const std::optional<bool> on = value ? value->boolean() : std::nullopt;
    if (!name || !on) continue;
    if (*name == "IsEnabled") is_enabled_ = *on;
    if (*name == "ScreenReaderEnabled") screen_reader_enabled_ = *on;
  }
  follow_settings();
}

void AccessibilityBridge::on_session_message(DBusMessage* message) {
  if (dbus().dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
    if (!dbus().dbus_message_get_no_reply(message)) session_->send(refusal(message));
    return;
  }
  if (is_disconnection(message)) {
    drop_session_ = true;
    return;
  }
  // The settings are believed only from the service that keeps them, whoever else sends.
  if (is_signal(message, "org.freedesktop.DBus.Properties", "PropertiesChanged") &&
      text_of(dbus().dbus_message_get_path(message)) == kA11yBusPath &&
      !status_owner_.empty() && text_of(dbus().dbus_message_get_sender(message)) == status_owner_ &&
      text_of(dbus().dbus_message_get_signature(message)) == "sa{sv}as") {
    read_status(message);
    return;
  }
  if (const auto owner = new_owner_of(message, kA11yBusName)) {
    status_owner_ = *owner;
    // The accessibility bus came back (its launcher restarted): its settings are asked afresh,
    // and it is joined again if they want it.
    if (!owner->empty()) ask_status();
  }
}

void AccessibilityBridge::follow_settings() {
  const bool wanted = is_enabled_ || screen_reader_enabled_ || explicit_bus_wanted_;
  if (wanted && !bus_ && !looking_for_bus_) join_accessibility_bus();
  if (!wanted && bus_) drop_bus_ = true;
}

// --- the accessibility bus ---

void AccessibilityBridge::join_accessibility_bus() {
  if (const auto named = environment("AT_SPI_BUS_ADDRESS")) {
    connect_to(*named, false);
    return;
  }
  if (const auto announced = bus_from_display_ ? bus_from_display_() : std::nullopt) {
    connect_to(*announced, true);
    return;
  }
  if (!session_ || !session_->greeted()) return;
  Message get_address(
      dbus().dbus_message_new_method_call(kA11yBusName, kA11yBusPath, kA11yBusName, "GetAddress"));
  looking_for_bus_ = true;
  session_->call(std::move(get_address), kCallTimeoutMs, [this](DBusMessage* reply) {
    looking_for_bus_ = false;
    if (!is_method_return(reply) || text_of(dbus().dbus_message_get_signature(reply)) != "s") {
      std::fprintf(stderr, "tessivar: the accessibility bus did not say where it is\n");
      return;
    }
    connect_to(MessageReader(reply).text().value_or(""), false);
  });
}

void AccessibilityBridge::connect_to(const std::string& address, bool from_display) {
  std::string error;
  bus_ = BusConnection::open(address, [this](bool ok) { on_bus_greeted(ok); }, error);
  if (bus_) {
    bus_->on_incoming([this](DBusMessage* m) { on_bus_message(m); });
    return;
  }
  std::fprintf(stderr, "tessivar: the accessibility bus at %s cannot be reached: %s\n",
               address.c_str(), error.c_str());
  // What the display announced may be left over from a bus that is gone: the session bus's
  // own answer is the one to trust then.
  if (from_display && session_ && session_->greeted()) {
    bus_from_display_ = nullptr;
    join_accessibility_bus();
  }
}

void AccessibilityBridge::on_bus_greeted(bool greeted) {
  if (!greeted) {
    drop_bus_ = true;
    return;
  }
  server_.set_bus_name(bus_->unique_name());
  // A registry that restarts takes the name anew; the application then registers again.
  bus_->send(add_match("type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                       "member='NameOwnerChanged',arg0='org.a11y.atspi.Registry'"));
  embed();
}

void AccessibilityBridge::embed() {
  Message call(dbus().dbus_message_new_method_call(kRegistryName, std::string(kRootPath).c_str(),
                                                    "org.a11y.atspi.Socket", "Embed"));
  if (!call) return;
  MessageWriter(call.get()).object_ref(bus_->unique_name(), std::string(kRootPath));
  embedding_ = true;
  registry_seen_.reset();
  bus_->call(std::move(call), kCallTimeoutMs, [this](DBusMessage* reply) {
    embedding_ = false;
    if (!is_method_return(reply) || text_of(dbus().dbus_message_get_signature(reply)) != "(so)") {
      // The objects are served all the same: a client that finds the program by its name can
      // still read it, and a registry that comes later is told through NameOwnerChanged.
      std::fprintf(stderr, "tessivar: the accessibility registry did not take the program in\n");
      return;
    }
    registry_ = text_of(dbus().dbus_message_get_sender(reply));
    std::optional<MessageReader> desktop = MessageReader(reply).enter();
    const std::string name = desktop->text().value_or("");
    const std::string path = desktop->text().value_or(std::string(kNullPath));
    server_.set_desktop({name, path});
    // A registry that took the name while this one was answering is another: it is told too.
    if (registry_seen_ && *registry_seen_ != registry_) embed();
  });
  if (!serving_) {
    serving_ = true;
    taken_in_.clear();
    focused_.clear();
    take_in_windows();
  }
}

// The registry's name has a new owner. Our own Embed starts a registry that is not running, and
// that is the registry it reaches: only another one, a registry that restarted, is embedded
// with again.
void AccessibilityBridge::on_registry_owner(const std::string& owner) {
  if (owner.empty() || owner == registry_) return;
  if (embedding_) {
    registry_seen_ = owner;
    return;
  }
  embed();
}

void AccessibilityBridge::on_bus_message(DBusMessage* message) {
  if (dbus().dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
    if (Message reply = server_.answer(message)) bus_->send(std::move(reply));
    return;
  }
  if (is_disconnection(message)) {
    drop_bus_ = true;
    return;
  }
  if (const auto owner = new_owner_of(message, kRegistryName)) on_registry_owner(*owner);
}

void AccessibilityBridge::leave_accessibility_bus() {
  bus_.reset();
  serving_ = false;
  embedding_ = false;
  registry_.clear();
  taken_in_.clear();
  focused_.clear();
}

// --- the program's wait ---

void AccessibilityBridge::add_descriptors(std::vector<pollfd>& fds) const {
  if (session_) session_->add_descriptors(fds);
  if (bus_) bus_->add_descriptors(fds);
}

std::optional<Millis> AccessibilityBridge::deadline() const {
  std::optional<Millis> soonest = session_ ? session_->deadline() : std::nullopt;
  if (const auto due = bus_ ? bus_->deadline() : std::nullopt; due && (!soonest || *due < *soonest)) {
    soonest = due;
  }
  return soonest;
}

void AccessibilityBridge::process(std::span<const pollfd> fds) {
  // The engine ran since the last wait: its trees are read afresh.
  server_.forget_trees();
  const Millis now = monotonic_millis();
  if (session_) session_->process(fds, now);
  if (bus_) bus_->process(fds, now);
  if (drop_bus_) {
    drop_bus_ = false;
    leave_accessibility_bus();
  }
  if (drop_session_) {
    drop_session_ = false;
    session_.reset();
  }
}

void AccessibilityBridge::send(Message signal) {
  if (serving_ && bus_ && signal) bus_->send(std::move(signal));
}

void AccessibilityBridge::take_in_windows() {
  if (!serving_) return;
  const std::vector<ui::WindowHandle> shown = host_.shown_windows();
  for (std::size_t i = 0; i < taken_in_.size();) {
    const ui::WindowHandle window = taken_in_[i];
    if (std::find(shown.begin(), shown.end(), window) != shown.end()) {
      ++i;
      continue;
    }
    send(root_child_changed(false, static_cast<std::int32_t>(i),
                            server_.ref_of(ElementObject{window, ui::kWindowElement})));
    taken_in_.erase(taken_in_.begin() + static_cast<std::ptrdiff_t>(i));
    focused_.erase(window);
  }
  for (const ui::WindowHandle window : shown) {
    if (std::find(taken_in_.begin(), taken_in_.end(), window) != taken_in_.end()) continue;
    taken_in_.push_back(window);
    tell_window_taken_in(window);
  }
}

// A window the engine now follows for the bus. What it was shown with (its activation and
// focus) happened before anything followed it, so it is told here.
void AccessibilityBridge::tell_window_taken_in(ui::WindowHandle window) {
  server_.forget_trees();
  const ui::AccessibleTree* tree = server_.tree(window);
  if (tree == nullptr) return;
  const auto index = static_cast<std::int32_t>(taken_in_.size() - 1);
  const ElementObject self{window, ui::kWindowElement};
  send(root_child_changed(true, index, server_.ref_of(self)));
  if (tree->nodes[ui::kWindowElement].states.active) {
    tell(window, {ui::AccessibleEventKind::WindowActivated, ui::kWindowElement});
    tell(window, {ui::AccessibleEventKind::FocusChanged, tree->focus});
  }
}

void AccessibilityBridge::tell(ui::WindowHandle window, const ui::AccessibleEvent& event) {
  if (!serving_) return;
  server_.forget_trees();
  const ui::AccessibleTree* tree = server_.tree(window);
  const ui::AccessibleNode* node = tree != nullptr ? tree->find(event.element) : nullptr;
  if (node == nullptr) return;
  const std::string path = path_of(ElementObject{window, event.element});
  switch (event.kind) {
    case ui::AccessibleEventKind::FocusChanged: {
      const auto before = focused_.find(window);
      if (before != focused_.end() && before->second != event.element &&
          tree->find(before->second) != nullptr) {
        send(state_changed(path_of(ElementObject{window, before->second}), "focused", false));
      }
      focused_[window] = event.element;
      send(state_changed(path, "focused", true));
      break;
    }
    case ui::AccessibleEventKind::NameChanged: send(name_changed(path, node->name)); break;
    case ui::AccessibleEventKind::LocationChanged: {
      const Target target{ElementObject{window, event.element}, tree, node};
      if (const auto place = server_.extents(target, static_cast<std::uint32_t>(CoordType::Screen))) {
        send(bounds_changed(path, *place));
      }
      break;
    }
    case ui::AccessibleEventKind::WindowActivated:
    case ui::AccessibleEventKind::WindowDeactivated: {
      const bool activated = event.kind == ui::AccessibleEventKind::WindowActivated;
      send(state_changed(path, "active", activated));
      send(window_activated(path, node->name, activated));
      break;
    }
  }
}

}  // namespace tessivar::atspi
