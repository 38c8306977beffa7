// org.a11y.atspi.Action: the one action of an element that can be clicked. Doing it queues a
// press for the program's event loop, which clicks the element wherever it lies; the call returns
// before the click runs, so the caller never waits for what a tile starts.
#include "platform/atspi/atspi_interfaces.h"

namespace tessivar::atspi {
namespace {

constexpr std::string_view kClick = "click";
constexpr std::string_view kClickDescription = "Clicks it";

// The index a call names, when it names the one action.
bool names_the_action(const Request& r) { return MessageReader(r.call).int32() == 0; }

Message no_such_action(const Request& r) {
  return r.invalid_args("The element has one action, numbered 0");
}

Message text_reply(const Request& r, std::string_view text) {
  if (!names_the_action(r)) return no_such_action(r);
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).text(text);
  return reply;
}

Message get_name(const Request& r) { return text_reply(r, kClick); }
Message get_description(const Request& r) { return text_reply(r, kClickDescription); }
Message get_key_binding(const Request& r) { return text_reply(r, ""); }

Message get_actions(const Request& r) {
  Message reply = r.reply();
  if (!reply) return reply;
  MessageWriter out(reply.get());
  out.open_array("(sss)").open_struct().text(kClick).text(kClickDescription).text("").close().close();
  return out.ok() ? std::move(reply) : r.error(kNoMemory, "the reply could not be made");
}

Message do_action(const Request& r) {
  if (!names_the_action(r)) return no_such_action(r);
  const ElementObject& e = r.target.element();
  r.server.host().press(e.window, e.element);
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).boolean(true);
  return reply;
}

void n_actions(MessageWriter& out, const Request&) { out.int32(1); }

constexpr MethodRow kMethods[] = {
    {"GetName", "i", get_name},
    {"GetLocalizedName", "i", get_name},
    {"GetDescription", "i", get_description},
    {"GetKeyBinding", "i", get_key_binding},
    {"GetActions", "", get_actions},
    {"DoAction", "i", do_action},
};

constexpr PropertyRow kProperties[] = {
    {"NActions", "i", n_actions},
};

bool pressable(const Target& t) { return !t.is_root() && t.node->pressable; }

}  // namespace

const InterfaceTable& action_interface() {
  static const InterfaceTable table{"org.a11y.atspi.Action", pressable, kMethods, kProperties};
  return table;
}

}  // namespace tessivar::atspi
