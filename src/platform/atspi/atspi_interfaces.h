// The AT-SPI interfaces the objects offer, each as a table of its methods and properties, so that
// a reader checks a row against the interface's own definition. A method row names the signature
// its arguments must have; a call with any other is refused before its handler runs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/atspi/dbus_message.h"
#include "platform/atspi/object_server.h"

namespace tessivar::atspi {

// One call as its handler sees it: the message, the object, and the server for the rest.
struct Request {
  ObjectServer& server;
  DBusMessage* call;
  const Target& target;

  Message reply() const;  // an empty method return, to write into
  Message error(const char* name, const std::string& text) const;
  Message invalid_args(const std::string& text) const;
};

using MethodHandler = Message (*)(const Request& request);
using PropertyWriter = void (*)(MessageWriter& out, const Request& request);

struct MethodRow {
  std::string_view member;
  std::string_view signature;  // of the arguments it takes
  MethodHandler handle;
};

struct PropertyRow {
  std::string_view name;
  const char* signature;  // of its value
  PropertyWriter write;
};

struct InterfaceTable {
  std::string_view name;
  bool (*offered_by)(const Target& target);
  std::span<const MethodRow> methods;
  std::span<const PropertyRow> properties;
};

const InterfaceTable& accessible_interface();
const InterfaceTable& component_interface();
const InterfaceTable& action_interface();
const InterfaceTable& value_interface();
const InterfaceTable& application_interface();

// Every interface, in the order GetInterfaces lists those an object offers.
std::span<const InterfaceTable* const> all_interfaces();

// The D-Bus errors the objects answer with.
inline constexpr const char* kUnknownObject = "org.freedesktop.DBus.Error.UnknownObject";
inline constexpr const char* kUnknownInterface = "org.freedesktop.DBus.Error.UnknownInterface";
inline constexpr const char* kUnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
inline constexpr const char* kUnknownProperty = "org.freedesktop.DBus.Error.UnknownProperty";
inline constexpr const char* kPropertyReadOnly = "org.freedesktop.DBus.Error.PropertyReadOnly";
inline constexpr const char* kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
inline constexpr const char* kNoMemory = "org.freedesktop.DBus.Error.NoMemory";

}  // namespace tessivar::atspi
