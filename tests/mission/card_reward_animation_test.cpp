// Cards won outside the gachas are revealed one by one before their reward list.
#include "engine/scene/scene.h"
#include "mission/card_reward_animation_view_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "tests/fixtures/game_test.h"
#include "widgets/card/gacha_animation_card.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {
namespace {

// The reward types that matter here. A row is revealed if its type is kCard or if it was converted
// from one.
constexpr int kCard = 2, kItem = 4;

Row<RewardModel> Card(int cardId) {
  return MakeRow(RewardModel{.type = kCard, .masterId = cardId, .number = 1});
}

class CardRewardAnimation : public GameTest {
 protected:
  // Waits for the reveal to open, so the rewards must include at least one card. A list without
  // any would never get past this wait.
  void ShowRewards(Rows<RewardModel> rewards) {
    AppliUiPopupManager::ShowRewardListPopup({.rewards = std::move(rewards)});
    Play("wait open cardrewardanimationcontent");
  }
  // Gives 0 both when there is no reveal and when one is there but not playing, so 0 stands for no
  // card.
  static int Showing() {
    const auto reveal = Scene::Find<GachaAnimationCard>();
    return reveal && reveal->IsPlaying() ? reveal->data().cardId : 0;
  }
  // The cards revealed until the list of rewards opens.
  std::vector<int> Revealed(std::function<void()> during = {}) {
    std::vector<int> seen;
    // The loop ends when the reward list appears. The limit of 3600 frames keeps a reveal that
    // never finishes from hanging the test.
    for (int frame = 0; frame < 60 * 60 && !Scene::Find<RewardListPopup>(); ++frame) {
      const int card = Showing();
      // A card stays up for many frames, so it is noted only when it differs from the last one.
      // Two equal cards in a row would count as one, so the tests keep neighbours different.
      if (card && (seen.empty() || seen.back() != card)) {
        seen.push_back(card);
        if (during) during();
      }
      Play("wait frames 1");
    }
    return seen;
  }
};

TEST_F(CardRewardAnimation, RevealsEachCardThenOpensTheList) {
  // A copy paid out as another item still shows its card; other rewards show none.
  ShowRewards({Card(202101),
               MakeRow(RewardModel{.type = kItem, .masterId = 140001001, .number = 9}),
               MakeRow(RewardModel{.type = kItem,
                                   .masterId = 140005101,
                                   .number = 20,
                                   .typeConverted = kCard,
                                   .masterIdConverted = 404101}),
               Card(101102)});
  EXPECT_EQ(Revealed(), (std::vector<int>{202101, 404101, 101102}));
  Play("wait open rewardlistpopup");
}

TEST_F(CardRewardAnimation, ASkipLeavesOutTheCommonCardsButNotTheRareOnes) {
  ShowRewards({Card(202101), Card(101102), Card(404103), Card(303104)});
  bool skipped = false;
  const auto seen = Revealed([&] {
    // The exchange returns the old value and sets the flag, so the skip is tapped during the first
    // card only.
    if (!std::exchange(skipped, true)) Play("tap OnClickSkipButton");
  });
  // The first card was already showing when the skip came. Of the rest, 101102 and 303104 are left
  // out, while 404103 is still revealed.
  EXPECT_EQ(seen, (std::vector<int>{202101, 404103}));
  Play("wait open rewardlistpopup");
}

// Closing the view early, as the back key does, still lets the list of rewards open.
TEST_F(CardRewardAnimation, TheBackKeyClosesItAndTheListStillOpens) {
  ShowRewards({Card(404101), Card(404102)});
  // The back key comes after one second, with two cards queued, and the list must open although
  // the reveal was cut short.
  Play("wait seconds 1\nback\nwait closed cardrewardanimationcontent\nwait open rewardlistpopup");
  EXPECT_FALSE(Scene::Find<CardRewardAnimationViewController>());
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST(CardReveal, AnyRarityAboveTheRarestIsRevealedAsIt) {
  const std::vector<std::string> triggers = {
      GachaAnimationCard::TriggerOf(1), GachaAnimationCard::TriggerOf(2),
      GachaAnimationCard::TriggerOf(3), GachaAnimationCard::TriggerOf(4),
      GachaAnimationCard::TriggerOf(5), GachaAnimationCard::TriggerOf(0)};
  // A rarity of 5 gets the same trigger as 4, the highest with one of its own, and 0 gets an empty
  // one.
  EXPECT_EQ(triggers, (std::vector<std::string>{"N", "R", "SR", "SSR", "SSR", ""}));
  // Member 110 has a colour of its own, while 101 gets plain white.
  EXPECT_EQ(GachaAnimationCard::GetMemberSSRTextEffectColor(110), 0xe6002fu);
  EXPECT_EQ(GachaAnimationCard::GetMemberSSRTextEffectColor(101), 0xffffffu);
}

}  // namespace
}  // namespace ostrel
