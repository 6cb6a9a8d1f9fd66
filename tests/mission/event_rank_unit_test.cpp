/*
 * Checks what one row of the event ranking shows for a given place and player. The fixture puts
 * the player's id in the user store and builds the row from inline markup; Show then fills the row
 * and flattens what is visible into one list of names and texts, which the test compares whole, so
 * a mark that wrongly stays on fails as surely as a missing one.
 */
#include "data/stores/user_info.h"
#include "engine/ui/text.h"
#include "mission/event/event_basic_ranking_page.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class EventRankUnitTest : public WidgetTest {
 protected:
  // The initializer of _unit runs before this body, so the row is built first, but the id is in
  // the store before any SetData.
  EventRankUnitTest() { ServerData::userInfo->Update(UserModel{.playerId = "me", .rank = 1}); }

  // Refs that repeat are told apart by their order here: place 1 lights the first _topRankObjects
  // node and place 3 the third. The name attributes are what Show looks nodes up by.
  Ref<EventBasicRankingRankUnit> _unit = Make<EventBasicRankingRankUnit>(R"(
      <panel controller="EventBasicRankingRankUnit" size="1000 96">
        <panel ref="_rankBaseImage" left="0" size="136 96">
          <node ref="_topRankObjects" name="first" size="48"/>
          <node ref="_topRankObjects" name="second" size="48"/>
          <node ref="_topRankObjects" name="third" size="48"/>
          <text ref="_otherRankText" size="120 40"/>
        </panel>
        <card-unit ref="_cardUnit" active="false" size="80"/>
        <async-image ref="_artistRankImage" size="64"/>
        <text ref="_nameText" size="300 36"/>
        <emblem-unit ref="_emblemUnits" name="emblem1" size="128 32"/>
        <node ref="_emblemNotSetObjects" name="none1" size="128 32"/>
        <emblem-unit ref="_emblemUnits" name="emblem2" size="128 32"/>
        <node ref="_emblemNotSetObjects" name="none2" size="128 32"/>
        <node ref="_currentPlayerLabel" name="mine" size="80 32"/>
        <text ref="_pointText" size="240 40"/>
        <node ref="_profileButton" name="profile" size="56"/>
      </panel>)");

  // The names of the marked nodes that show, and the texts.
  std::vector<std::string> Show(int rank, std::string playerId, std::string emblem1 = "") {
    // The user model's own rank stays 3 while the place varies, so "4位" and "1234位" can only come
    // from the outer rank.
    _unit->SetData({.rank = rank,
                    .point = 12345,
                    .userModel = {.playerId = std::move(playerId),
                                  .nickName = "ほしみ",
                                  .rank = 3,
                                  .emblem1 = std::move(emblem1)}});
    // Nodes come first, in the fixed order of the names below, then the texts; the expected lists
    // depend on that order.
    std::vector<std::string> shown;
    for (const char* name : {"first", "second", "third", "none1", "none2", "mine", "profile"}) {
      const Ref<Node> node = _unit->GetNode().Find(name);
      // Asks for the whole hierarchy, so a node under a hidden parent counts as hidden.
      if (node && node->ActiveInHierarchy()) shown.push_back(name);
    }
    for (const std::string& text : TextsOf(_unit)) {
      if (!text.empty()) shown.push_back(text);
    }
    return shown;
  }
};

TEST_F(EventRankUnitTest, TheTopThreeHaveTheirMarkAndOthersTheirRankAndOnlyOthersAProfile) {
  EXPECT_THAT(Show(1, "bot"),
              ElementsAre("first", "none1", "none2", "profile", "ほしみ", "12,345pt"));
  EXPECT_THAT(Show(3, "bot"),
              ElementsAre("third", "none1", "none2", "profile", "ほしみ", "12,345pt"));
  // Place 4 is the first without a mark. Both "none" nodes show in each case because Show leaves
  // the emblems empty by default.
  EXPECT_THAT(Show(4, "me"), ElementsAre("none1", "none2", "mine", "4位", "ほしみ", "12,345pt"));
  // The place stands as it is, however far down.
  EXPECT_THAT(Show(1234, "bot"),
              ElementsAre("none1", "none2", "profile", "1234位", "ほしみ", "12,345pt"));
  EXPECT_EQ(EventBasicRankingRankUnit::GetRankBaseColor(2), Color::Rgb(0xB4CAD4));
  EXPECT_EQ(EventBasicRankingRankUnit::GetRankBaseColor(40), Color::Rgb(0x595959));
}

}  // namespace
}  // namespace ostrel
