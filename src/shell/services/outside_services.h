// The services beyond the game and its server, each behind the little that the client asks of it.
// Here they are all local stand-ins: they write a journal, and nothing leaves the machine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace ostrel {

class FileAppender;

class CloudService {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  virtual ~CloudService() = default;
  // Whether the service is usable on this device.
  virtual Task<bool> CheckAndFixDependencies() = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void SetCrashUserId(const std::string& userId) = 0;
  virtual void ReportNonFatal(const std::string& message) = 0;
};

class AttributionTracker {
 public:
  struct Revenue {
    double amount = 0;
    std::string isoCurrencyCode;
    std::string transactionId;
  };

  virtual ~AttributionTracker() = default;
  virtual void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) = 0;
};

class NotificationCenter {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
  };
  struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int number = 0;
    Time::WallTime fireTime;
  };

  virtual ~NotificationCenter() = default;
  virtual void RegisterChannel(const Channel& channel) = 0;
  virtual void Send(const Notification& notification) = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelDisplayed() = 0;
};

class VideoNetwork {
 public:
  virtual ~VideoNetwork() = default;
  virtual void ValidateIntegration() = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual bool IsVideoAvailable() const = 0;
  // Ends with `closed`, after `rewarded` if the video was seen through, or with `showFailed`.
  virtual void ShowVideo() = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;

  Signal<> rewarded;
  Signal<> closed;
  Signal<> showFailed;
};

class Offerwall {
 public:
  virtual ~Offerwall() = default;
  virtual void CreatePlacement(const std::string& name) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Ends with `requestSucceeded` and `contentReady`, or with `requestFailed`.
  virtual void RequestContent() = 0;
  virtual bool IsContentReady() const = 0;
  virtual void ShowContent() = 0;
  // Answers one of `actionRequested`: an offer asking for a purchase or a reward.
  virtual void CompleteAction(int actionId) = 0;

  Signal<> requestSucceeded;
  Signal<> requestFailed;
  Signal<> contentReady;
  Signal<> dismissed;
  Signal<int> actionRequested;
};

// The application around the game, on a phone.
class HostApplication {
 public:
  virtual ~HostApplication() = default;
  virtual void SetSpeakerphoneOn(bool isOn) = 0;
  virtual void OpenAppSettings() = 0;
  virtual int VersionCode() const = 0;
  virtual bool IsGranted(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
};

// A test replaces a service before the managers start.
struct OutsideServices : System {
  // The file in the data folder that keeps what the stand-ins were told, across runs.
  static constexpr const char* kJournalFile = "outside.log";

  OutsideServices();
  ~OutsideServices() override;

  std::shared_ptr<CloudService> cloud;
  std::shared_ptr<AttributionTracker> attribution;
  std::shared_ptr<NotificationCenter> notifications;
  std::shared_ptr<VideoNetwork> video;
  std::shared_ptr<Offerwall> offerwall;
  std::shared_ptr<HostApplication> host;

  // Adds a line to the journal, which keeps the latest of what the stand-ins were given, and to
  // the journal's file.
  void Record(std::string line);
  std::vector<std::string> journal;

 private:
  void WriteDown(const std::string& line);

  std::unique_ptr<FileAppender> _journalFile;
  bool _isJournalFileTried = false;
};

inline OutsideServices& Outside() {
  return GetSystem<OutsideServices>();
}

}  // namespace ostrel
