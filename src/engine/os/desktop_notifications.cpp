/*
 * Shows, cancels and closes desktop notifications over D-Bus from one worker thread, so that a
 * slow service does not hold up the caller. The public commands are queued under a mutex, and the
 * worker takes them in batches. A notification waits in _scheduled until it is due, then goes
 * through Notify, and the id that comes back is kept in _shown for a later CloseShown. The bus is
 * first opened when something has to be shown. Only Flush and the destructor wait for the worker,
 * and without a bus address there is no worker and the commands do nothing.
 */
#include "engine/os/desktop_notifications.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include <dbus/dbus.h>

#include "engine/os/desktop.h"

namespace ostrel {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kApplicationName = "Ostrel";
// The service decides how long a notification stays.
constexpr std::int32_t kServiceTimeout = -1;
constexpr unsigned char kNormalUrgency = 1;
// A call may hold the worker this long, and everything due or queued behind it waits too.
constexpr int kCallTimeoutMilliseconds = 2000;

using SteadyClock = std::chrono::steady_clock;

// Ties libdbus's error to a scope: it has to be initialised before use and freed afterwards. A
// copy would free the same strings twice.
struct Error : DBusError {
  Error() { dbus_error_init(this); }
  Error(const Error&) = delete;
  Error& operator=(const Error&) = delete;
  ~Error() { dbus_error_free(this); }
};

struct MessageRelease {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageRelease>;

// The service may read the body as markup, and then what the game says must not be.
std::string EscapeMarkup(const std::string& text) {
  // "a<b & c" becomes "a&lt;b &amp; c". Each character of the input is read once, so an ampersand
  // added here is not escaped again. The bytes of longer UTF-8 characters never equal these three
  // and pass unchanged.
  std::string escaped;
  for (const char character : text) {
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

// One private connection, made when first needed and again after it was lost.
class Bus {
 public:
  explicit Bus(std::string address) : _address(std::move(address)) {}
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;
  ~Bus() { Drop(); }

  // The reply, or none when there is no bus, no service, or no answer in time.
  Message Call(const Message& call) {
    // A message that could not be created is refused here, so callers may pass one on unchecked.
    if (!call || !Connect()) return nullptr;
    Error error;
    Message reply(dbus_connection_send_with_reply_and_block(_connection, call.get(),
                                                            kCallTimeoutMilliseconds, &error));
    // A lost connection is dropped so that the next Connect opens a new one. The call that failed
    // is not repeated.
    if (!dbus_connection_get_is_connected(_connection)) Drop();
    return reply;
  }

  // Whether the service reads a body as markup. Known once connected.
  bool IsBodyMarkup() const { return _isBodyMarkup; }

  // A failed attempt leaves _connection null, so the next call tries again from the start.
  bool Connect() {
    if (_connection) return true;
    Error error;
    _connection = dbus_connection_open_private(_address.c_str(), &error);
    if (!_connection) return false;
    // Otherwise libdbus would end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(_connection, false);
    // The bus accepts no other call from a connection that has not registered, so this precedes
    // the question about markup.
    if (!dbus_bus_register(_connection, &error)) {
      Drop();
      return false;
    }
    _isBodyMarkup = AsksForMarkup();
    return true;
  }

 private:
  bool AsksForMarkup() {
    // Sent directly and not through Call, which could drop the connection while Connect is still
    // setting it up.
    Message call(dbus_message_new_method_call(kService, kPath, kInterface, "GetCapabilities"));
    Error error;
    Message reply(dbus_connection_send_with_reply_and_block(_connection, call.get(),
                                                            kCallTimeoutMilliseconds, &error));
    char** capabilities = nullptr;
    int count = 0;
    if (!reply || !dbus_message_get_args(reply.get(), &error, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING,
                                         &capabilities, &count, DBUS_TYPE_INVALID)) {
      // Taken as the safer case: the body is escaped.
      return true;
    }
    const bool isMarkup = std::any_of(capabilities, capabilities + count, [](const char* name) {
      return std::string_view(name) == "body-markup";
    });
    dbus_free_string_array(capabilities);
    return isMarkup;
  }

  void Drop() {
    if (!_connection) return;
    // A private connection must be closed by its owner before the last reference is given up.
    dbus_connection_close(_connection);
    dbus_connection_unref(_connection);
    _connection = nullptr;
  }

  std::string _address;
  DBusConnection* _connection = nullptr;
  bool _isBodyMarkup = true;
};

void AppendString(DBusMessageIter& into, const std::string& text) {
  // libdbus wants the address of the pointer, and copies the string into the message.
  const char* value = text.c_str();
  dbus_message_iter_append_basic(&into, DBUS_TYPE_STRING, &value);
}

// The id that the service gave it, or none when it was not shown.
std::optional<std::uint32_t> Notify(Bus& bus, const DesktopNotifications::Notification& shown) {
  // Connecting comes first because only then is it known whether the body needs escaping.
  if (!bus.Connect()) return std::nullopt;
  // The bus takes nothing but UTF-8.
  const std::string body = bus.IsBodyMarkup() ? EscapeMarkup(shown.body) : shown.body;
  if (!dbus_validate_utf8(shown.title.c_str(), nullptr) ||
      !dbus_validate_utf8(body.c_str(), nullptr))
    return std::nullopt;

  Message call(dbus_message_new_method_call(kService, kPath, kInterface, "Notify"));
  if (!call) return std::nullopt;
  // The arguments must follow the order and types of the method's signature, susssasa{sv}i. None
  // can be left out, so even the empty list of actions is opened and closed.
  DBusMessageIter arguments;
  dbus_message_iter_init_append(call.get(), &arguments);
  AppendString(arguments, kApplicationName);
  const dbus_uint32_t replacesNone = 0;
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
  AppendString(arguments, "");
  AppendString(arguments, shown.title);
  AppendString(arguments, body);

  DBusMessageIter actions;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
  dbus_message_iter_close_container(&arguments, &actions);

  DBusMessageIter hints;
  DBusMessageIter hint;
  DBusMessageIter value;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
  // One entry, "urgency", whose value is a byte inside a variant. The containers are closed from
  // the innermost outwards, as libdbus requires.
  dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &hint);
  AppendString(hint, "urgency");
  dbus_message_iter_open_container(&hint, DBUS_TYPE_VARIANT, "y", &value);
  dbus_message_iter_append_basic(&value, DBUS_TYPE_BYTE, &kNormalUrgency);
  dbus_message_iter_close_container(&hint, &value);
  dbus_message_iter_close_container(&hints, &hint);
  dbus_message_iter_close_container(&arguments, &hints);

  const dbus_int32_t timeout = kServiceTimeout;
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &timeout);

  const Message reply = bus.Call(call);
  dbus_uint32_t id = 0;
  Error error;
  // A reply without an unsigned number, such as an error, counts as not shown.
  if (!reply ||
      !dbus_message_get_args(reply.get(), &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
    return std::nullopt;
  }
  return id;
}

// One the player has closed already is no longer known to the service, which says so; that
// changes nothing.
void Close(Bus& bus, std::uint32_t id) {
  Message call(dbus_message_new_method_call(kService, kPath, kInterface, "CloseNotification"));
  const dbus_uint32_t value = id;
  if (call) dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &value, DBUS_TYPE_INVALID);
  bus.Call(call);
}

}  // namespace

// Commands are done in the order in which they were given, and a notification is shown as soon as
// its time has come, before whatever command comes next.
class DesktopNotifications::Worker {
 public:
  struct Scheduled {
    SteadyClock::time_point due;
    Notification notification;
  };
  struct CancelScheduled {};
  struct CloseShown {};
  struct Barrier {
    std::shared_ptr<std::promise<void>> done;
  };
  using Command = std::variant<Scheduled, CancelScheduled, CloseShown, Barrier>;

