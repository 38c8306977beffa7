// A small client of the accessibility bus, spoken with libdbus-1 as the program's own adapter
// speaks it, for the end-to-end tests: calls with arguments of any type (wrong ones on purpose),
// each answered within a time limit or counted as unanswered, and the walk to the program's
// application and windows through the registry.
#pragma once

#include <dbus/dbus.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tessivar::e2e {

// One argument of a call. A Variant holds a string or an int32 inside a D-Bus variant, as
// Properties.Set takes its value.
struct VariantOf {
  std::variant<std::string, std::int32_t> value;
};
using Arg = std::variant<std::int32_t, std::uint32_t, std::string, VariantOf>;

// An object on the bus, as AT-SPI names one: (bus name, object path).
struct ObjectRef {
  std::string bus_name;
  std::string path;
};

inline constexpr const char* kNullPath = "/org/a11y/atspi/null";
inline constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
inline constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// What came back for a call: an error's name, or a method return (its signature, and what
// could be read of it), or nothing within the time limit.
struct Answer {
  bool answered = false;
  std::string error;                 // empty for a method return
  std::string signature;             // of a method return
  std::optional<ObjectRef> object;   // a reply of one (so)
  std::optional<std::string> text;   // a reply of one s, or one v holding s
  std::optional<bool> flag;          // a reply of one b
  std::vector<ObjectRef> objects;    // a reply of one a(so)
  std::optional<std::size_t> items;  // a reply of one array: its length

  bool is_error() const { return answered && !error.empty(); }
  bool is_null_object() const { return object && object->path == kNullPath; }
  std::string describe() const;
};

class BusClient {
 public:
  // Connects to the bus at `address` and registers on it; throws std::runtime_error when it
  // cannot.
  explicit BusClient(const std::string& address);
  ~BusClient();
  BusClient(const BusClient&) = delete;
  BusClient& operator=(const BusClient&) = delete;

  // Calls and waits up to `timeout_ms` for the answer. An empty interface sends none.
  Answer call(const std::string& destination, const std::string& path, const std::string& interface,
              const std::string& method, const std::vector<Arg>& args, int timeout_ms = 3000);

  // The process id behind a bus name, or nullopt when the bus knows none.
  std::optional<std::uint32_t> process_of(const std::string& bus_name);

  // The accessible name of an object (Properties.Get of Accessible.Name), or nullopt.
  std::optional<std::string> name_of(const ObjectRef& object);
  // Its children (Accessible.GetChildren); empty when it has none or does not answer.
  std::vector<ObjectRef> children_of(const ObjectRef& object);

 private:
  DBusConnection* connection_ = nullptr;
};

// The program's application root: the registry's child whose name is `app_name` and whose bus
// name belongs to process `pid`; nullopt when there is none.
std::optional<ObjectRef> find_application(BusClient& bus, const std::string& app_name,
                                          std::uint32_t pid);

// The application's window of that accessible name, or nullopt.
std::optional<ObjectRef> find_window(BusClient& bus, const ObjectRef& app,
                                     const std::string& title);

// The first element named `name` under `root`, nearest first, or nullopt.
std::optional<ObjectRef> find_named(BusClient& bus, const ObjectRef& root, const std::string& name);

// `root` and every element under it, nearest first (children that are the null object left
// out).
std::vector<ObjectRef> all_under(BusClient& bus, const ObjectRef& root);

}  // namespace tessivar::e2e
