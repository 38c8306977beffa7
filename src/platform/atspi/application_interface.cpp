// org.a11y.atspi.Application, on the root: the toolkit the windows are made with, and the number
// the registry gave the application when it took it in.
#include <clocale>

#include "platform/atspi/atspi_interfaces.h"

namespace tessivar::atspi {
namespace {

void toolkit_name(MessageWriter& out, const Request&) { out.text("Tessivar"); }
void version(MessageWriter& out, const Request&) { out.text(TESSIVAR_VERSION); }
void atspi_version(MessageWriter& out, const Request&) { out.text("2.1"); }
void id(MessageWriter& out, const Request& r) { out.int32(r.server.application_id()); }

constexpr PropertyRow kProperties[] = {
    {"ToolkitName", "s", toolkit_name},
    {"Version", "s", version},
    {"AtspiVersion", "s", atspi_version},
    {"Id", "i", id},
};

Message get_locale(const Request& r) {
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).text(messages != nullptr ? messages : "C");
  return reply;
}

Message get_application_bus_address(const Request& r) {
  // No bus of the application's own: clients speak to it on the accessibility bus.
  Message reply = r.reply();
  if (reply) MessageWriter(reply.get()).text("");
  return reply;
}

constexpr MethodRow kMethods[] = {
    {"GetLocale", "u", get_locale},
    {"GetApplicationBusAddress", "", get_application_bus_address},
};

bool root(const Target& t) { return t.is_root(); }

}  // namespace

const InterfaceTable& application_interface() {
  static const InterfaceTable table{"org.a11y.atspi.Application", root, kMethods, kProperties};
  return table;
}

std::span<const InterfaceTable* const> all_interfaces() {
  static const InterfaceTable* const tables[] = {&accessible_interface(), &application_interface(),
                                                 &component_interface(), &action_interface(),
                                                 &value_interface()};
  return tables;
}

}  // namespace tessivar::atspi
