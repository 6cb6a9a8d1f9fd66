/*
 * Opens, stacks and leaves small sample pages and checks the history, the curtain and which pages
 * are built or destroyed. The sample pages record a "task" and a "create" event as they are built,
 * and taking the events also empties the list, so an empty list proves that nothing was built
 * since the last look. Pages are compared through the host, which holds the page nodes, and the
 * manager, which knows the current name.
 */
#include "engine/core/screen.h"
#include "shell/appli_manager.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/safe_area_padding.h"
#include "shell/page/shell_destinations.h"
#include "shell/page/view_transition_controller.h"
#include "tests/shell/page/sample_pages.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using PageChange = SamplePagesTest;

bool IsCurtainDown() {
  return AppliUiViewTransitionManager::instance->IsShow();
}

TEST_F(PageChange, GoingBackBuildsEachEarlierPageAnewAndEndsAtHome) {
  for (const char* name : {"a", "b", "c"}) Open(Page(name));
  TakeEvents();
  // Asking for the page already shown does nothing. With Rebuild it is built again, but still
  // takes no second place in the history.
  Open(Page("c"));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Open(Page("c"), PageOpening::Rebuild);
  EXPECT_THAT(TakeEvents(), ElementsAre("task c", "create c"));
  EXPECT_EQ(Host().GetHistoryCount(), 3) << "neither the title nor a page twice in a row";

  GoBack();
  GoBack();
  EXPECT_THAT(TakeEvents(), ElementsAre("task b", "create b", "task a", "create a"));
  EXPECT_EQ(Host().GetHistoryCount(), 1);
  EXPECT_EQ(Host().GetContentRoot()->ChildCount(), 1);

  // Not awaited on purpose: the name must change at once, while the curtain is not down yet.
  Pages().BackScene();
  EXPECT_EQ(Pages().CurrentSceneName, PageName::kHome);
  EXPECT_FALSE(IsCurtainDown()) << "its tasks run before the curtain";
}

TEST_F(PageChange, TheHomePageAndAPageThatAsksForItStartTheHistoryAfresh) {
  Open(Page("a"));
  Open(Page(PageName::kHome));
  EXPECT_EQ(Host().GetHistoryCount(), 1);
  // Home is the only entry left, so going back from it stays there.
  Await(Pages().BackScene());
  Settle();
  EXPECT_EQ(ShownPage(), PageName::kHome);

  Open(Page("a"));
  const auto clearing = Page("b");
  // The first opening drops home and "a" and leaves one entry. With "c" there are two, and the
  // second opening no longer clears, which makes three.
  clearing->clearHistory = clearing->isOnlyClearHistoryAtFirstTime = true;
  Open(clearing);
  EXPECT_EQ(Host().GetHistoryCount(), 1);
  Open(Page("c"));
  Open(clearing);
  EXPECT_EQ(Host().GetHistoryCount(), 3);
}

TEST_F(PageChange, SixStackedPagesComeBackAsTheyWereAndTheDroppedBaseIsBuiltAnew) {
  Open(Page("a"));
  int pops = 0;
  for (const char* name : {"b", "c", "b", "c", "b", "c"}) {
    const auto page = Page(name);
    page->popSceneCallBack = [&] { ++pops; };
    Open(page, PageOpening::Stack);
  }
  // Six pages and not seven: the base "a" is no longer kept once this many lie on it.
  EXPECT_EQ(Host().GetContentRoot()->ChildCount(), 6);
  TakeEvents();

  for (const char* below : {"b", "c", "b", "c", "b"}) {
    GoBack();
    EXPECT_EQ(ShownPage(), below);
    // The covered pages still exist but must not be found by a search of the scene, which would
    // otherwise return several controllers.
    EXPECT_THAT(Scene::FindAll<BasePrefabSceneController>(), ElementsAre(Host().GetCurrentPage()));
  }
  EXPECT_EQ(pops, 5);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // The sixth step reaches the dropped base, so this is the first one that records events.
  GoBack();
  EXPECT_THAT(TakeEvents(), ElementsAre("task a", "create a"));
}

