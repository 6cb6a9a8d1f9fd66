/*
 * Closes a simple error popup once after the tutorial and once with its completion time cleared:
 * the first closing runs the callback, the second leads to the title page and leaves the callback
 * out.
 */
#include "widgets/popup/simple_error_popup.h"

#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using SimpleError = GameTest;

TEST_F(SimpleError, ClosingItDuringTheTutorialLeadsToTheTitleInsteadOfCallingBack) {
  const auto closings = std::make_shared<int>();
  const auto showAndClose = [&] {
    AppliUiPopupManager::ShowSimpleErrorPopup(0, 1, "", {}, [closings] { ++*closings; });
    Play("tap 閉じる\nwait idle");
  };
  showAndClose();
  EXPECT_EQ(*closings, 1);

  ServerData::userInfo->user->tutorialCompletedAt.clear();
  showAndClose();
  Play("wait page top_main_content");
  EXPECT_EQ(*closings, 1);
}

}  // namespace
}  // namespace ostrel
