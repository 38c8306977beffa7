/*
 * Runs the bus side of end-to-end accessibility checks. BusClient opens a private D-Bus connection
 * to a given address and registers on it. It then makes blocking method calls, and read_reply
 * folds each reply into an Answer. The lookups build on call: find_application walks the AT-SPI
 * registry's children and matches each by process ID and Name, while find_window and find_named
 * match by Name, the latter across the breadth-first list from all_under. Each candidate costs at
 * least one round trip.
 */
#include "atspi_bus_client.h"

#include <memory>
#include <sstream>
#include <stdexcept>

namespace tessivar::e2e {
namespace {

// Lets Message drop its reference with dbus_message_unref when it leaves scope.
struct MessageUnref {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// Owns one DBusError, initialised on construction and freed on destruction. Copying is deleted
// because two copies would free the same name and message.
class ScopedError {
 public:
  ScopedError() { dbus_error_init(&error_); }
  ~ScopedError() { dbus_error_free(&error_); }
  ScopedError(const ScopedError&) = delete;
  ScopedError& operator=(const ScopedError&) = delete;
  DBusError* get() { return &error_; }
  bool is_set() const { return dbus_error_is_set(&error_); }
  // Both accessors give an empty string when the library left the field null.
  std::string name() const { return error_.name ? error_.name : ""; }
  std::string message() const { return error_.message ? error_.message : ""; }

 private:
  DBusError error_;
};

void append_basic(DBusMessageIter* iter, const std::variant<std::string, std::int32_t>& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    // For DBUS_TYPE_STRING, libdbus takes the address of a char pointer, hence &chars.
    const char* chars = text->c_str();
    dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &chars);
  } else {
    // The value is copied into dbus_int32_t, the type libdbus reads for DBUS_TYPE_INT32.
    const dbus_int32_t number = std::get<std::int32_t>(value);
    dbus_message_iter_append_basic(iter, DBUS_TYPE_INT32, &number);
  }
}

void append(DBusMessageIter* iter, const Arg& arg) {
  if (const auto* number = std::get_if<std::int32_t>(&arg)) {
    const dbus_int32_t value = *number;
    dbus_message_iter_append_basic(iter, DBUS_TYPE_INT32, &value);
  } else if (const auto* unsigned_number = std::get_if<std::uint32_t>(&arg)) {
    const dbus_uint32_t value = *unsigned_number;
    dbus_message_iter_append_basic(iter, DBUS_TYPE_UINT32, &value);
  } else if (const auto* text = std::get_if<std::string>(&arg)) {
    append_basic(iter, *text);
  } else {
    // A VariantOf becomes a D-Bus variant with signature s or i, chosen by the alternative it
    // holds. The container is closed before any later argument is appended.
    const auto& inner = std::get<VariantOf>(arg).value;
    const char* signature = std::holds_alternative<std::string>(inner) ? "s" : "i";
    DBusMessageIter variant;
    dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, signature, &variant);
    append_basic(&variant, inner);
    dbus_message_iter_close_container(iter, &variant);
  }
}

std::string read_string(DBusMessageIter* iter) {
  const char* chars = nullptr;
  dbus_message_iter_get_basic(iter, &chars);
  return chars ? chars : "";
}

// (so) at the iterator.
ObjectRef read_object(DBusMessageIter* iter) {
  // Recurses into the struct and reads the bus name, then the path, in that order.
  DBusMessageIter fields;
  dbus_message_iter_recurse(iter, &fields);
  ObjectRef object;
  object.bus_name = read_string(&fields);
  dbus_message_iter_next(&fields);
  object.path = read_string(&fields);
  return object;
}

// What a method return holds, for the shapes AT-SPI's answers take.
void read_reply(DBusMessage* reply, Answer& answer) {
  // The signature decides which Answer field is filled; a reply with no arguments leaves only the
  // signature set.
  const char* signature = dbus_message_get_signature(reply);
  answer.signature = signature ? signature : "";
  DBusMessageIter iter;
  if (!dbus_message_iter_init(reply, &iter)) return;
  if (answer.signature == "(so)") {
    answer.object = read_object(&iter);
  } else if (answer.signature == "s") {
    answer.text = read_string(&iter);
  } else if (answer.signature == "v") {
    DBusMessageIter inner;
    dbus_message_iter_recurse(&iter, &inner);
    // A variant fills text only when it holds a string; any other content is left unread.
    if (dbus_message_iter_get_arg_type(&inner) == DBUS_TYPE_STRING)
      answer.text = read_string(&inner);
  } else if (answer.signature == "b") {
    dbus_bool_t value = false;
    dbus_message_iter_get_basic(&iter, &value);
    answer.flag = value != 0;
  } else if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_ARRAY &&
             !dbus_message_iter_has_next(&iter)) {
    DBusMessageIter items;
    dbus_message_iter_recurse(&iter, &items);
    // Set before the loop, so an empty array reports 0 items rather than none.
    answer.items = 0;
    while (dbus_message_iter_get_arg_type(&items) != DBUS_TYPE_INVALID) {
      // Every item of a lone array is counted, but objects are collected only for a(so), so
      // GetChildren fills objects and items alike.
      if (answer.signature == "a(so)") answer.objects.push_back(read_object(&items));
      ++*answer.items;
      dbus_message_iter_next(&items);
    }
  }
}

}  // namespace

std::string Answer::describe() const {
  if (!answered) return "NO ANSWER";
  if (!error.empty()) return "error " + error;
  std::ostringstream out;
  // Reached only for an answered call without an error, e.g. "return ((so)) :1.5 /a/b" for a
  // GetParent-style object reply.
  out << "return (" << signature << ")";
  if (object) out << " " << object->bus_name << " " << object->path;
  if (text) out << " \"" << *text << "\"";
  if (flag) out << (*flag ? " true" : " false");
  if (items) out << " " << *items << " items";
  return out.str();
}

