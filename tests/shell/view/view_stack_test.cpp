/*
 * Stacks views over sample pages and checks which of them the back key reaches, which camera draws
 * each one and when close callbacks run. A view opened through the fixture adds its name to a
 * shared list when its callback runs, so the list tells an ordinary close from a removal that
 * skips callbacks. The key works downwards: popup, topmost view, next view, page, and on the title
 * a question whether to quit.
 */
#include "app/game_status.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "shell/appli_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "tests/shell/page/sample_pages.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ViewStack : public SamplePagesTest {
 public:
  Ref<BasePrefabViewController> OpenSample(const std::string& name) {
    const auto view = Await(OpenView("view", {}, [this, name](auto) { closed.push_back(name); }));
    Settle();
    return view;
  }

  static Canvas& CanvasOf(const Ref<BasePrefabViewController>& view) {
    return *Canvas::Of(view->GetNode());
  }
  // Only the topmost layer leaves the main camera. A view covered by another view or by a popup is
  // drawn by the main camera again until that layer closes.
  static bool IsInFront(const Ref<BasePrefabViewController>& view) {
    return !CanvasOf(view).GetCamera()->IsMain();
  }

  std::vector<std::string> closed;
};

TEST_F(ViewStack, TheBackKeyTakesThePopupThenEachViewThenThePage) {
  Open(Page("a"));
  Open(Page("b"));
  const auto lower = OpenSample("lower");
  const auto upper = OpenSample("upper");
  EXPECT_GT(CanvasOf(upper).SortOrder(), CanvasOf(lower).SortOrder());
  EXPECT_FALSE(IsInFront(lower));
  EXPECT_TRUE(IsInFront(upper));

  Await(AppliUiPopupManager::ShowSimpleMessagePopup("題", "文"));
  Settle();
  EXPECT_FALSE(IsInFront(upper));
  GoBack();
  EXPECT_THAT(CurrentGameStatus().popups, IsEmpty());
  EXPECT_TRUE(IsInFront(upper));

  // The press is not settled, so the view is still shrinking when Close comes on top of it. The
  // callback must run once for both, which is why the list holds the name a single time.
  PressBack();
  EXPECT_THAT(closed, IsEmpty()) << "it shrinks first";
  upper->Close();
  Settle();
  EXPECT_THAT(closed, ElementsAre("upper"));
  EXPECT_TRUE(IsInFront(lower));

  // A view that refuses the key still swallows it: the view stays, and page b beneath does not go
  // back either.
  lower->SetCloseByEsc(false);
  GoBack();
  EXPECT_THAT(CurrentGameStatus().views, SizeIs(1));
  lower->SetCloseByEsc(true);
  GoBack();
  EXPECT_EQ(ShownPage(), "b");
  GoBack();
  EXPECT_EQ(ShownPage(), "a");
}

TEST_F(ViewStack, APageChangeRemovesViewsWithoutTheirCallbacksAlsoOneThatIsLoading) {
  OpenSample("open");
  Open(Page("a"));
  EXPECT_THAT(CurrentGameStatus().views, IsEmpty());

  // Not awaited, so the view is still loading when everything is closed. HasOpen already counts it
  // then, and its waiter gets Cancelled instead of a view.
  const auto loading = OpenView("view");
  StepUntil([] { return AppliUiViewManager::instance->HasOpen(); });
  AppliUiViewManager::instance->CloseAllView();
  EXPECT_THROW(Await(loading), Cancelled);
  EXPECT_FALSE(AppliUiViewManager::instance->HasOpen());
  EXPECT_THAT(closed, IsEmpty());
}

TEST_F(ViewStack, OnTheTitleTheBackKeyAsksToQuitUnlessItIsBlockedOrTooQuick) {
  AppliManager::instance->blockBack = true;
  GoBack();
  EXPECT_THAT(CurrentGameStatus().popups, IsEmpty());
  AppliManager::instance->blockBack = false;

  // The first press opens the question. The second follows too soon, so it neither closes that
  // popup nor adds another.
  GoBack();
  Input::Push(KeyEvent{.key = Key::Escape, .isDown = true});
  Input::Push(KeyEvent{.key = Key::Escape, .isDown = false});
  Settle();
  EXPECT_THAT(CurrentGameStatus().popups, SizeIs(1));
  EXPECT_FALSE(Engine::Current().IsQuitRequested());
  Tap("OK");
  EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

}  // namespace
}  // namespace ostrel
