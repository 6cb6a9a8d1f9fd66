/*
 * Drives member widgets built from short layout markup and checks the state or texts they end up
 * with, and also checks a fan total and story lookups that need no widget. After Initialize or
 * UpdateView a test steps frames before it reads anything back. The footer and the profile are
 * each given several data sets in turn, so anything left over from an earlier set makes a check
 * fail. Expected ids and texts are fixed values, so they hold only for the master data the tests
 * run on.
 */
#include <cmath>

#include "card/document/document_member_group.h"
#include "card/document/document_member_profile.h"
#include "card/list/card_artist_rank_fan_up_page.h"
#include "card/list/member_select_footer.h"
#include "card/member_util.h"
#include "data/master/story_tables.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

class MemberScreens : public WidgetTest {};

TEST_F(MemberScreens, TheFooterSelectsOneMemberAndItsArrowsStayInsideTheStrip) {
  const auto footer = Make<MemberSelectFooter>("<member-select-footer width='600'/>");
  // Shared by the callbacks of all the Initialize calls below. The final check expects 1, so
  // neither setup nor an arrow step may raise the callback.
  int changes = 0;
  // No cell and one cell have nowhere to step to.
  for (const std::vector<int>& ids : {std::vector<int>{}, std::vector<int>{101}}) {
    footer->Initialize({.memberIds = ids, .onChangeCallback = [&] { ++changes; }});
    Step();
    footer->OnClickArrowRight();
    footer->OnClickArrowLeft();
    StepSeconds(0.5);
    EXPECT_EQ(footer->GetCurrentIndex(), 0);
    // With the list {101} nothing is preselected, so the id stays 0 instead of becoming 101.
    EXPECT_EQ(footer->GetSelectedMemberId(), 0);
  }

  footer->Initialize({.memberIds = {101, 102, 103, 104, 105, 106, 107, 108},
                      .initSelectedIds = {102},
                      .onChangeCallback = [&] { ++changes; }});
  Step();
  EXPECT_EQ(footer->GetSelectedMemberId(), 102);
  footer->OnClickArrowLeft();
  StepSeconds(0.5);
  EXPECT_EQ(footer->GetCurrentIndex(), 0);
  // Twelve presses are more than the eight cells, so the surplus ones push against the end of the
  // strip.
  for (int i = 0; i < 12; ++i) {
    footer->OnClickArrowRight();
    StepSeconds(0.3);
  }
  // At the end the head of the strip is as many cells from the last as it shows.
  const auto strip = footer->GetNode().GetComponentInChildren<ScrollRectView>();
  // Cells in view, as a fraction: the visible width over one cell plus its gap. If 4.4 cells
  // fitted, the last head index would be nearbyint(8 - 4.4) = nearbyint(3.6) = 4.
  const float shown =
      footer->GetNode().Find("scrollArea")->Size().x / (strip->GetCellSize() + strip->Spacing());
  EXPECT_EQ(footer->GetCurrentIndex(), static_cast<int>(std::nearbyint(8 - shown)));

  // A tap replaces the selection; the selected one ignores taps.
  std::vector<Ref<MemberSelectFooterCell>> cells;
  // Cells without data are left out, because the search below dereferences data() on each one
  // kept.
  for (const auto& cell : canvas->GetComponentsInChildren<MemberSelectFooterCell>()) {
    if (cell->data()) cells.push_back(cell);
  }
  ASSERT_FALSE(cells.empty());
  // Must differ from 102, the current selection, since a tap on that one would change nothing.
  const auto other =
      std::ranges::find_if(cells, [](const auto& cell) { return cell->data()->memberId != 102; });
  ASSERT_NE(other, cells.end());
  (*other)->OnClick();
  EXPECT_EQ(footer->GetSelectedMemberId(), (*other)->data()->memberId);
  EXPECT_EQ(footer->GetSelectedMemberIds().size(), 1);
  (*other)->OnClick();
  EXPECT_EQ(changes, 1);

  // While the strip slides, the button is ignored.
  const bool wasOpen = footer->IsOpen();
  // No frame is stepped between the two calls, so the second arrives during the slide. Were both
  // obeyed, the state would be back at wasOpen.
  footer->OnClickOpenClose();
  footer->OnClickOpenClose();
  EXPECT_NE(footer->IsOpen(), wasOpen);
}

TEST_F(MemberScreens, TheFanUpTotalIsEachItemsFansTimesItsCount) {
  const auto item = [](int effect, int quantity) {
    auto master = std::make_shared<DTOItem>();
    master->effect = effect;
    auto data = std::make_shared<FanUpItemCellData>();
    data->master = master;
    data->quantity = quantity;
    return data;
  };
  // 100 * 3 + 500 * 1 + 2000 * 0 = 800; an item with a count of zero adds nothing.
  EXPECT_EQ(SumFanUpValue({item(100, 3), item(500, 1), item(2000, 0)}), 800);
  EXPECT_EQ(SumFanUpValue({}), 0);
}

