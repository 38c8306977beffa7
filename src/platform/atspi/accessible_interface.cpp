// org.a11y.atspi.Accessible: what every object is, where it stands in the tree, and its states.
#include <clocale>

#include "platform/atspi/atspi_interfaces.h"
#include "platform/atspi/atspi_vocabulary.h"

namespace tessivar::atspi {
namespace {

// The application object at the root path always reports the Application role; every other target
// maps its model node's role through atspi_role.
AtspiRole role_of(const Target& t) {
  return t.is_root() ? AtspiRole::Application : atspi_role(t.node->role);
}

void write_ref(MessageWriter& out, const ObjectRef& ref) { out.object_ref(ref.bus_name, ref.path); }

// --- properties ---

void name(MessageWriter& out, const Request& r) {
  // The root has no model node, so its name comes from the source's application name; other
  // objects use their node's name.
  out.text(r.target.is_root() ? r.server.source().application_name() : r.target.node->name);
}
void description(MessageWriter& out, const Request& r) {
  out.text(r.target.is_root() ? std::string() : r.target.node->description);
}
void parent(MessageWriter& out, const Request& r) { write_ref(out, r.server.parent_of(r.target)); }
void child_count(MessageWriter& out, const Request& r) {
  out.int32(static_cast<std::int32_t>(r.server.children_of(r.target).size()));
}
// Passing nullptr to setlocale only reads the current LC_MESSAGES setting and changes nothing; a
// null result falls back to "C".
void locale(MessageWriter& out, const Request&) {
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  out.text(messages != nullptr ? messages : "C");
}
// AccessibleId is the node's control_name, and the root reports an empty string because it has no
// node.
void accessible_id(MessageWriter& out, const Request& r) {
  out.text(r.target.is_root() ? std::string() : r.target.node->control_name);
}

// Each row pairs a property name with its D-Bus signature and the function that writes its value,
// so each function must write exactly the type its signature names.
constexpr PropertyRow kProperties[] = {
    {"Name", "s", name},
    {"Description", "s", description},
    {"Parent", "(so)", parent},
    {"ChildCount", "i", child_count},
    {"Locale", "s", locale},
    {"AccessibleId", "s", accessible_id},
};

// --- methods ---

Message get_child_at_index(const Request& r) {
  // A missing or unreadable argument becomes -1 and takes the invalid-args branch below. For
  // example, index 3 on a target with 3 children gives "No child at index 3 of 3".
  const std::int32_t index = MessageReader(r.call).int32().value_or(-1);
  const std::vector<ObjectAddress> children = r.server.children_of(r.target);
  if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
    return r.invalid_args("No child at index " + std::to_string(index) + " of " +
                          std::to_string(children.size()));
  }
  Message reply = r.reply();
  // The child is written as (so): the server's own bus name and the child's object path from
  // ref_of.
  if (reply) MessageWriter(reply.get()).object_ref(r.server.bus_name(),
                                                   r.server.ref_of(children[index]).path);
  return reply;
}

Message get_children(const Request& r) {
  Message reply = r.reply();
  if (!reply) return reply;
  MessageWriter out(reply.get());
  out.open_array("(so)");
  for (const ObjectAddress& child : r.server.children_of(r.target)) {
    write_ref(out, r.server.ref_of(child));
  }
  out.close();
  // If any write failed, the partial reply is dropped and a kNoMemory error is returned in its
  // place.
  return out.ok() ? std::move(reply) : r.error(kNoMemory, "the reply could not be made");
}

Message get_index_in_parent(const Request& r) {
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).int32(r.server.index_in_parent(r.target));
  return reply;
}

Message get_relation_set(const Request& r) {
  // The model relates nothing: labels stand beside the tiles, they do not name them.
  Message reply = r.reply();
  // The reply is an empty array, though still of the (ua(so)) element type the caller expects.
  if (reply) MessageWriter(reply.get()).open_array("(ua(so))").close();
  return reply;
}

Message get_role(const Request& r) {
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).uint32(static_cast<std::uint32_t>(role_of(r.target)));
  return reply;
}

Message get_role_name(const Request& r) {
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).text(role_name(role_of(r.target)));
  return reply;
}

Message get_state(const Request& r) {
  // The application object has no state of its own.
  const StateSet states = r.target.is_root() ? StateSet{} : atspi_states(*r.target.node);
  Message reply = r.reply();
  // The state set goes out as an array of two 32-bit words, in order. The root sends the default
  // StateSet.
  if (reply) MessageWriter(reply.get()).open_array("u").uint32(states[0]).uint32(states[1]).close();
  return reply;
}

Message get_attributes(const Request& r) {
  Message reply = r.reply();
  if (!reply) return reply;
  MessageWriter out(reply.get());
  // The attribute dictionary holds a single entry, toolkit → Tessivar.
  out.open_array("{ss}").open_dict_entry().text("toolkit").text("Tessivar").close().close();
  return out.ok() ? std::move(reply) : r.error(kNoMemory, "the reply could not be made");
}

Message get_application(const Request& r) {
  Message reply = r.reply();
  // The application object is always the root path on this program's bus name.
  if (reply) MessageWriter(reply.get()).object_ref(r.server.bus_name(), std::string(kRootPath));
  return reply;
}

Message get_interfaces(const Request& r) {
  Message reply = r.reply();
  if (!reply) return reply;
  MessageWriter out(reply.get());
  out.open_array("s");
  // Only interfaces whose offered_by accepts this target are listed. Accessible is always among
  // them, because its predicate accepts every object.
  for (const InterfaceTable* table : all_interfaces()) {
    if (table->offered_by(r.target)) out.text(table->name);
  }
  out.close();
  return out.ok() ? std::move(reply) : r.error(kNoMemory, "the reply could not be made");
}

// GetLocalizedRoleName is served by get_role_name, so it gives the same text as GetRoleName.
constexpr MethodRow kMethods[] = {
    {"GetChildAtIndex", "i", get_child_at_index},
    {"GetChildren", "", get_children},
    {"GetIndexInParent", "", get_index_in_parent},
    {"GetRelationSet", "", get_relation_set},
    {"GetRole", "", get_role},
    {"GetRoleName", "", get_role_name},
    {"GetLocalizedRoleName", "", get_role_name},
    {"GetState", "", get_state},
    {"GetAttributes", "", get_attributes},
    {"GetApplication", "", get_application},
    {"GetInterfaces", "", get_interfaces},
};

bool every_object(const Target&) { return true; }

}  // namespace

// The function-local static is built on the first call, and every later call gets that same table.
const InterfaceTable& accessible_interface() {
  static const InterfaceTable table{"org.a11y.atspi.Accessible", every_object, kMethods,
                                    kProperties};
  return table;
}

}  // namespace tessivar::atspi
