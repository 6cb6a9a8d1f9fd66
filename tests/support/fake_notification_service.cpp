/*
 * Answers notification calls over D-Bus on a thread of its own and records them for the test. The
 * constructor connects and claims the name before it starts the thread; Run then hands each
 * message to Answer, which records the call and replies. `_mutex` guards the three lists and the
 * stop flag, which both threads touch. The getters return copies, and WaitUntil lets a test wait
 * for calls that arrive on the other thread.
 */
#include "tests/support/fake_notification_service.h"

#include <algorithm>
#include <stdexcept>

#include <dbus/dbus.h>

namespace ostrel {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// Bounds one blocking read in Run, and with it the time that the destructor waits for an idle
// thread.
constexpr int kPollMilliseconds = 20;

// Takes one argument and moves past it. One that is not a string gives an empty text but is still
// passed over, so those after it keep their places.
std::string NextString(DBusMessageIter& arguments) {
  const char* value = "";
  if (dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_STRING) {
    dbus_message_iter_get_basic(&arguments, &value);
  }
  dbus_message_iter_next(&arguments);
  return value;
}

}  // namespace

FakeNotificationService::FakeNotificationService(const std::string& busAddress, Options options)
    : _options(options) {
  dbus_threads_init_default();
  DBusError error;
  dbus_error_init(&error);
  // A private connection is not shared with other users of the address in this process, so this
  // class may close it; libdbus forbids that for shared ones.
  _connection = dbus_connection_open_private(busAddress.c_str(), &error);
  // Each step runs only if the one before it succeeded. Without queueing, a name that is already
  // taken fails at once instead of waiting for its owner to leave.
  const bool isOwner = _connection && dbus_bus_register(_connection, &error) &&
                       dbus_bus_request_name(_connection, kName, DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                             &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
  // Copied before the error is freed. It stays empty when the name is merely taken, as libdbus
  // reports that by the return value.
  const std::string reason = error.message ? error.message : "";
  dbus_error_free(&error);
  if (!isOwner) {
    // The destructor does not run when a constructor throws, so the connection is released here.
    if (_connection) {
      dbus_connection_close(_connection);
      dbus_connection_unref(_connection);
    }
    throw std::runtime_error("the fake notification service cannot start: " + reason);
  }
  _thread = std::thread([this] { Run(); });
}

FakeNotificationService::~FakeNotificationService() {
  {
    const std::scoped_lock lock(_mutex);
    _isStopping = true;
  }
  // Run uses the connection until it returns, so the thread is joined before the connection is
  // closed.
  _thread.join();
  dbus_connection_close(_connection);
  dbus_connection_unref(_connection);
}

void FakeNotificationService::Run() {
  // Gives false once the connection is lost, which also ends the thread.
  while (dbus_connection_read_write(_connection, kPollMilliseconds)) {
    while (DBusMessage* call = dbus_connection_pop_message(_connection)) {
      Answer(call);
      dbus_message_unref(call);
    }
    // The flag is read after the queue is emptied, so calls already received are still answered.
    const std::scoped_lock lock(_mutex);
    if (_isStopping) return;
  }
}

void FakeNotificationService::Answer(DBusMessage* call) {
  // The bus also sends signals, such as the one for the acquired name; they expect no reply.
  if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
  DBusMessage* reply = nullptr;
  DBusMessageIter arguments;
  dbus_message_iter_init(call, &arguments);

  if (dbus_message_is_method_call(call, kInterface, "Notify")) {
    Shown shown;
    shown.application = NextString(arguments);
    // The id is ignored: a call that asks to replace a notification adds a new one all the same.
    dbus_message_iter_next(&arguments);  // the one it replaces
    NextString(arguments);               // the icon
    shown.title = NextString(arguments);
    shown.body = NextString(arguments);
    {
      const std::scoped_lock lock(_mutex);
      // Nothing is removed from `_shown`, so ids run 1, 2, 3 without repeats, and 0 is never given
      // out.
      shown.id = static_cast<std::uint32_t>(_shown.size() + 1);
      _shown.push_back(shown);
      _open.push_back(shown.id);
    }
    reply = dbus_message_new_method_return(call);
    const dbus_uint32_t id = shown.id;
    dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
  } else if (dbus_message_is_method_call(call, kInterface, "CloseNotification")) {
    // An argument of another type leaves 0, which is recorded as closed and answered with an
    // error, since no notification has that id.
    dbus_uint32_t id = 0;
    if (dbus_message_iter_get_arg_type(&arguments) == DBUS_TYPE_UINT32) {
      dbus_message_iter_get_basic(&arguments, &id);
    }
    bool wasOpen = false;
    {
      const std::scoped_lock lock(_mutex);
      _closed.push_back(id);
      wasOpen = std::erase(_open, id) > 0;
    }
    // As the service does for one that no longer exists.
    reply = wasOpen ? dbus_message_new_method_return(call)
                    : dbus_message_new_error(call, DBUS_ERROR_FAILED, "");
  } else if (dbus_message_is_method_call(call, kInterface, "GetCapabilities")) {
    std::vector<const char*> capabilities = {"body"};
    if (_options.isBodyMarkup) capabilities.push_back("body-markup");
    // libdbus takes the address of a pointer to the first element, hence this variable.
    const char** list = capabilities.data();
    reply = dbus_message_new_method_return(call);
    dbus_message_append_args(reply, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING, &list,
                             static_cast<int>(capabilities.size()), DBUS_TYPE_INVALID);
  } else {
    reply = dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_METHOD, "");
  }
  // The connection keeps its own reference to a queued reply, so ours can be dropped straight
  // away.
  dbus_connection_send(_connection, reply, nullptr);
  dbus_message_unref(reply);
  _changed.notify_all();
}

std::vector<FakeNotificationService::Shown> FakeNotificationService::Open() const {
  const std::scoped_lock lock(_mutex);
  std::vector<Shown> open;
  // Walks `_shown` rather than `_open`, as only it holds the texts.
  for (const Shown& shown : _shown) {
    if (std::ranges::find(_open, shown.id) != _open.end()) open.push_back(shown);
  }
  return open;
}

std::vector<FakeNotificationService::Shown> FakeNotificationService::AllShown() const {
  const std::scoped_lock lock(_mutex);
  return _shown;
}

std::vector<std::uint32_t> FakeNotificationService::Closed() const {
  const std::scoped_lock lock(_mutex);
  return _closed;
}

void FakeNotificationService::Dismiss(std::uint32_t id) {
  const std::scoped_lock lock(_mutex);
  // `_closed` is left alone, so that it lists only what came through CloseNotification. An unknown
  // id changes nothing.
  std::erase(_open, id);
}

bool FakeNotificationService::WaitUntil(
    const std::function<bool(const FakeNotificationService&)>& isDone,
    std::chrono::milliseconds patience) const {
  constexpr std::chrono::milliseconds kLook(50);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Called without the lock, because the getters that `isDone` uses take `_mutex` themselves and
  // it is not recursive. A change between this look and the wait can go unnoticed, so the wait
  // ends after 50 ms at the latest to look again.
  while (!isDone(*this)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, kLook);
  }
  return true;
}

}  // namespace ostrel