TEST_F(PageChange, TheCurtainCoversTheTasksOnlyWhenItIsPreloaded) {
  for (const bool isPreloaded : {true, false}) {
    const auto page = Page("a");
    page->sceneContext->preloadTransision = isPreloaded;
    OpenPage(page, PageOpening::Rebuild);
    // Stops at the first event, the page's task. The second wait stops at its creation, when the
    // curtain must be down in both cases.
    StepUntil([] { return !TakeEvents().empty(); });
    EXPECT_EQ(IsCurtainDown(), isPreloaded);
    StepUntil([] { return !TakeEvents().empty(); });
    EXPECT_TRUE(IsCurtainDown());
    Settle();
  }
}

TEST_F(PageChange, TheLatestRequestWinsWheneverItComes) {
  // Moves the second request through 30 moments, from the same frame to 58 frames later, to meet
  // each stage of the first opening. The one remaining child shows that the overtaken page was not
  // left behind.
  for (int frames = 0; frames < 60; frames += 2) {
    OpenPage(Page("a"));
    Step(frames);
    Open(Page("b"), PageOpening::Rebuild);
    ASSERT_EQ(ShownPage(), "b") << frames;
    ASSERT_EQ(Host().GetContentRoot()->ChildCount(), 1) << frames;
  }
}

TEST_F(PageChange, APageThatFailsLeavesNoCurtainAndAWayBack) {
  Open(Page("a"));
  const auto broken = Page("b");
  // Without co_await or co_return this is no coroutine, so it throws at the call itself and not
  // later inside a task.
  broken->onCreate = []() -> Task<> { throw std::runtime_error("broken page"); };
  Open(broken);
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("broken page")));
  GoBack();
  EXPECT_EQ(ShownPage(), "a");

  // A page that cannot be found does not become the current one, unlike the broken page, which had
  // to be left by going back.
  Open(Page("missing"));
  EXPECT_THAT(TakeReports(), testing::Not(IsEmpty()));
  EXPECT_EQ(Pages().CurrentSceneName, "a");
}

TEST_F(PageChange, AReloadedMainSceneHandsOverItsHostAndMakesNoManager) {
  // Both references are taken before the unload. A reference turns false once its object is
  // destroyed, which tells a surviving manager from a replaced host.
  const Ref<AppliUiChangeSceneManager> manager = Pages();
  const Ref<AppliPrefabsSceneController> host = Host();
  Scene::Unload(kMainScene);
  Pages().ProcessScene(Page("a"), false, false, AppliEnum::ChangeSceneMode::ENGINE_SCENE);
  Settle();

  EXPECT_TRUE(manager);
  EXPECT_FALSE(host);
  EXPECT_EQ(ShownPage(), "a");
}

TEST_F(PageChange, TheFrameFitsAnyScreenAndItsBackdropReachesPastTheNotches) {
  Screen::Resize({2400, 1080});
  Screen::SetSafeAreaInsets({.top = 0, .right = 0, .bottom = 30, .left = 90});
  Open(Page("a"));
  const Ref<Node> page = Host().GetCurrentPage()->GetNode();
  page->Stretch();
  const Ref<Node> backdrop = Node::Create("backdrop", page);
  backdrop->AddComponent<FullBleed>();
  Step(2);

  // 1080 pixels fit a height of 720, so lengths are divided by 1.5: the width is 1600, the left
  // inset 60 and the bottom one 20. The left inset is taken from both sides to keep the page
  // centred.
  EXPECT_EQ(page->Size(), Vec2(1600 - 2 * 60, 720 - 20));
  EXPECT_EQ(backdrop->Size(), Vec2(1600, 720));
}

TEST_F(PageChange, ClosingAllCurtainsLiftsTheTalkCurtainToo) {
  AppliUiViewTransitionManager& curtains = *AppliUiViewTransitionManager::instance;
  constexpr auto kTalk = AppliEnum::PrefabSceneTransitionType::TYPE_TALK;
  EXPECT_TRUE(curtains.Show(kTalk).IsDone()) << "there is none before Preload";
  SignIn();
  // The talk curtain exists only after this change of resource mode, so showing it earlier is
  // already done when the call returns.
  Await(AppliManager::instance->ChangeResourceMode(VynEnum::ResourceLoadType::DOWNLOAD, false));
  Await(curtains.Show(kTalk));
  const auto talk = AwaitComponent<TalkPageViewTransitionController>();
  EXPECT_TRUE(talk->IsShow());
  curtains.CloseAll();
  EXPECT_FALSE(talk->IsShow());
}

}  // namespace
}  // namespace ostrel
