/*
 * Plays the video network and the offer wall through AdvertisementScreen and records what they are
 * asked to do. Each Show coroutine opens a screen, waits for it and then emits the events that
 * subscribers act on. A video ends with closed, after rewarded if it was earned, or with
 * showFailed; the wall announces its content on request and emits dismissed after showing it.
 */
#include "shell/services/local_advertising.h"

#include "engine/core/timer.h"
#include "shell/services/advertisement_screen.h"
#include "shell/services/outside_services.h"

namespace ostrel {
namespace {

class LocalVideoNetwork : public VideoNetwork, public Object {
  void ValidateIntegration() override {}
  void Init(const std::string&) override {
    Outside().Record("video network started");
    _isStarted = true;
  }
  bool IsVideoAvailable() const override { return _isStarted && !_screen; }
  void ShowVideo() override { Show(); }
  void OnApplicationPause(bool isPaused) override {
    if (_screen) _screen->PauseVideo(isPaused);
  }

  Task<> Show() {
    Outside().Record("video shown");
    try {
      _screen = co_await AdvertisementScreen::Open();
      // Emitted before closed, because the receiver decides about the reward when the video
      // closes. A false result goes straight on to closed.
      if (co_await _screen->PlayVideo()) rewarded.Emit();
    } catch (const std::exception& error) {
      Outside().Record(std::string("video failed: ") + error.what());
      showFailed.Emit();
      // Leaving here keeps closed from following showFailed, so one showing is not settled twice.
      co_return;
    }
    closed.Emit();
  }

  bool _isStarted = false;
  Ref<AdvertisementScreen> _screen;
};

class LocalOfferwall : public Offerwall, public Object {
  void CreatePlacement(const std::string& name) override {
    Outside().Record("offer wall placement: " + name);
  }
  void SetUserId(const std::string& userId) override {
    Outside().Record("offer wall user: " + userId);
  }
  void RequestContent() override {
    Timer::After(this, 0, [this] {
      // Set before the events, since a receiver of contentReady may ask IsContentReady at once and
      // open the wall.
      _isReady = true;
      requestSucceeded.Emit();
      contentReady.Emit();
    });
  }
  bool IsContentReady() const override { return _isReady; }
  void ShowContent() override { Show(); }
  void CompleteAction(int actionId) override {
    Outside().Record("offer completed: " + std::to_string(actionId));
  }

  Task<> Show() {
    // One showing uses the content up, and it counts as gone before the screen opens; the next
    // showing needs a new RequestContent.
    _isReady = false;
    const auto screen = co_await AdvertisementScreen::Open();
    co_await screen->ShowOffers();
    dismissed.Emit();
  }

  bool _isReady = false;
};

}  // namespace

std::shared_ptr<VideoNetwork> MakeLocalVideoNetwork() {
  return std::make_shared<LocalVideoNetwork>();
}

std::shared_ptr<Offerwall> MakeLocalOfferwall() {
  return std::make_shared<LocalOfferwall>();
}

}  // namespace ostrel
