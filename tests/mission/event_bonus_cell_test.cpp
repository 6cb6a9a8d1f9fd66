#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/ui/text.h"
#include "mission/event/event_basic_bonus_popup.h"
#include "tests/fixtures/rows.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class EventBonusCellTest : public WidgetTest {
 protected:
  Ref<EventBasicBonusCell> _cell = Make<EventBasicBonusCell>(R"(
      <panel controller="EventBasicBonusCell" size="1000 136">
        <card-unit ref="_cardUnit" left="12" size="112"/>
        <panel ref="_grayMask" left="12" size="112"/>
        <text ref="_cardNameText" top="0" height="36"/>
        <row bottom="0" height="68">
          <repeat count="4">
            <panel size="142 68" ref="_lvFrames.${i}.backImage">
              <text top="0" height="30" ref="_lvFrames.${i}.levelText"/>
              <text bottom="0" height="30" ref="_lvFrames.${i}.percentText"/>
            </panel>
          </repeat>
        </row>
        <text ref="_bonusText" right="0" size="156 48"/>
      </panel>)");

  // Each frame's level and percentage, and the bonus.
  std::vector<std::string> Show(int cardId, std::vector<int> percents, bool isOwn, int skillLevel) {
    auto card = std::make_shared<UserCardModel>();
    card->cardId = cardId;
    card->skillLevel = skillLevel;
    auto record = std::make_shared<EventBasicBonusCell::Data>();
    record->userCardModel = card;
    record->percentByLevel = std::move(percents);
    record->isPlayerOwn = isOwn;
    _cell->UpdateContent(record);
    StepSeconds(0.1);
    // From the first frame on, past the card and its name.
    std::vector<std::string> texts = TextsOf(_cell);
    texts.erase(texts.begin(), std::ranges::find(texts, "スキルLv 1"));
    return texts;
  }

  // Whether each frame's percentage is drawn as reached.
  std::vector<bool> Reached() const {
    std::vector<bool> reached;
    for (const Ref<Text>& text : _cell->GetNode().GetComponentsInChildren<Text>()) {
      const std::string& value = text->GetText();
      if (value.ends_with("%") && !value.starts_with("+")) {
        reached.push_back(text->GetColor() == Color::Rgb(0xFFFFFF));
      }
    }
    return reached;
  }
};

// Unlike the popup's total, which takes the best reached level, a cell shows the last one.
TEST_F(EventBonusCellTest, ACellMarksTheLevelsReachedAndShowsTheLastOnesBonus) {
  EXPECT_THAT(Show(404107, {10, 30, 20, 20}, true, 3),
              ElementsAre("スキルLv 1", "10 %", "スキルLv 2", "30 %", "スキルLv 3", "20 %",
                          "スキルLv 4〜", "20 %", "+20 %"));
  EXPECT_THAT(Reached(), ElementsAre(true, true, true, false));

  // A level above the last frame's reaches them all.
  Show(404107, {10, 30, 20, 25}, true, 9);
  EXPECT_THAT(Reached(), ElementsAre(true, true, true, true));
  EXPECT_EQ(TextsOf(_cell).back(), "+25 %");

  EXPECT_EQ(Show(404107, {10, 30, 20, 20}, false, 3).back(), "未所持");
  EXPECT_THAT(Reached(), ElementsAre(false, false, false, false));
}

}  // namespace
}  // namespace ostrel
