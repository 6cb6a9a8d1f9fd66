// The full-screen reveal of one card.
#include "widgets/card/gacha_animation_card.h"

#include "tests/fixtures/master_data.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

class GachaAnimationCardTest : public WidgetTest {};

// The words of a card without a voice end by themselves after a while; a reveal that ended
// earlier must not end the words of the next one with them.
TEST_F(GachaAnimationCardTest, TheSilentWaitOfAnEndedRevealLeavesTheNextAlone) {
  LoadSampleMasterData({{"/card",
                         R"([{"id":404110,"rarity":4,"seriesId":4,"memberId":110,"attribute":1,
                              "acquisitionMessage":"…","acquisitionVoice":""}])"}});
  const auto reveal = Make<GachaAnimationCard>("<gacha-animation-card/>");
  Await(reveal->Initialize({404110, 404110}));

  Await(reveal->Load({.cardId = 404110}));
  const Task<> first = reveal->ShowAnimation({});
  StepSeconds(1);  // Past the words' start, where the wait begins.
  Await(reveal->ForceEndAnimation());
  EXPECT_TRUE(first.IsDone());

  Await(reveal->Load({.cardId = 404110}));
  const Task<> second = reveal->ShowAnimation({});
  StepSeconds(0.2);  // Still before the second reveal's own words begin their wait.
  Step(GachaAnimationCard::kSilentWordsFrames - 40);
  // The first wait is over by now; the second reveal still shows its words.
  EXPECT_TRUE(reveal->IsPlaying());
  EXPECT_TRUE(reveal->IsSkipAllowed());
  // Its own wait ends them, and the card follows.
  StepUntil([&] { return !reveal->IsSkipAllowed(); }, 10);
  Await(reveal->ForceEndAnimation());
  EXPECT_TRUE(second.IsDone());
}

}  // namespace
}  // namespace ostrel
