/*
 * Answers method calls that reach the application's accessibility objects. answer() turns a call's
 * path into a Target, either the root or a node of a shown window's accessible tree. It routes the
 * call to the Properties handler, to a method found in the interface tables, or to an error, and
 * drops the reply when the caller asked for none. Trees come from the accessibility source per
 * window and are kept in trees_. extents() and client_point() give handlers such as Component's a
 * node's place in each coordinate system.
 */
#include "platform/atspi/object_server.h"

#include <algorithm>

#include "platform/atspi/atspi_interfaces.h"

namespace tessivar::atspi {
namespace {

constexpr std::string_view kProperties = "org.freedesktop.DBus.Properties";
constexpr std::string_view kCache = "org.a11y.atspi.Cache";
// A cache item: path, application, parent, index in parent, child count, interfaces, name,
// role, description, states. The application offers none: clients ask for what they need.
constexpr const char* kCacheItem = "((so)(so)(so)iiassusau)";

std::string_view text_of(const char* chars) { return chars != nullptr ? chars : ""; }

Message method_return_for(DBusMessage* call) {
  return Message(dbus().dbus_message_new_method_return(call));
}

Message error_for(DBusMessage* call, const char* name, const std::string& text) {
  return Message(dbus().dbus_message_new_error(call, name, text.c_str()));
}

// A table counts only if it has the name and is offered by this target.
const InterfaceTable* offered(std::string_view name, const Target& target) {
  for (const InterfaceTable* table : all_interfaces()) {
    if (table->name == name && table->offered_by(target)) return table;
  }
  return nullptr;
}

const PropertyRow* property_named(const InterfaceTable& table, std::string_view name) {
  const auto it = std::find_if(table.properties.begin(), table.properties.end(),
                               [&](const PropertyRow& row) { return row.name == name; });
  return it == table.properties.end() ? nullptr : &*it;
}

void write_property(MessageWriter& out, const PropertyRow& row, const Request& request) {
  out.open_variant(row.signature);
  row.write(out, request);
  out.close();
}

// A reply that could not be written whole is the caller's out-of-memory error, never half a
// reply.
Message finished(Message reply, const MessageWriter& out, DBusMessage* call) {
  // When out failed, the partial reply is released here and the error takes its place.
  if (out.ok()) return reply;
  return error_for(call, kNoMemory, "the reply could not be made");
}

}  // namespace

// --- Request ---

Message Request::reply() const { return method_return_for(call); }
Message Request::error(const char* name, const std::string& text) const {
  return error_for(call, name, text);
}
Message Request::invalid_args(const std::string& text) const {
  return error_for(call, kInvalidArgs, text);
}

// --- ObjectServer ---

ObjectServer::ObjectServer(ui::AccessibilitySource& source, AtspiHost& host)
    : source_(source), host_(host) {}

// The source is asked once per window; its answer stays in trees_, and one without a tree gives
// null.
const ui::AccessibleTree* ObjectServer::tree(ui::WindowHandle window) {
  auto it = trees_.find(window);
  if (it == trees_.end()) it = trees_.emplace(window, source_.accessible_tree(window)).first;
  return it->second ? &*it->second : nullptr;
}

std::optional<Target> ObjectServer::resolve(std::string_view path) {
  // "/org/a11y/atspi/accessible/3/17" names element 17 of window 3, which must then be shown, have
  // a tree and contain node 17.
  const std::optional<ObjectAddress> address = object_at(path);
  if (!address) return std::nullopt;
  if (std::holds_alternative<RootObject>(*address)) return Target{*address};
  const ElementObject& element = std::get<ElementObject>(*address);
  // Only a window on the screen is ours to describe, whatever the engine still holds.
  const std::vector<ui::WindowHandle> shown = host_.shown_windows();
  if (std::find(shown.begin(), shown.end(), element.window) == shown.end()) return std::nullopt;
  const ui::AccessibleTree* t = tree(element.window);
  if (t == nullptr) return std::nullopt;
  const ui::AccessibleNode* node = t->find(element.element);
  if (node == nullptr) return std::nullopt;
  return Target{*address, t, node};
}

ObjectRef ObjectServer::ref_of(const ObjectAddress& address) const {
  if (std::holds_alternative<RootObject>(address)) return {bus_name_, std::string(kRootPath)};
  return {bus_name_, path_of(std::get<ElementObject>(address))};
}

ObjectRef ObjectServer::parent_of(const Target& target) const {
  // The root's parent is desktop_ when set, else the null path with an empty bus name.
  if (target.is_root()) return desktop_.value_or(ObjectRef{"", std::string(kNullPath)});
  const ElementObject& e = target.element();
  if (e.element == ui::kWindowElement) return ref_of(RootObject{});
  return ref_of(ElementObject{e.window, target.node->parent});
}

std::vector<ObjectAddress> ObjectServer::children_of(const Target& target) const {
  std::vector<ObjectAddress> children;
  if (target.is_root()) {
    // Listed in shown_windows() order, the same order index_in_parent() counts windows in.
    for (const ui::WindowHandle window : host_.shown_windows()) {
      children.push_back(ElementObject{window, ui::kWindowElement});
    }
    return children;
  }
  for (const ui::ElementId child : target.node->children) {
    children.push_back(ElementObject{target.element().window, child});
  }
  return children;
}

std::int32_t ObjectServer::index_in_parent(const Target& target) const {
  if (target.is_root()) return -1;  // the registry's business
  const ElementObject& e = target.element();
  if (e.element == ui::kWindowElement) {
    const std::vector<ui::WindowHandle> shown = host_.shown_windows();
    const auto it = std::find(shown.begin(), shown.end(), e.window);
    return it == shown.end() ? -1 : static_cast<std::int32_t>(it - shown.begin());
  }
  // Reached only for non-window elements: the index is the position among the parent's children,
  // -1 if the parent does not list it.
  const std::vector<ui::ElementId>& siblings = target.tree->nodes[target.node->parent].children;
  const auto it = std::find(siblings.begin(), siblings.end(), e.element);
  return it == siblings.end() ? -1 : static_cast<std::int32_t>(it - siblings.begin());
}

std::optional<ui::Rect> ObjectServer::extents(const Target& target,
                                              std::uint32_t coord_type) const {
  if (target.is_root()) return std::nullopt;
  const ui::Rect& bounds = target.node->bounds;
  const bool is_window = target.element().element == ui::kWindowElement;
  // Window coordinates are the bounds as stored, in the window's client pixels. A coord_type
  // naming no CoordType reaches the final nullopt, which handlers answer with an invalid-arguments
  // error.
  switch (static_cast<CoordType>(coord_type)) {
    case CoordType::Window: return bounds;
    case CoordType::Parent:
      // A window's parent is the application, which has no place: its own is the screen's.
      if (!is_window) {
        const ui::Rect& parent = target.tree->nodes[target.node->parent].bounds;
        // Bounds at (50, 40) inside a parent at (10, 10) come out at (40, 30).
        return bounds.translated(-parent.x, -parent.y);
      }
      [[fallthrough]];
    case CoordType::Screen: {
      // Where the platform does not tell (a compositor places windows unseen), the client area
      // is taken to start at the screen's corner.
      const ui::Point origin = host_.client_origin(target.element().window).value_or(ui::Point{});
      // With the client origin at (200, 100), bounds at (50, 40) come out at (250, 140).
      return bounds.translated(origin.x, origin.y);
    }
  }
  return std::nullopt;
}

std::optional<ui::Point> ObjectServer::client_point(const Target& target, int x, int y,
                                                    std::uint32_t coord_type) const {
  // Fails wherever extents() fails, the root included. In Screen coordinates with the origin at
  // (200, 100), a node at x = 50 is placed at 250, so an asked x of 260 maps to 260 - (250 - 50) =
  // 60 client pixels.
  const std::optional<ui::Rect> place = extents(target, coord_type);
  if (!place) return std::nullopt;
  // The offset of the asked coordinates from the window's client pixels is the offset of the
  // target's place in them from its place in client pixels.
  return ui::Point{x - (place->x - target.node->bounds.x), y - (place->y - target.node->bounds.y)};
}

Message ObjectServer::answer(DBusMessage* call) {
  // Every branch below builds its reply; only the last step drops it when no reply was wanted.
  const bool wants_reply = dbus().dbus_message_get_no_reply(call) == FALSE;
  const std::string_view path = text_of(dbus().dbus_message_get_path(call));
  const std::string_view interface = text_of(dbus().dbus_message_get_interface(call));
  const std::string_view member = text_of(dbus().dbus_message_get_member(call));
  const std::string_view signature = text_of(dbus().dbus_message_get_signature(call));
  Message reply;

  if (path == kCachePath) {
    // GetItems takes no arguments and is answered with an empty array of cache items; an empty
    // interface is accepted too.
    if ((interface.empty() || interface == kCache) && member == "GetItems" && signature.empty()) {
      reply = method_return_for(call);
      if (reply) {
        MessageWriter out(reply.get());
        out.open_array(kCacheItem).close();
        reply = finished(std::move(reply), out, call);
      }
    } else {
      reply = error_for(call, kUnknownMethod, "The cache has no method " + std::string(member) +
                                                  " taking \"" + std::string(signature) + "\"");
    }
    return wants_reply ? std::move(reply) : Message();
  }

  // Any other path must name a live object first, so an unknown path is UnknownObject whatever the
  // call.
  const std::optional<Target> target = resolve(path);
  if (!target) {
    reply = error_for(call, kUnknownObject, "No such object: " + std::string(path));
  } else if (interface == kProperties) {
    reply = answer_properties(call, *target);
  } else {
    // A call without an interface is looked for in every interface the object offers.
    const MethodRow* row = nullptr;
    // With no interface named, an unmatched member yields UnknownMethod rather than
    // UnknownInterface.
    bool interface_offered = interface.empty();
    for (const InterfaceTable* table : all_interfaces()) {
      // Tables are tried in all_interfaces() order and the first offered table with the member
      // wins; with an interface named, only tables of that name are looked at.
      if (!table->offered_by(*target) || (!interface.empty() && table->name != interface)) continue;
      interface_offered = true;
      for (const MethodRow& method : table->methods) {
        if (method.member == member) row = &method;
      }
      if (row != nullptr) break;
    }
    if (!interface_offered) {
      reply = error_for(call, kUnknownInterface,
                        "The object does not offer " + std::string(interface));
    } else if (row == nullptr) {
      reply = error_for(call, kUnknownMethod, "No method " + std::string(member));
    } else if (row->signature != signature) {
      reply = error_for(call, kInvalidArgs,
                        std::string(member) + " takes \"" + std::string(row->signature) +
                            "\", not \"" + std::string(signature) + "\"");
    } else {
      reply = row->handle(Request{*this, call, *target});
    }
  }
  return wants_reply ? std::move(reply) : Message();
}

Message ObjectServer::answer_properties(DBusMessage* call, const Target& target) {
  const std::string_view member = text_of(dbus().dbus_message_get_member(call));
  const std::string_view signature = text_of(dbus().dbus_message_get_signature(call));
  const Request request{*this, call, target};
  // Each branch reads only after its signature test has passed, so its reads find their arguments.
  MessageReader in(call);

  if (member == "Get" && signature == "ss") {
    const std::string interface = in.text().value_or("");
    const std::string name = in.text().value_or("");
    const InterfaceTable* table = offered(interface, target);
    if (table == nullptr) return request.error(kUnknownInterface, "The object does not offer " + interface);
    const PropertyRow* row = property_named(*table, name);
    if (row == nullptr) return request.error(kUnknownProperty, interface + " has no property " + name);
    Message reply = request.reply();
    if (!reply) return reply;
    MessageWriter out(reply.get());
    write_property(out, *row, request);
    return finished(std::move(reply), out, call);
  }
  if (member == "GetAll" && signature == "s") {
    const std::string interface = in.text().value_or("");
    const InterfaceTable* table = offered(interface, target);
    if (table == nullptr) return request.error(kUnknownInterface, "The object does not offer " + interface);
    Message reply = request.reply();
    if (!reply) return reply;
    MessageWriter out(reply.get());
    // The result is a{sv}: one dict entry per row, in table order, each value in its own variant.
    out.open_array("{sv}");
    for (const PropertyRow& row : table->properties) {
      out.open_dict_entry().text(row.name);
      write_property(out, row, request);
      out.close();
    }
    out.close();
    return finished(std::move(reply), out, call);
  }
  if (member == "Set" && signature == "ssv") {
    const std::string interface = in.text().value_or("");
    const std::string name = in.text().value_or("");
    const InterfaceTable* table = offered(interface, target);
    if (table == nullptr) return request.error(kUnknownInterface, "The object does not offer " + interface);
    if (property_named(*table, name) == nullptr) {
      return request.error(kUnknownProperty, interface + " has no property " + name);
    }
    // The registry numbers the application it has taken in; nothing else is the client's to set.
    if (table == &application_interface() && name == "Id") {
      std::optional<MessageReader> value = in.enter();
      const std::optional<std::int32_t> id = value ? value->int32() : std::nullopt;
      if (!id) return request.invalid_args("Id is a 32-bit integer");
      application_id_ = *id;
      return request.reply();
    }
    return request.error(kPropertyReadOnly, interface + "." + name + " cannot be set");
  }
  // A known member with the wrong signature is InvalidArgs; any other member is UnknownMethod.
  return request.error(member == "Get" || member == "GetAll" || member == "Set" ? kInvalidArgs
                                                                               : kUnknownMethod,
                       "org.freedesktop.DBus.Properties has no " + std::string(member) +
                           " taking \"" + std::string(signature) + "\"");
}

}  // namespace tessivar::atspi
