// The desktop's notification service, as far as the game uses it, on a bus of a test's own. It
// remembers what it was asked.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct DBusConnection;
struct DBusMessage;

namespace ostrel {

class FakeNotificationService {
 public:
  struct Shown {
    std::uint32_t id = 0;
    std::string application;
    std::string title;
    std::string body;
  };
  struct Options {
    // Whether it says that it reads the body as markup.
    bool isBodyMarkup = true;
  };

  FakeNotificationService(const std::string& busAddress, Options options);
  explicit FakeNotificationService(const std::string& busAddress)
      : FakeNotificationService(busAddress, Options()) {}
  FakeNotificationService(const FakeNotificationService&) = delete;
  FakeNotificationService& operator=(const FakeNotificationService&) = delete;
  ~FakeNotificationService();

  // Those on the screen, in the order in which they came.
  std::vector<Shown> Open() const;
  // Every one that came, closed or not.
  std::vector<Shown> AllShown() const;
  // The ids that the game closed, including any that were not open.
  std::vector<std::uint32_t> Closed() const;
  // As the player does; the game is not told.
  void Dismiss(std::uint32_t id);

  // Waits until `isDone` holds, at most `patience`, and says whether it did.
  bool WaitUntil(const std::function<bool(const FakeNotificationService&)>& isDone,
                 std::chrono::milliseconds patience = std::chrono::seconds(10)) const;

 private:
  void Answer(DBusMessage* call);
  void Run();

  Options _options;
  DBusConnection* _connection = nullptr;
  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::vector<Shown> _shown;
  std::vector<std::uint32_t> _open;
  std::vector<std::uint32_t> _closed;
  bool _isStopping = false;
  std::thread _thread;
};

}  // namespace ostrel
