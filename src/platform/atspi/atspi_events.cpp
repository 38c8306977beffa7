/*
 * Builds the AT-SPI signal messages declared in the header, all through one template that writes
 * their shared body. Each public function chooses the object path, the interface, the member, the
 * detail and the variant's signature, and passes a lambda that writes the value inside that
 * variant. The result is an empty Message when libdbus could not make the signal or any write
 * failed, so a caller must check it before sending.
 */
#include "platform/atspi/atspi_events.h"

namespace tessivar::atspi {
namespace {

constexpr const char* kObjectEvents = "org.a11y.atspi.Event.Object";
constexpr const char* kWindowEvents = "org.a11y.atspi.Event.Window";

// Every event has the same body: a detail, two numbers, one value of any type, and properties
// (none are sent). `write_value` writes the value inside its variant.
template <typename WriteValue>
Message event(const std::string& path, const char* interface, const char* member,
              std::string_view detail, std::int32_t detail1, std::int32_t detail2,
              const char* value_signature, WriteValue write_value) {
  // If libdbus cannot make the signal, the empty Message goes straight back to the caller.
  Message signal(dbus().dbus_message_new_signal(path.c_str(), interface, member));
  if (!signal) return signal;
  MessageWriter out(signal.get());
  out.text(detail).int32(detail1).int32(detail2).open_variant(value_signature);
  write_value(out);
  // Closes the variant, then opens and at once closes the a{sv} array, so the properties part is
  // present but empty.
  out.close().open_array("{sv}").close();
  // A failed write anywhere drops the whole signal, so a half-written body is never sent.
  return out.ok() ? std::move(signal) : Message();
}

}  // namespace

Message state_changed(const std::string& path, std::string_view state, bool on) {
  // The change is told by the detail (the state's name) and detail1 (1 on, 0 off); the variant
  // only carries an int 0.
  return event(path, kObjectEvents, "StateChanged", state, on ? 1 : 0, 0, "i",
               [](MessageWriter& out) { out.int32(0); });
}

Message name_changed(const std::string& path, const std::string& name) {
  return event(path, kObjectEvents, "PropertyChange", "accessible-name", 0, 0, "s",
               [&](MessageWriter& out) { out.text(name); });
}

Message bounds_changed(const std::string& path, ui::Rect place) {
  return event(path, kObjectEvents, "BoundsChanged", "", 0, 0, "(iiii)", [&](MessageWriter& out) {
    out.open_struct().int32(place.x).int32(place.y).int32(place.width).int32(place.height).close();
  });
}

Message window_activated(const std::string& path, const std::string& name, bool activated) {
  return event(path, kWindowEvents, activated ? "Activate" : "Deactivate", "", 0, 0, "s",
               [&](MessageWriter& out) { out.text(name); });
}

Message root_child_changed(bool added, std::int32_t index, const ObjectRef& child) {
  // The detail is "add" or "remove", detail1 is the child's index, and the value is the child's
  // (bus name, path) reference, always on the root path.
  return event(std::string(kRootPath), kObjectEvents, "ChildrenChanged", added ? "add" : "remove",
               index, 0, "(so)",
               [&](MessageWriter& out) { out.object_ref(child.bus_name, child.path); });
}

}  // namespace tessivar::atspi
