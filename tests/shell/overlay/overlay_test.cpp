/*
 * Checks the layers that lie over a page: the loading indicator, toasts, tooltips and their order
 * against popups. The indicator is driven by connection events, the toasts by stepped time and
 * taps, and the tooltips by plain geometry. State carries over from one step to the next inside a
 * test, so the order of the checks is part of what they prove.
 */
#include "engine/ui/canvas.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/connection_error_popup.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/popup_test.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

using Overlay = PopupTest;
using Indicator = AppliIndicatorManager;

TEST_F(Overlay, TheIndicatorStaysUntilItsLastHolderHasLetGo) {
  using enum VynServiceConnectingDelegate::DownloadStatus;
  // Holders from earlier calls are still counted, so each call continues where the last one
  // stopped.
  const auto isShownAfter = [&](std::initializer_list<decltype(DOWNLOAD_START)> events) {
    for (const auto status : events) VynServiceConnectingDelegate::Invoke(status);
    Settle();
    return Indicator::IsShow();
  };
  EXPECT_FALSE(isShownAfter({API_REQUEST_END}));
  // The lone end before this takes nothing away from later starts. Here a request ends while a
  // download still runs, so the indicator stays.
  EXPECT_TRUE(isShownAfter({API_REQUEST_SEND, DOWNLOAD_START, API_REQUEST_END}));
  EXPECT_TRUE(isShownAfter({DOWNLOAD_END, API_REQUEST_SEND}));
  // A request and a download are both open at this point, and one error lets go of both.
  EXPECT_FALSE(isShownAfter({DOWNLOAD_START, API_REQUEST_ERROR}));

  AppliInitialStatusManager::instance().isDownloadingView = true;
  EXPECT_FALSE(isShownAfter({DOWNLOAD_START}));
  AppliInitialStatusManager::instance().isDownloadingView = false;
  // Had the download started during the downloading view left a holder behind, the indicator would
  // still show here.
  EXPECT_FALSE(isShownAfter({API_REQUEST_SEND, API_REQUEST_END}));
}

TEST_F(Overlay, AToastLeavesByItselfOrAtATap) {
  const auto layer = AppliTooltipManager::instance;
  // Shared with the callback, so the counter lives as long as a toast that may still call it.
  const auto closings = std::make_shared<int>();
  const auto show = [&](bool autoClose) {
    Await(layer->ShowPopTooltip("通知", autoClose, AppliEnum::FontColorType::black,
                                [closings] { ++*closings; }));
  };
  show(true);
  // Still up after 1.4 seconds and gone after 1.6.
  StepSeconds(1.4);
  EXPECT_TRUE(layer->HasToolTip());
  StepSeconds(0.2);
  EXPECT_FALSE(layer->HasToolTip());

  show(false);
  StepSeconds(0.3);
  Tap({10, 10});
  StepSeconds(3);
  EXPECT_TRUE(layer->HasToolTip()) << "the tap came too early";
  // The second tap meets a toast that is already closing. Two closings in all, one for each toast,
  // show that it did not count again.
  Tap({10, 10});
  Tap({10, 10});
  StepSeconds(0.6);
  EXPECT_FALSE(layer->HasToolTip());
  EXPECT_EQ(*closings, 2);
}

// A popup that opens is what the player reads next: the toasts that were up leave at once, but one
// that came with the popup itself, and one that waits for a tap, stay.
TEST_F(Overlay, APopupSendsAwayTheToastsOfWhatCameBefore) {
  const auto layer = AppliTooltipManager::instance;
  Await(layer->ShowPopTooltip("前の通知"));
  Await(layer->ShowPopTooltip("閉じるまでの通知", false));
  // This gap is what makes the first two toasts older than the popup. Only 0.6 seconds pass in
  // all, too few for a toast to leave by itself.
  StepSeconds(0.3);
  Await(layer->ShowPopTooltip("いっしょの通知"));
  AppliUiPopupManager::ShowSimpleMessagePopup("題", "本文");
  StepSeconds(0.3);
  EXPECT_TRUE(drive::IsTextGone("前の通知"));
  EXPECT_TRUE(drive::IsTextVisible("閉じるまでの通知"));
  EXPECT_TRUE(drive::IsTextVisible("いっしょの通知"));
  EXPECT_TRUE(drive::IsTextVisible("本文"));
}

TEST_F(Overlay, ATooltipLiesBesideItsIconAndOnTheScreen) {
  const Ref<Node> tooltip = Node::Create("tooltip", canvas);
  const auto centreFor = [&](Vec2 icon, Vec2 size) {
    tooltip->SetSizeDelta(size);
    AppliTooltipManager::instance->SetPosition(*tooltip, icon, {40, 40});
    return ScreenRect(*tooltip).Center();
  };
  // Right and below: 100 + 20 + 100 = 220 and 100 + 20 + 50 = 170, from half the icon plus half
  // the tooltip. Near the far corner the same distances are subtracted.
  EXPECT_EQ(centreFor({100, 100}, {200, 100}), Vec2(220, 170));
  EXPECT_EQ(centreFor({1200, 700}, {200, 100}), Vec2(1080, 630));
  // Beside the icon it would span 650 to 1290 or -30 to 610. Neither fits, so it is placed at 640
  // and spans 320 to 960.
  EXPECT_EQ(centreFor({630, 100}, {640, 100}), Vec2(640, 170));
}

using OverlayInTheGame = GameTest;

TEST_F(OverlayInTheGame, AnErrorPopupCanBeAnsweredOverTheIndicator) {
  AppliUiPopupManager::ShowErrorRetryPopup(ConnectionErrorType::RESOURCE, false);
  Play("wait open connectionerrorpopup");
  // As when another load begins, and waits behind the transfer that has failed.
  Indicator::Show(false);
  Play("tap リトライ\nwait closed connectionerrorpopup");
}

}  // namespace
}  // namespace ostrel
