// One private connection to a message bus, driven by the program's own wait: it gives the file
// descriptors to watch and the deadline of its own timeouts, and handles what they bring. Nothing
// here ever blocks: the bus's greeting and every call are answered later, through callbacks, so a
// bus that hangs never holds up the windows.
#pragma once

#include <poll.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/atspi/dbus_message.h"

namespace tessivar::atspi {

using Millis = std::int64_t;

class BusConnection {
 public:
  // A method call's answer: the reply or an error message; null when none came (the connection
  // went, or the call timed out on our side).
  using Answer = std::function<void(DBusMessage* reply)>;
  // Every message the bus brings that is not an answer: method calls to our objects, signals.
  using Incoming = std::function<void(DBusMessage* message)>;

  // Connects to the bus at `address` and greets it; `greeted` runs with true once the bus has
  // given the connection its unique name, or with false if it never does. Null, with `error`
  // set, when the address cannot be reached.
  static std::unique_ptr<BusConnection> open(const std::string& address,
                                             std::function<void(bool)> greeted,
                                             std::string& error);
  ~BusConnection();
  BusConnection(const BusConnection&) = delete;
  BusConnection& operator=(const BusConnection&) = delete;

  void on_incoming(Incoming incoming) { incoming_ = std::move(incoming); }

  // Sends a method call; `answer` runs when the reply, an error or the timeout comes. Calls made
  // before the greeting is answered wait for it.
  void call(Message message, int timeout_ms, Answer answer);
  // Sends a message that expects no reply (a signal, a reply, a call flagged so).
  void send(Message message);

  bool greeted() const { return greeted_; }
  bool connected() const;
  const std::string& unique_name() const { return unique_name_; }

  // The program's wait: what to watch, until when, and what came.
  void add_descriptors(std::vector<pollfd>& fds) const;
  std::optional<Millis> deadline() const;
  // Handles what the watched descriptors reported and the timeouts due by `now`, then delivers
  // every message that arrived. Callbacks may run.
  void process(std::span<const pollfd> fds, Millis now);

 private:
  struct Waiting;
  struct Held {
    Message message;
    int timeout_ms;
    Answer answer;  // none: a message that expects no reply
  };

  explicit BusConnection(DBusConnection* connection);
  bool greet(std::function<void(bool)> greeted);
  // Sends a call now; false when it could not be sent.
  bool send_call(DBusMessage* message, int timeout_ms, Answer answer);

  static void answered(DBusPendingCall* pending, void* waiting);
  static void forget(void* waiting);
  static dbus_bool_t add_watch(DBusWatch* watch, void* self);
  static void remove_watch(DBusWatch* watch, void* self);
  static void toggle_watch(DBusWatch*, void*) {}
  static dbus_bool_t add_timeout(DBusTimeout* timeout, void* self);
  static void remove_timeout(DBusTimeout* timeout, void* self);
  static void toggle_timeout(DBusTimeout* timeout, void* self);
  static DBusHandlerResult filter(DBusConnection*, DBusMessage* message, void* self);

  DBusConnection* connection_;
  std::vector<DBusWatch*> watches_;
  std::map<DBusTimeout*, Millis> timeouts_;  // each enabled one, with when it falls due
  Incoming incoming_;
  bool greeted_ = false;
  std::string unique_name_;
  std::vector<Held> waiting_for_greeting_;
  std::vector<DBusPendingCall*> pending_;   // our reference to each call still unanswered
  std::vector<DBusPendingCall*> finished_;  // answered, let go once dispatching is over
};

// The monotonic clock the connection's timeouts run by.
Millis monotonic_millis();

}  // namespace tessivar::atspi