  explicit Worker(std::string address) : _bus(std::move(address)) {
    dbus_threads_init_default();
    _thread = std::thread([this] { Run(); });
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  // What is still queued or scheduled is discarded, and notifications already shown stay. The join
  // may have to wait for a running batch. The bus is closed after it, when no thread uses it any
  // more.
  ~Worker() {
    {
      // Set under the lock, so that the worker cannot miss it between testing its condition and
      // falling asleep.
      const std::scoped_lock lock(_mutex);
      _isStopping = true;
    }
    _wake.notify_one();
    _thread.join();
  }

  void Give(Command command) {
    {
      const std::scoped_lock lock(_mutex);
      _commands.push_back(std::move(command));
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    std::unique_lock lock(_mutex);
    while (true) {
      // Worked out anew each round, since the last batch may have added or cleared notifications.
      const auto next = NextDue();
      const auto isWoken = [&] { return _isStopping || !_commands.empty(); };
      if (next) {
        // Also returns when the time has come without any command. The batch is then empty and the
        // ShowDue after the loop does the work.
        _wake.wait_until(lock, *next, isWoken);
      } else {
        _wake.wait(lock, isWoken);
      }
      if (_isStopping) return;
      // The whole queue is taken at once and the lock released, so that Give never waits for a
      // call to the bus. _isStopping is looked at only between batches.
      std::vector<Command> commands = std::exchange(_commands, {});
      lock.unlock();
      for (Command& command : commands) {
        // With a notification of no delay and then CancelScheduled in one batch, the first is due
        // before the second is reached, so it is shown and not cancelled.
        ShowDue();
        std::visit([this](auto& each) { Do(each); }, command);
      }
      ShowDue();
      lock.lock();
    }
  }

  std::optional<SteadyClock::time_point> NextDue() const {
    // The minimum of an empty range is undefined, so this test has to come first.
    if (_scheduled.empty()) return std::nullopt;
    return std::ranges::min(_scheduled, {}, &Scheduled::due).due;
  }

  void ShowDue() {
    while (true) {
      // The list is unsorted, and erasing invalidates the iterator, so the earliest is sought each
      // time. With items due at 3, 1 and 5 seconds and the clock at 4, those of 1 and 3 are shown
      // in that order.
      const auto due = std::ranges::min_element(_scheduled, {}, &Scheduled::due);
      if (due == _scheduled.end() || due->due > SteadyClock::now()) return;
      const Notification notification = std::move(due->notification);
      // Removed before it is sent, so one that the service does not take is not tried again.
      _scheduled.erase(due);
      if (const auto id = Notify(_bus, notification)) _shown.push_back(*id);
    }
  }

  void Do(Scheduled& scheduled) { _scheduled.push_back(std::move(scheduled)); }
  void Do(CancelScheduled&) { _scheduled.clear(); }
  void Do(CloseShown&) {
    // The list is emptied as it is read, so each id is closed once.
    for (const std::uint32_t id : std::exchange(_shown, {})) Close(_bus, id);
  }
  void Do(Barrier& barrier) { barrier.done->set_value(); }

  // Only the thread touches these.
  Bus _bus;
  std::vector<Scheduled> _scheduled;
  std::vector<std::uint32_t> _shown;

  // Guards _commands and _isStopping, which the worker shares with the callers.
  std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<Command> _commands;
  bool _isStopping = false;
  std::thread _thread;
};

std::optional<std::string> DesktopNotifications::SessionBusAddress() {
  if (!Desktop::IsPresent()) return std::nullopt;
  // A variable that is set but empty counts as unset.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
    return address;
  }
  // Where a session started by the system keeps its bus when it names none.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    std::error_code error;
    if (std::filesystem::is_socket(socket, error)) return "unix:path=" + socket.string();
  }
  return std::nullopt;
}

DesktopNotifications::DesktopNotifications(std::optional<std::string> busAddress)
    : _worker(busAddress ? std::make_unique<Worker>(std::move(*busAddress)) : nullptr) {}

// Defined here because destroying the pointer needs the whole Worker type.
DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::Schedule(Notification notification) {
  if (!_worker) return;
  // Counted from the call, so time spent in the queue does not delay it further. A negative delay
  // counts as none: -500 ms is due at once.
  const auto due = SteadyClock::now() + std::max(notification.delay, std::chrono::milliseconds());
  _worker->Give(Worker::Scheduled{due, std::move(notification)});
}

void DesktopNotifications::CancelScheduled() {
  if (_worker) _worker->Give(Worker::CancelScheduled{});
}

void DesktopNotifications::CloseShown() {
  if (_worker) _worker->Give(Worker::CloseShown{});
}

// Waits until everything given before has been done. What has come due by then is shown first, but
// a notification set for later is not waited for.
void DesktopNotifications::Flush() {
  if (!_worker) return;
  auto done = std::make_shared<std::promise<void>>();
  // Taken before the promise is moved into the command.
  std::future<void> isDone = done->get_future();
  _worker->Give(Worker::Barrier{std::move(done)});
  isDone.wait();
}

}  // namespace ostrel
