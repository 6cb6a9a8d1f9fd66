/*
 * Implements the outside services locally: calls become lines of text in a journal, written
 * through the Record template and Outside(). The constructor wires one object per service, and
 * LocalHost also remembers the permissions it was asked for.
 */
#include "account/outside/outside_services.h"

#include <set>

#include <fmt/format.h>

#include "account/outside/local_advertising.h"
#include "engine/core/wait.h"

namespace ostrel {
namespace {

// The most lines Record keeps before it drops the oldest.
constexpr std::size_t kJournalLength = 500;

template <class... Args>
void Record(fmt::format_string<Args...> format, Args&&... args) {
  Outside().Record(fmt::format(format, std::forward<Args>(args)...));
}

class LocalCloud : public CloudService, public Object {
  Task<bool> CheckAndFixDependencies() override {
    // The wait makes the answer arrive a frame later, so callers go through a real suspension even
    // though the answer is fixed.
    co_await NextFrame();
    co_return true;
  }
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    std::string line = "analytics: " + name;
    // A parameter day=3 on the event login gives "analytics: login day=3".
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    Outside().Record(std::move(line));
  }
  void SetCrashUserId(const std::string& userId) override { Record("crash user: {}", userId); }
  void ReportNonFatal(const std::string& message) override { Record("crash report: {}", message); }
};

class LocalTracker : public AttributionTracker {
  void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) override {
    // An event without revenue is written as its token alone.
    if (!revenue) return Record("attribution: {}", token);
    Record("attribution: {} {} {} {}", token, revenue->amount, revenue->isoCurrencyCode,
           revenue->transactionId);
  }
};

class LocalNotificationCenter : public NotificationCenter {
  void RegisterChannel(const Channel& channel) override {
    Record("notification channel: {}", channel.id);
  }
  void Send(const Notification& notification) override {
    // Rounded to the nearest second, so 89.6 s is written as 90; a fire time already past gives a
    // negative number.
    const auto wait =
        std::chrono::round<std::chrono::seconds>(notification.fireTime - Time::UtcNow());
    Record("notification in {} s: {}: {}", wait.count(), notification.title, notification.text);
  }
  void CancelScheduled() override { Record("notifications: scheduled ones cancelled"); }
  void CancelDisplayed() override { Record("notifications: displayed ones cancelled"); }
};

// Grants whatever is asked for.
class LocalHost : public HostApplication {
  void SetSpeakerphoneOn(bool isOn) override { Record("speakerphone: {}", isOn); }
  void OpenAppSettings() override { Record("application settings opened"); }
  int VersionCode() const override { return 1; }
  bool IsGranted(const std::string& permission) const override {
    return _granted.contains(permission);
  }
  void RequestPermission(const std::string& permission) override {
    Record("permission asked: {}", permission);
    // The grant shows only in a later IsGranted; nothing is called back here.
    _granted.insert(permission);
  }

  std::set<std::string> _granted;
};

}  // namespace

OutsideServices::OutsideServices()
    : cloud(std::make_shared<LocalCloud>()),
      attribution(std::make_shared<LocalTracker>()),
      notifications(std::make_shared<LocalNotificationCenter>()),
      video(MakeLocalVideoNetwork()),
      offerwall(MakeLocalOfferwall()),
      host(std::make_shared<LocalHost>()) {}

void OutsideServices::Record(std::string line) {
  if (journal.size() == kJournalLength) journal.erase(journal.begin());
  journal.push_back(std::move(line));
}

}  // namespace ostrel
