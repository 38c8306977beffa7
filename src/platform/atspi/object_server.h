// Answers the method calls that assistive technology sends to the application's objects on the
// accessibility bus: every element of every shown window, and the application's root. Each
// interface an object offers is a table of its methods and properties (atspi_interfaces.h); this
// is where a call finds its object, its interface and its row, and where everything that is not
// a well-formed call to something that exists gets the D-Bus error that says so.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/atspi/dbus_message.h"
#include "platform/atspi/object_path.h"
#include "ui/accessibility/accessibility_source.h"
#include "ui/geometry.h"

namespace tessivar::atspi {

// What the adapter needs of the backend, beside the engine's model.
class AtspiHost {
 public:
  virtual ~AtspiHost() = default;
  // The windows on the screen, in the order they were shown.
  virtual std::vector<ui::WindowHandle> shown_windows() const = 0;
  // Where a window's client area lies on the screen; none where the platform does not say.
  virtual std::optional<ui::Point> client_origin(ui::WindowHandle window) const = 0;
  // Queues an assistive technology's press of an element for the event loop.
  virtual void press(ui::WindowHandle window, ui::ElementId element) = 0;
};

// A bus name and object path: how AT-SPI refers to an object.
struct ObjectRef {
  std::string bus_name;
  std::string path;
};

// An object a call is addressed to, as the model has it now.
struct Target {
  ObjectAddress address;
  const ui::AccessibleTree* tree = nullptr;  // elements only
  const ui::AccessibleNode* node = nullptr;  // elements only

  bool is_root() const { return std::holds_alternative<RootObject>(address); }
  const ElementObject& element() const { return std::get<ElementObject>(address); }
};

// AT-SPI's coordinate types.
enum class CoordType : std::uint32_t { Screen = 0, Window = 1, Parent = 2 };

class ObjectServer {
 public:
  ObjectServer(ui::AccessibilitySource& source, AtspiHost& host);

  // Set once the bus has named us and the registry has taken us in.
  void set_bus_name(std::string name) { bus_name_ = std::move(name); }
  void set_desktop(ObjectRef desktop) { desktop_ = std::move(desktop); }

  // The reply or error for a method call to one of our objects; null when the caller wants none.
  Message answer(DBusMessage* call);

  // The model may have changed: trees are read afresh from now on.
  void forget_trees() { trees_.clear(); }

  // For the interfaces' rows.
  const std::string& bus_name() const { return bus_name_; }
  ui::AccessibilitySource& source() const { return source_; }
  AtspiHost& host() const { return host_; }
  std::int32_t application_id() const { return application_id_; }
  void set_application_id(std::int32_t id) { application_id_ = id; }
  ObjectRef ref_of(const ObjectAddress& address) const;
  ObjectRef null_ref() const { return {bus_name_, std::string(kNullPath)}; }
  ObjectRef parent_of(const Target& target) const;
  std::vector<ObjectAddress> children_of(const Target& target) const;
  std::int32_t index_in_parent(const Target& target) const;
  // The target's place in the coordinates asked for; none for a type AT-SPI does not have.
  std::optional<ui::Rect> extents(const Target& target, std::uint32_t coord_type) const;
  // A point given in those coordinates, as a client pixel of the target's window.
  std::optional<ui::Point> client_point(const Target& target, int x, int y,
                                        std::uint32_t coord_type) const;
  // The tree of a shown window, read once per batch of calls.
  const ui::AccessibleTree* tree(ui::WindowHandle window);
  std::optional<Target> resolve(std::string_view path);

 private:
  Message answer_properties(DBusMessage* call, const Target& target);

  ui::AccessibilitySource& source_;
  AtspiHost& host_;
  std::string bus_name_;
  std::optional<ObjectRef> desktop_;
  std::int32_t application_id_ = 0;
  std::map<ui::WindowHandle, std::optional<ui::AccessibleTree>> trees_;
};

}  // namespace tessivar::atspi