BusClient::BusClient(const std::string& address) {
  ScopedError error;
  // A private connection is not shared with other libdbus users in the process, which is why the
  // destructor can close it.
  connection_ = dbus_connection_open_private(address.c_str(), error.get());
  if (!connection_)
    throw std::runtime_error("cannot connect to " + address + ": " + error.message());
  // A broken connection must not end this process: it is what the test reports.
  dbus_connection_set_exit_on_disconnect(connection_, false);
  // Registering sends the bus daemon's Hello and gives the connection its unique name. Any method
  // call comes after it.
  if (!dbus_bus_register(connection_, error.get())) {
    throw std::runtime_error("cannot register on " + address + ": " + error.message());
  }
}

BusClient::~BusClient() {
  // libdbus requires a private connection to be closed before its last reference is dropped.
  dbus_connection_close(connection_);
  dbus_connection_unref(connection_);
}

Answer BusClient::call(const std::string& destination, const std::string& path,
                       const std::string& interface, const std::string& method,
                       const std::vector<Arg>& args, int timeout_ms) {
  // An empty interface passes null, so the destination resolves the method by name alone.
  Message message(dbus_message_new_method_call(destination.c_str(), path.c_str(),
                                               interface.empty() ? nullptr : interface.c_str(),
                                               method.c_str()));
  if (!message) throw std::runtime_error("out of memory making a message");
  DBusMessageIter iter;
  dbus_message_iter_init_append(message.get(), &iter);
  for (const Arg& arg : args) append(&iter, arg);

  ScopedError error;
  Answer answer;
  Message reply(dbus_connection_send_with_reply_and_block(connection_, message.get(), timeout_ms,
                                                          error.get()));
  // A reply marks the answer answered and reads it. An error other than no reply, timeout or
  // disconnection marks it answered with the error's name. Those three, or no error at all, leave
  // answered false, which describe prints as NO ANSWER.
  if (reply) {
    answer.answered = true;
    read_reply(reply.get(), answer);
  } else if (error.is_set() && error.name() != DBUS_ERROR_NO_REPLY &&
             error.name() != DBUS_ERROR_TIMEOUT && error.name() != DBUS_ERROR_DISCONNECTED) {
    answer.answered = true;
    answer.error = error.name();
  }
  return answer;
}

// Asks the bus daemon which process owns bus_name, waiting up to 3000 ms. An unknown name or any
// failed reply gives nullopt.
std::optional<std::uint32_t> BusClient::process_of(const std::string& bus_name) {
  Message message(dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                               "org.freedesktop.DBus",
                                               "GetConnectionUnixProcessID"));
  const char* name = bus_name.c_str();
  dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
  ScopedError error;
  Message reply(
      dbus_connection_send_with_reply_and_block(connection_, message.get(), 3000, error.get()));
  dbus_uint32_t pid = 0;
  if (!reply ||
      !dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_UINT32, &pid, DBUS_TYPE_INVALID)) {
    return std::nullopt;
  }
  return pid;
}

std::optional<std::string> BusClient::name_of(const ObjectRef& object) {
  // Gets the Name property of kAccessible through kProperties. text is set only for a string
  // variant, so an error or any other answer gives nullopt.
  Answer answer = call(object.bus_name, object.path, kProperties, "Get",
                       {std::string(kAccessible), std::string("Name")});
  return answer.text;
}

std::vector<ObjectRef> BusClient::children_of(const ObjectRef& object) {
  // An error or no answer gives an empty list, since objects is filled only from an a(so) reply.
  return call(object.bus_name, object.path, kAccessible, "GetChildren", {}).objects;
}

std::optional<ObjectRef> find_application(BusClient& bus, const std::string& app_name,
                                          std::uint32_t pid) {
  const ObjectRef registry{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
  for (const ObjectRef& app : bus.children_of(registry)) {
    // An application matches only when both its process ID and its Name agree, so two instances of
    // one program are told apart by pid.
    if (bus.process_of(app.bus_name) == pid && bus.name_of(app) == app_name) return app;
  }
  return std::nullopt;
}

std::optional<ObjectRef> find_window(BusClient& bus, const ObjectRef& app,
                                     const std::string& title) {
  // Only the application's direct children are searched, and the first whose Name matches wins.
  for (const ObjectRef& window : bus.children_of(app)) {
    if (bus.name_of(window) == title) return window;
  }
  return std::nullopt;
}

std::optional<ObjectRef> find_named(BusClient& bus, const ObjectRef& root,
                                    const std::string& name) {
  // all_under lists the whole tree before any name is compared, so the search costs one
  // GetChildren per element plus Name calls up to the match.
  for (const ObjectRef& element : all_under(bus, root)) {
    if (bus.name_of(element) == name) return element;
  }
  return std::nullopt;
}

std::vector<ObjectRef> all_under(BusClient& bus, const ObjectRef& root) {
  // Breadth-first: found serves as the queue and i walks it. The root comes first, so find_named
  // can match the root itself.
  std::vector<ObjectRef> found{root};
  // The walk stops once 10000 elements are known, though the children of one element can still
  // push the count past that.
  for (std::size_t i = 0; i < found.size() && found.size() < 10000; ++i) {
    // children_of(found[i]) is evaluated once, before the inner loop, so reallocating found while
    // pushing leaves the loop's own vector untouched.
    for (ObjectRef& child : bus.children_of(found[i])) {
      // Children at kNullPath are neither kept nor walked.
      if (child.path != kNullPath) found.push_back(std::move(child));
    }
  }
  return found;
}

}  // namespace tessivar::e2e
