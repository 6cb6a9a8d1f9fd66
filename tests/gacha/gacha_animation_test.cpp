// The skip of the draw's page, from every state: it never hangs, every card is kept, and the way
// back works afterwards.
#include "engine/scene/scene.h"
#include "gacha/animation/gacha_animation_page.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using State = GachaAnimation::GachaAnimState::State;

struct SkipCase {
  const char* name;
  const char* reach;  // Steps that bring the page to the state.
  State state;
};

const SkipCase kCases[] = {
    {"Intro", "wait seconds 0.5", State::Intro},
    // Before the page is ready a skip is ignored, and the intro plays as usual.
    {"Loading", "wait frames 1", State::Intro},
    {"ClosedFolders", "wait control OnClickOpenAllButton", State::Result},
    {"Reveal", "wait control OnClickOpenAllButton\ntap OnClickFolder\nwait seconds 1", State::Card},
    {"OpeningAll", "wait control OnClickOpenAllButton\ntap OnClickOpenAllButton\nwait seconds 1",
     State::Card},
    {"AfterAReveal", "wait control OnClickOpenAllButton\ntap OnClickFolder\nwait seconds 5",
     State::Result},
};

class GachaAnimationSkip : public GameTest, public testing::WithParamInterface<SkipCase> {
 protected:
  static Ref<GachaAnimation> Page() { return Scene::Find<GachaAnimation>(); }
};

TEST_P(GachaAnimationSkip, EndsWithEveryCardOpenAndTheWayBack) {
  const SkipCase& c = GetParam();
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 1\nwait idle");
  Play("tap OnClickButton[2]\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play(c.reach);
  ASSERT_TRUE(Page());
  EXPECT_EQ(Page()->State(), c.state);
  Page()->OnClickSkipButton();
  // A skip of the intro only uncovers the folders; the next one opens them.
  if (std::string_view(c.name) == "Loading") Play("wait control OnClickOpenAllButton");
  if (c.state == State::Intro) {
    Play("wait frames 2");
    EXPECT_EQ(Page()->State(), State::Result);
    Page()->OnClickSkipButton();
  }
  Play("wait open rewardlistpopup\ntap OK\nwait text もう1回引く");
  EXPECT_EQ(Page()->State(), State::Result);
  EXPECT_FALSE(Page()->IsSequenceRunning());
  ASSERT_EQ(Page()->Folders().size(), 10u);
  for (const auto& folder : Page()->Folders()) EXPECT_TRUE(folder->isOpened);
  Play("tap ガチャトップへ\nwait page gacha_top\nwait idle\nback\nwait page mypage");
}

INSTANTIATE_TEST_SUITE_P(EveryState, GachaAnimationSkip, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
