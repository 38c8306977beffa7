#include "platform/atspi/bus_connection.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>

namespace tessivar::atspi {
namespace {

// No exception may cross libdbus's C frames: a callback that fails is told on standard error,
// and the bus goes on.
template <typename Call>
void guarded(Call&& call) noexcept {
  try {
    call();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tessivar: accessibility bus: %s\n", failure.what());
  } catch (...) {
    std::fprintf(stderr, "tessivar: accessibility bus: an unknown failure\n");
  }
}

}  // namespace

// A call's answer travels with the call inside libdbus, which frees it with the call.
struct BusConnection::Waiting {
  BusConnection* bus;
  Answer answer;
};

Millis monotonic_millis() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<Millis>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

std::unique_ptr<BusConnection> BusConnection::open(const std::string& address,
                                                   std::function<void(bool)> greeted,
                                                   std::string& error) {
  DBusError failure;
  dbus().dbus_error_init(&failure);
  // Private: libdbus's shared connections are the process's, and ours come and go with the
  // user's settings. Opening connects the socket; the authentication runs in our wait.
  DBusConnection* connection = dbus().dbus_connection_open_private(address.c_str(), &failure);
  if (connection == nullptr) {
    error = dbus().dbus_error_is_set(&failure) ? failure.message : "no connection";
    dbus().dbus_error_free(&failure);
    return nullptr;
  }
  std::unique_ptr<BusConnection> bus(new BusConnection(connection));
  if (!bus->greet(std::move(greeted))) {
    error = "the greeting could not be sent";
    return nullptr;
  }
  return bus;
}

BusConnection::BusConnection(DBusConnection* connection) : connection_(connection) {
  // The bus going away is the program's to survive, never a reason to end it.
  dbus().dbus_connection_set_exit_on_disconnect(connection_, FALSE);
  dbus().dbus_connection_set_watch_functions(connection_, add_watch, remove_watch, toggle_watch,
                                             this, nullptr);
  dbus().dbus_connection_set_timeout_functions(connection_, add_timeout, remove_timeout,
                                               toggle_timeout, this, nullptr);
  dbus().dbus_connection_add_filter(connection_, filter, this, nullptr);
}

BusConnection::~BusConnection() {
  // The calls still waiting are given up: their answers are never run, and are freed with them.
  for (DBusPendingCall* pending : pending_) {
    dbus().dbus_pending_call_cancel(pending);
    dbus().dbus_pending_call_unref(pending);
  }
  for (DBusPendingCall* pending : finished_) dbus().dbus_pending_call_unref(pending);
  dbus().dbus_connection_close(connection_);
  dbus().dbus_connection_set_watch_functions(connection_, nullptr, nullptr, nullptr, nullptr,
                                             nullptr);
  dbus().dbus_connection_set_timeout_functions(connection_, nullptr, nullptr, nullptr, nullptr,
                                               nullptr);
  dbus().dbus_connection_unref(connection_);
}

bool BusConnection::connected() const {
  return dbus().dbus_connection_get_is_connected(connection_) != FALSE;
}

bool BusConnection::greet(std::function<void(bool)> greeted) {
  // Hello is the first message a bus must see; until its answer names us, nothing else is sent.
  Message hello(dbus().dbus_message_new_method_call(
      "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello"));
  if (!hello) return false;
  return send_call(hello.get(), 5000, [this, greeted = std::move(greeted)](DBusMessage* reply) {
    std::optional<std::string> name;
    if (reply != nullptr &&
        dbus().dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN) {
      name = MessageReader(reply).text();
    }
    if (!name || !dbus().dbus_bus_set_unique_name(connection_, name->c_str())) {
      greeted(false);
      return;
    }
    unique_name_ = *name;
    greeted_ = true;
    auto held = std::move(waiting_for_greeting_);
    for (Held& h : held) {
      if (h.answer) {
        call(std::move(h.message), h.timeout_ms, std::move(h.answer));
      } else {
        send(std::move(h.message));
      }
    }
    greeted(true);
  });
}

bool BusConnection::send_call(DBusMessage* message, int timeout_ms, Answer answer) {
  DBusPendingCall* pending = nullptr;
  if (!dbus().dbus_connection_send_with_reply(connection_, message, &pending, timeout_ms) ||
      pending == nullptr) {
    return false;
  }
  auto* waiting = new Waiting{this, std::move(answer)};
  if (!dbus().dbus_pending_call_set_notify(pending, answered, waiting, forget)) {
    delete waiting;
    dbus().dbus_pending_call_cancel(pending);
    dbus().dbus_pending_call_unref(pending);
    return false;
  }
  pending_.push_back(pending);
  return true;
}

void BusConnection::call(Message message, int timeout_ms, Answer answer) {
  if (!message) return;
  if (!greeted_) {
    waiting_for_greeting_.push_back({std::move(message), timeout_ms, std::move(answer)});
    return;
  }
  // Not sent (no memory, or the connection is gone): the answer is that none came.
  if (!send_call(message.get(), timeout_ms, answer) && answer) answer(nullptr);
}

void BusConnection::send(Message message) {
  if (!message) return;
  if (!greeted_) {
    waiting_for_greeting_.push_back({std::move(message), 0, nullptr});
    return;
  }
  dbus().dbus_connection_send(connection_, message.get(), nullptr);
}

void BusConnection::add_descriptors(std::vector<pollfd>& fds) const {
  for (DBusWatch* watch : watches_) {
    if (!dbus().dbus_watch_get_enabled(watch)) continue;
    const unsigned flags = dbus().dbus_watch_get_flags(watch);
    short events = 0;
    if (flags & DBUS_WATCH_READABLE) events |= POLLIN;
    if (flags & DBUS_WATCH_WRITABLE) events |= POLLOUT;
    fds.push_back({dbus().dbus_watch_get_unix_fd(watch), events, 0});
  }
}

std::optional<Millis> BusConnection::deadline() const {
  std::optional<Millis> soonest;
  for (const auto& [timeout, due] : timeouts_) {
    if (!soonest || due < *soonest) soonest = due;
  }
  return soonest;
}

void BusConnection::process(std::span<const pollfd> fds, Millis now) {
  for (const pollfd& fd : fds) {
    if (fd.revents == 0) continue;
    unsigned flags = 0;
    if (fd.revents & POLLIN) flags |= DBUS_WATCH_READABLE;
    if (fd.revents & POLLOUT) flags |= DBUS_WATCH_WRITABLE;
    if (fd.revents & POLLHUP) flags |= DBUS_WATCH_HANGUP;
    if (fd.revents & POLLERR) flags |= DBUS_WATCH_ERROR;
    // Handling a watch may add or remove watches: the list is searched afresh for each.
    const auto it = std::find_if(watches_.begin(), watches_.end(), [&](DBusWatch* watch) {
      return dbus().dbus_watch_get_unix_fd(watch) == fd.fd && dbus().dbus_watch_get_enabled(watch);
    });
    if (it != watches_.end()) dbus().dbus_watch_handle(*it, flags);
  }
  std::vector<DBusTimeout*> due;
  for (const auto& [timeout, when] : timeouts_) {
    if (when <= now) due.push_back(timeout);
  }
  for (DBusTimeout* timeout : due) {
    const auto it = timeouts_.find(timeout);
    if (it == timeouts_.end()) continue;  // removed by an earlier one's handling
    // Due again one interval on, should libdbus keep it.
    it->second = now + dbus().dbus_timeout_get_interval(timeout);
    dbus().dbus_timeout_handle(timeout);
  }
  while (dbus().dbus_connection_get_dispatch_status(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
    dbus().dbus_connection_dispatch(connection_);
  }
  for (DBusPendingCall* pending : finished_) dbus().dbus_pending_call_unref(pending);
  finished_.clear();
}

void BusConnection::answered(DBusPendingCall* pending, void* data) {
  auto* waiting = static_cast<Waiting*>(data);
  BusConnection& bus = *waiting->bus;
  // Our reference is let go once dispatching is over, never inside libdbus's own call.
  std::erase(bus.pending_, pending);
  bus.finished_.push_back(pending);
  const Message reply(dbus().dbus_pending_call_steal_reply(pending));
  if (waiting->answer) guarded([&] { waiting->answer(reply.get()); });
}

void BusConnection::forget(void* data) { delete static_cast<Waiting*>(data); }

dbus_bool_t BusConnection::add_watch(DBusWatch* watch, void* self) {
  static_cast<BusConnection*>(self)->watches_.push_back(watch);
  return TRUE;
}

void BusConnection::remove_watch(DBusWatch* watch, void* self) {
  std::erase(static_cast<BusConnection*>(self)->watches_, watch);
}

dbus_bool_t BusConnection::add_timeout(DBusTimeout* timeout, void* self) {
  toggle_timeout(timeout, self);
  return TRUE;
}

void BusConnection::remove_timeout(DBusTimeout* timeout, void* self) {
  static_cast<BusConnection*>(self)->timeouts_.erase(timeout);
}

void BusConnection::toggle_timeout(DBusTimeout* timeout, void* self) {
  auto& timeouts = static_cast<BusConnection*>(self)->timeouts_;
  if (dbus().dbus_timeout_get_enabled(timeout)) {
    timeouts[timeout] = monotonic_millis() + dbus().dbus_timeout_get_interval(timeout);
  } else {
    timeouts.erase(timeout);
  }
}

DBusHandlerResult BusConnection::filter(DBusConnection*, DBusMessage* message, void* self) {
  auto* bus = static_cast<BusConnection*>(self);
  const int type = dbus().dbus_message_get_type(message);
  // Answers to our calls reach their pending calls, not this filter.
  if (type != DBUS_MESSAGE_TYPE_METHOD_CALL && type != DBUS_MESSAGE_TYPE_SIGNAL) {
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  }
  if (bus->incoming_) guarded([&] { bus->incoming_(message); });
  return DBUS_HANDLER_RESULT_HANDLED;
}

}  // namespace tessivar::atspi
