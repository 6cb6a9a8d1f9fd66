/*
 * Tests AppliAdManager with an offerwall that the test moves by hand, and with the rewarded video
 * of a running game. ShowOfferwall puts up an indicator, asks for content unless a request is
 * under way, and shows the wall once content is ready; the tests play the network's part by
 * emitting the wall's signals. The video is worked through its on-screen controls, and its two
 * callbacks add to one string, which keeps their order.
 */
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/appli_ad_manager.h"
#include "shell/services/outside_services.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/popup_test.h"

namespace ostrel {
namespace {

using testing::Contains;

// It answers only when the test makes it.
struct SlowOfferwall : Offerwall {
  void CreatePlacement(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void RequestContent() override { ++requests; }
  bool IsContentReady() const override { return isReady; }
  void ShowContent() override { ++showings; }
  void CompleteAction(int) override {}

  bool isReady = false;
  int requests = 0;
  int showings = 0;
};

class OfferWall : public PopupTest {
 protected:
  // The wall is put in place before the manager is added and initialized, so that the manager
  // finds this one from the start.
  AppliAdManager& StartWith(std::shared_ptr<SlowOfferwall> wall) {
    Outside().offerwall = std::move(wall);
    AddManager("appliadmanager");
    AppliAdManager::instance->Initialize();
    return *AppliAdManager::instance;
  }
};

TEST_F(OfferWall, AFailedRequestIsToldAndALaterOneShowsTheWallOnce) {
  const auto wall = std::make_shared<SlowOfferwall>();
  AppliAdManager& ads = StartWith(wall);

  ads.ShowOfferwall();
  EXPECT_TRUE(AppliIndicatorManager::IsShow());
  wall->requestFailed.Emit();
  StepSeconds(1);
  EXPECT_FALSE(AppliIndicatorManager::IsShow());
  EXPECT_THAT(TextsOf(AppliUiPopupManager::controller()->popupList.Items().at(0)),
              Contains("現在オファーウォール広告は使用できません"));

  // Two calls make one request and one showing: with the failed request before them that is 2
  // requests, not 3.
  ads.ShowOfferwall();
  ads.ShowOfferwall();
  // Set before the signals go out, so that IsContentReady already agrees with them when the
  // manager hears of it.
  wall->isReady = true;
  wall->requestSucceeded.Emit();
  wall->contentReady.Emit();
  Settle();
  EXPECT_EQ(wall->requests, 2);
  EXPECT_EQ(wall->showings, 1);
  EXPECT_FALSE(AppliIndicatorManager::IsShow());
}

// Content asked for at the start is on its way when the player opens the wall: she waits under the
// indicator, and its end takes away no indicator but its own.
TEST_F(OfferWall, WaitingForContentAlreadyAskedForHoldsOneIndicatorOfItsOwn) {
  const auto wall = std::make_shared<SlowOfferwall>();
  AppliAdManager& ads = StartWith(wall);
  ads.OfferwallRequestContent();
  AppliIndicatorManager::Show(false);

  ads.ShowOfferwall();
  ads.ShowOfferwall();
  wall->isReady = true;
  wall->requestSucceeded.Emit();
  wall->contentReady.Emit();
  StepSeconds(1);
  // The request made at the start serves both calls, so the count stays at 1.
  EXPECT_EQ(wall->requests, 1);
  EXPECT_EQ(wall->showings, 1);
  EXPECT_TRUE(AppliIndicatorManager::IsShow()) << "the other holder's";
  AppliIndicatorManager::Hide(false);
  StepSeconds(1);
  EXPECT_FALSE(AppliIndicatorManager::IsShow());
}

using RewardedVideo = GameTest;

TEST_F(RewardedVideo, PaysOnlyWhenItIsSeenThrough) {
  const auto outcome = std::make_shared<std::string>();
  const auto show = [outcome] {
    AppliAdManager::instance->ShowMovieReward([outcome] { *outcome += "rewarded "; },
                                              [outcome] { *outcome += "failed "; });
  };
  Play("server fail /Android/ status 500");
  show();
  // The retry gets the video, which is then closed by hand before its end, so the first showing
  // counts as failed.
  Play("tap リトライ\ntap OnClickClose\nwait frames 2");
  show();
  // Nothing is tapped this time; the video runs to its end by itself and is paid for.
  Play("wait control OnClickClose\nwait control OnClickMenu\nwait frames 2");
  EXPECT_EQ(*outcome, "failed rewarded ");
}

}  // namespace
}  // namespace ostrel