TEST_F(MemberScreens, AMemberWithoutAnEntryShowsNoneOfTheMemberBeforeAndALockedRelationNoMarker) {
  const auto profile = Make<DocumentMemberProfile>(R"(
    <node controller="DocumentMemberProfile">
      <node ref="_unitHeight" controller="DocumentMemberProfileUnit"><text ref="_textTitle"/><text ref="_textValue"/><node ref="_lockObj"/></node>
      <node ref="_unitWeight" controller="DocumentMemberProfileUnit"><text ref="_textTitle"/><text ref="_textValue"/><node ref="_lockObj"/></node>
      <node ref="_unitBirthday" controller="DocumentMemberProfileUnit"><text ref="_textTitle"/><text ref="_textValue"/><node ref="_lockObj"/></node>
      <node ref="_unitAge" controller="DocumentMemberProfileUnit"><text ref="_textTitle"/><text ref="_textValue"/><node ref="_lockObj"/></node>
      <text ref="_textDescription"/><column ref="_unitParent"/>
      <node ref="_unitPrefab" controller="DocumentMemberProfileUnit"><text ref="_textTitle"/><text ref="_textValue"/><node ref="_lockObj"/></node>
    </node>)");
  // Fills the view with a member who has entries first, so that the switch to 999 has something to
  // clear.
  profile->UpdateView(101, {});
  Step();
  auto texts = TextsOf(profile);
  EXPECT_NE(std::ranges::find(texts, "157cm"), texts.end());
  // A member without any rows: the fixed entries and the introduction are blanked.
  profile->UpdateView(999, {});
  Step();
  texts = TextsOf(profile);
  EXPECT_EQ(std::ranges::find(texts, "157cm"), texts.end());
  // Searches inside each text, as the phrase may be only part of a longer one, whereas the height
  // is matched whole.
  EXPECT_TRUE(std::ranges::none_of(texts, [](const std::string& text) {
    return text.find("プラネタリウム") != std::string::npos;
  }));

  const auto group = Make<DocumentMemberGroup>(R"(
    <node controller="DocumentMemberGroup" size="800 400">
      <dropdown ref="_dropdown" change="OnChange"/>
      <text ref="_textDescription"/>
      <grid-view ref="_gridView" inset="100 0 0 0"><node controller="DocumentMemberGroupCell" size="100 100">
        <image ref="_image" size="80"/><text ref="_textName"/></node></grid-view>
    </node>)");
  group->UpdateView(103, {});
  Step();
  const auto dropdown = canvas->GetComponentInChildren<Dropdown>();
  const auto& options = dropdown->Options();
  // The option's own string carries the "|LOCK" suffix, so the search must include it; the caption
  // checked below must not.
  const auto locked = std::ranges::find(options, std::string("寄り道スケッチ|LOCK"));
  ASSERT_NE(locked, options.end());
  // The distance from the first option is the index to select, valid only because the assertion
  // above ruled out end().
  dropdown->SetValue(static_cast<int>(locked - options.begin()));
  Step();
  EXPECT_EQ(dropdown->Caption()->GetText(), "寄り道スケッチ");
  texts = TextsOf(group);
  EXPECT_TRUE(std::ranges::none_of(
      texts, [](const std::string& text) { return text.find("予定外") != std::string::npos; }));
  // A relation whose member list holds the id as text, and one not yet out, is not offered.
  EXPECT_EQ(std::ranges::count(options, std::string("星を数える夜")), 0);
  EXPECT_EQ(std::ranges::count(options, std::string("同期の十二人")), 1);
}

TEST_F(MemberScreens, AMembersStoriesAreTheReleasedOnesThatNameHer) {
  EXPECT_TRUE(MemberUtil::GetProfileStories(999).empty());
  EXPECT_TRUE(MemberUtil::GetArtistStories(999).empty());
  const auto stories = MemberUtil::GetArtistStories(104);
  // Stops the test here on an empty list, because front() below needs an element.
  ASSERT_FALSE(stories.empty());
  // In the order of part, chapter and row.
  EXPECT_EQ(stories.front()->id, 1010102);
  // memberIds is a text, so the id is looked up as a string.
  for (const auto& story : stories) {
    EXPECT_NE(story->memberIds.find("104"), std::string::npos);
  }
  for (const auto& story : MemberUtil::GetProfileStories(101)) {
    EXPECT_NE(story->memberIds.find("101"), std::string::npos);
  }
}

}  // namespace
}  // namespace ostrel
