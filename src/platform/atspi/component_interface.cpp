// org.a11y.atspi.Component: where an element lies, and which lies at a point, by the engine's own
// places and hit-testing. Nothing here moves, resizes or scrolls anything: those requests are
// refused with false, as a fixed window's controls would.
#include "platform/atspi/atspi_interfaces.h"

namespace tessivar::atspi {
namespace {

// AtspiComponentLayer values.
constexpr std::uint32_t kWidgetLayer = 3;
constexpr std::uint32_t kWindowLayer = 7;

Message bad_coord_type(const Request& r, std::uint32_t coord_type) {
  return r.invalid_args("No coordinate type " + std::to_string(coord_type));
}

Message contains(const Request& r) {
  MessageReader in(r.call);
  const int x = in.int32().value_or(0), y = in.int32().value_or(0);
  const std::uint32_t coord_type = in.uint32().value_or(0);
  const std::optional<ui::Rect> place = r.server.extents(r.target, coord_type);
  if (!place) return bad_coord_type(r, coord_type);
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).boolean(place->contains({x, y}));
  return reply;
}

// Whether `element` lies within `ancestor` in the tree, or is it.
bool lies_within(const ui::AccessibleTree& tree, ui::ElementId element, ui::ElementId ancestor) {
  while (element != ancestor) {
    const ui::AccessibleNode* node = tree.find(element);
    if (node == nullptr || element == ui::kWindowElement) return false;
    element = node->parent;
  }
  return true;
}

// The deepest element under the point that lies within this one, as assistive technology asks
// for it to find what is under the pointer; the null object when there is none below it.
Message get_accessible_at_point(const Request& r) {
  MessageReader in(r.call);
  const int x = in.int32().value_or(0), y = in.int32().value_or(0);
  const std::uint32_t coord_type = in.uint32().value_or(0);
  const std::optional<ui::Point> client = r.server.client_point(r.target, x, y, coord_type);
  if (!client) return bad_coord_type(r, coord_type);
  const ElementObject& self = r.target.element();
  std::optional<ui::ElementId> hit;
  if (r.target.node->bounds.contains(*client)) {
    hit = r.server.source().accessible_at(self.window, *client);
  }
  const bool below = hit && *hit != self.element && lies_within(*r.target.tree, *hit, self.element);
  const ObjectRef ref =
      below ? r.server.ref_of(ElementObject{self.window, *hit}) : r.server.null_ref();
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).object_ref(ref.bus_name, ref.path);
  return reply;
}

Message get_extents(const Request& r) {
  const std::uint32_t coord_type = MessageReader(r.call).uint32().value_or(0);
  const std::optional<ui::Rect> place = r.server.extents(r.target, coord_type);
  if (!place) return bad_coord_type(r, coord_type);
  Message reply = r.reply();
  if (reply) {
    MessageWriter(reply.get()).open_struct().int32(place->x).int32(place->y).int32(place->width)
        .int32(place->height).close();
  }
  return reply;
}

Message get_position(const Request& r) {
  const std::uint32_t coord_type = MessageReader(r.call).uint32().value_or(0);
  const std::optional<ui::Rect> place = r.server.extents(r.target, coord_type);
  if (!place) return bad_coord_type(r, coord_type);
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).int32(place->x).int32(place->y);
  return reply;
}

Message get_size(const Request& r) {
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).int32(r.target.node->bounds.width).int32(r.target.node->bounds.height);
  return reply;
}

Message get_layer(const Request& r) {
  const bool window = r.target.element().element == ui::kWindowElement;
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).uint32(window ? kWindowLayer : kWidgetLayer);
  return reply;
}

Message get_mdi_z_order(const Request& r) {
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).int16(-1);  // no multiple-document windows
  return reply;
}

Message get_alpha(const Request& r) {
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).real(1.0);
  return reply;
}

Message refused(const Request& r) {
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).boolean(false);
  return reply;
}

constexpr MethodRow kMethods[] = {
    {"Contains", "iiu", contains},
    {"GetAccessibleAtPoint", "iiu", get_accessible_at_point},
    {"GetExtents", "u", get_extents},
    {"GetPosition", "u", get_position},
    {"GetSize", "", get_size},
    {"GetLayer", "", get_layer},
    {"GetMDIZOrder", "", get_mdi_z_order},
    {"GetAlpha", "", get_alpha},
    // The keyboard focus is the user's to move; the windows cannot be moved or resized, and
    // the canvas scrolls only as its keys and bar move it.
    {"GrabFocus", "", refused},
    {"SetExtents", "iiiiu", refused},
    {"SetPosition", "iiu", refused},
    {"SetSize", "ii", refused},
    {"ScrollTo", "u", refused},
    {"ScrollToPoint", "uii", refused},
};

bool elements(const Target& t) { return !t.is_root(); }

}  // namespace

const InterfaceTable& component_interface() {
  static const InterfaceTable table{"org.a11y.atspi.Component", elements, kMethods, {}};
  return table;
}

}  // namespace tessivar::atspi
