/*
 * Plays the profile pages as a player would and compares the outcome with the stored user record,
 * the requests sent and the nodes on screen. Most tests open the own profile from the menu first;
 * a few call a page's static list functions directly. The refusal tests arm a server failure
 * before the tap that triggers the request, then check both the message shown and that the record
 * kept its old value. Positions in brackets, as in button[2], count from 1.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/cards.h"
#include "data/stores/home_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/os/desktop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "music/prepare/quest_deck_prefab_scene_controller.h"
#include "mypage/profile/profile_emblem_page.h"
#include "mypage/profile/profile_top_bg_edit_popup.h"
#include "mypage/profile/profile_top_card_edit_popup.h"
#include "room/top/room_top_prefab_scene_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/rows.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

class Profile : public GameTest {
 protected:
  void OpenOwnProfile() {
    Play("tap OnClickMenu\ntap プロフィール\nwait page profile_top\nwait idle");
  }
};

TEST_F(Profile, TheSocialPageOpensWithTheIdEncodedAfterTheQuestion) {
  OpenOwnProfile();
  Play(R"(tap OnClickTwitterEditButton
tap inputField
type ../x?y=1&z
tap 変更する
wait request profile/edit/twitter
wait text ../x?y=1&z
tap OnClickTwitterLinkButton
wait open messagepopup
tap キャンセル
wait closed messagepopup)");
  // Cancelling the question must open nothing. This has to be checked before the OK below, which
  // sets the address.
  EXPECT_EQ(Desktop::LastOpenedUrl(), "");
  Play("tap OnClickTwitterLinkButton\nwait open messagepopup\ntap OK\nwait closed messagepopup");
  EXPECT_EQ(Desktop::LastOpenedUrl(), "https://sns.example/..%2Fx%3Fy%3D1%26z");
}

TEST_F(Profile, TheEmblemGridListsOwnedGroupsAndThoseOfCategoriesThatShowAll) {
  // A member's title, which is listed only once it is owned.
  ServerData::userEmblem->Merge(JsonRows{R"([{"id":"e","emblemId":3001}])"});
  OpenOwnProfile();
  Play("tap OnClickEmblem(1)\nwait page profile_emblem\nwait idle");
  // The list is built from the stored emblems, so the merge above must come first.
  const auto groups = ProfileEmblemPrefabSceneController::MakeGroupDataList();
  std::vector<int> shown;
  for (const auto& record : groups) shown.push_back(record.group);
  // Group 6 is of a category that lists nothing not owned; group 8 has not begun.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Group 0 is the choice of no emblem, held as the pair 0 and 0.
  EXPECT_EQ(groups[0].releasedEmblemTuples, (std::vector<EmblemTuple>{{0, 0}}));
  // The pair is the emblem id and its number, stored in the user record as "1001_0".
  EXPECT_EQ(groups[1].releasedEmblemTuples, (std::vector<EmblemTuple>{{1001, 0}}));
  EXPECT_EQ(groups[1].lockedEmblemIds, (std::vector<int>{1002, 1003}));
  // Nothing in this group is owned, yet it is listed with its four locked emblems.
  EXPECT_TRUE(groups[3].releasedEmblemTuples.empty());
  EXPECT_EQ(groups[3].lockedEmblemIds.size(), 4U);
  int ranking = 0;
  // A group with nothing owned still yields an emblem to stand for it.
  EXPECT_EQ(ProfileEmblemGroupUnit::GetTargetEmblemId(&groups[3], ranking), 2001);
}

// The categories turn as a wheel: whichever stands chosen in its middle, the wheel is full above
// and below it, the first category as much as the last.
TEST_F(Profile, TheEmblemCategoriesFillTheWheelAboveAndBelowTheChosenOne) {
  OpenOwnProfile();
  Play("tap OnClickEmblem(1)\nwait page profile_emblem\nwait idle");
  const auto page = Scene::Find<ProfileEmblemPrefabSceneController>();
  ASSERT_TRUE(page);
  for (const std::string chosen : {"全て", "メンバー"}) {
    SCOPED_TRACE(chosen);
    Play("tap " + chosen + "\nwait idle");
    const Ref<Node> wheel = page->GetNode().Find("tabScroll");
    ASSERT_TRUE(wheel);
    // Offsets are taken from the centre of the wheel as it lies on screen.
    const float middle = ScreenRect(*wheel).Center().y;
    // The tab that stands in the middle, and how far the others stand from it.
    std::string inTheMiddle;
    // Starting at infinity lets the first visible tab become the nearest, whatever its distance.
    float nearest = std::numeric_limits<float>::infinity();
    std::vector<float> offsets;
    for (const auto& tab : page->GetNode().GetComponentsInChildren<ProfileEmblemTabUnit>()) {
      // A tab moves its insides along the wheel, not itself.
      const Ref<Text> label = tab->GetNode().GetComponentInChildren<Text>();
      // Only the part of the label that is not clipped is measured. Tabs scrolled out of the wheel
      // give an empty rectangle and must not count as filling it.
      const Rect shown = drive::VisibleRect(label->GetNode());
      if (shown.IsEmpty()) continue;
      const float offset = shown.Center().y - middle;
      offsets.push_back(offset);
      if (std::abs(offset) < nearest) {
        nearest = std::abs(offset);
        inTheMiddle = label->PlainText();
      }
    }
    EXPECT_EQ(inTheMiddle, chosen);
    // The tab in the middle lies exactly at the distance "nearest", so it falls out of both
    // counts, and the extra 1 absorbs rounding. With nearest at 0.4, a tab counts only beyond 1.4
    // on either side.
    const auto above = std::ranges::count_if(offsets, [&](float y) { return y > nearest + 1; });
    const auto below = std::ranges::count_if(offsets, [&](float y) { return y < -nearest - 1; });
    EXPECT_GE(above, 2);
    EXPECT_GE(below, 2);
  }
}

TEST_F(Profile, ALongTapOnTheRemoveUnitOpensNothingAndOnAGroupItsDescriptions) {
  OpenOwnProfile();
  Play("tap OnClickEmblem(2)\nwait page profile_emblem\nwait idle");
  // The first unit of the list takes the emblem away and has nothing to describe, so holding it
  // must leave no popup open once the game is idle.
  Play("hold はずす\nwait idle");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
  // button[2] is the first real group, right after the remove unit.
  Play(
      "hold groupListScroll/button[2]\nwait open profileemblemdetailpopup\nwait text "
      "星見坂プロダクションにプロデューサーとして就任した");
}

TEST_F(Profile, AnEmblemIsSetInOnePlaceAndLockedInTheOther) {
  OpenOwnProfile();
  Play(R"(tap OnClickEmblem(1)
wait page profile_emblem
tap groupListScroll/button[2]
tap emblemListScroll/pressable
wait request emblem/update
wait idle)");
  // Read before the script goes on to the second place, so the value comes from the single update
  // above.
  EXPECT_EQ(ServerData::userInfo->user->emblem1, "1001_0");
  Play("back\nwait page profile_top\ntap OnClickEmblem(2)\nwait page profile_emblem");
  Play(
      "tap groupListScroll/button[2]\nwait text もう一方に設定中\ntap "
      "emblemListScroll/pressable\nwait idle");
  // The number is a running total since the start. It stays at 1 after the tap on an emblem locked
  // by the other place, and again after taking away from a place that is empty.
  Play("expect requests 1 emblem/update");
  Play("tap はずす\nwait idle\nexpect requests 1 emblem/update");
  EXPECT_EQ(ServerData::userInfo->user->emblem2, "") << "nothing to take away";
}

TEST_F(Profile, TheChosenCardsLeadInSlotOrderThenTheSortInEitherDirection) {
  using Entry = ProfileTopCardEditUnitData;
  // Slot -1 means not chosen. The day only has to put the entries in order.
  const auto entry = [](int cardId, int slot, int day, int rarity) {
    Entry made;
    made.cardId = cardId;
    made.assignedIndex = slot;
    made.createdAt = DateTime(std::chrono::days(day));
    made.rarity = rarity;
    return made;
  };
  const std::vector<Entry> entries = {entry(1, -1, 1, 3), entry(2, 1, 2, 1), entry(3, -1, 3, 2),
                                      entry(4, 0, 4, 4), entry(5, -1, 5, 2)};
  const auto ids = [](const std::vector<Entry>& list) {
    std::vector<int> made;
    for (const auto& one : list) made.push_back(one.cardId);
    return made;
  };
  using enum AppliEnum::CardSortType;
  using Ids = std::vector<int>;
  // Cards 4 and 2 hold slots 0 and 1 and lead whatever the sort. The rest follow by day, latest
  // first: 5, 3, 1.
  EXPECT_EQ(ids(ProfileTopCardEditPopup::Ordered(entries, GET, false)), (Ids{4, 2, 5, 3, 1}));
  // The flag turns only the unchosen ones round; the chosen two keep their slot order.
  EXPECT_EQ(ids(ProfileTopCardEditPopup::Ordered(entries, GET, true)), (Ids{4, 2, 1, 3, 5}));
  // Equal rarities keep the order of the list.
  EXPECT_EQ(ids(ProfileTopCardEditPopup::Ordered(entries, RARITY, false)), (Ids{4, 2, 1, 3, 5}));
}

TEST_F(Profile, ARefusedCardChoiceSaysWhyAndKeepsTheCards) {
  OpenOwnProfile();
  // A copy of the text, so that the comparison at the end is not of the record with itself.
  const std::string before = ServerData::userInfo->user->profileCards;
  for (const std::string fault : {R"(code 600001 "いまは変更できません")", "code 600001"}) {
    // A failure that ends in a quotation mark carries the server's own message, which must be
    // shown as it is. Without one the game falls back on its general text.
    const std::string said = fault.ends_with('"') ? "いまは変更できません" : "変更できませんでした";
    Play("server fail profile/edit/card " + fault + R"(
tap OnCLickFavoriteCardEditButton
wait open profiletopcardeditpopup
tap OnClickEditableCard(1)
tap cardList/cardUnit[7]
tap 変更する
wait request profile/edit/card
wait text )" +
         said + "\nwait idle");
  }
  EXPECT_EQ(ServerData::userInfo->user->profileCards, before);
}

TEST_F(Profile, TheBackgroundInUseIsMarkedAndCannotBeChosenAndTheCommonOneIsSentAs0) {
  // Given 0 as the background in use, the common one is the locked entry.
  const auto entries = ProfileTopBgEditPopup::GetBgListItemData(0);
  ASSERT_EQ(entries.size(), 3U) << "the common one and the two of a new player";
  EXPECT_EQ(entries[0].profileBgId, 0);
  EXPECT_TRUE(entries[0].isLocked);
  EXPECT_FALSE(entries[1].isLocked);
  // The script relies on this: pressable[2] is entries[1], the background already in use.
  ASSERT_EQ(ServerData::userInfo->user->bgId, entries[1].profileBgId) << "a new player's";
  OpenOwnProfile();
  // Choosing the one in use and confirming must send nothing, and the count is taken only after
  // idle, when a request would have gone out. The first entry then sends one, and the record ends
  // at 0.
  Play(R"(tap OnClickBgEditButton
wait open profiletopbgeditpopup
tap bgList/pressable[2]
tap 変更する
wait idle
expect requests 0 profile/edit/bg
tap bgList/pressable
tap 変更する
wait request profile/edit/bg
wait idle)");
  EXPECT_EQ(ServerData::userInfo->user->bgId, 0);
}

TEST_F(Profile, ARefusedProfileSaysSoAndLeavesThePlayerWhereSheWas) {
  Play("tap OnClickMenu");
  // With the server's reason, and without one. The menu stays open for another choice.
  for (const std::string fault :
       {R"(code 600001 "このプロフィールは表示できません")", "code 600001"}) {
    const std::string said = fault.ends_with('"') ? "このプロフィールは表示できません"
                                                  : "プロフィールを読み込めませんでした";
    // The failure answers one request, so it is armed again in each pass. The wait for the page
    // mypage shows that the player was not moved to the profile.
    Play("server fail profile/info " + fault + R"(
tap プロフィール
wait request profile/info
wait text )" +
         said + R"(
wait idle
wait page mypage)");
  }
  // No failure is left, so the same menu entry now leads to the profile.
  Play("tap プロフィール\nwait page profile_top\nwait text Lv.1");
}

TEST_F(Profile, ARefusedEditSaysWhyAndOnlyARefusedWordIsCalledOne) {
  OpenOwnProfile();
  // The first code has a text of its own even without a message from the server. The second shows
  // the server's message, and the third, with neither, gets the general text.
  const struct {
    std::string fault;
    std::string said;
  } cases[] = {
      {"code 610001", "使用できない言葉が含まれています"},
      {R"(code 600001 "ただいま変更できません")", "ただいま変更できません"},
      {"code 600002", "変更できませんでした"},
  };
  for (const auto& [fault, said] : cases) {
    SCOPED_TRACE(fault);
    Play("server fail profile/edit/introduction " + fault + R"(
tap OnClickIntroductionEditButton
wait open profiletopintroductioneditpopup
tap inputField
type 星を見に行きます。
tap 変更する
wait closed profiletopintroductioneditpopup
wait text )" +
         said + R"(
wait idle)");
  }
  // Three refused edits leave the introduction as empty as it was at the start.
  EXPECT_EQ(ServerData::userInfo->user->introduction, "");
}

// Ten zero-width spaces, ten ideographic spaces, a turn of direction: the popup sent them as names.
TEST_F(Profile, ANameThatShowsNothingIsNotSentAndAControlCharacterIsNotTyped) {
  OpenOwnProfile();
  Play("tap OnClickNameEditButton\nwait open profiletopnameeditpopup");
  // A script's line loses the blanks at its ends, so those stand between fillers.
  for (const std::string name : {"\u200B\u200B\u200B", "\u3164\u3000\u3000\u3164", "\u3164"}) {
    SCOPED_TRACE(name);
    // The few frames give a wrongly sent request time to go out before the requests are counted.
    Play("tap nickNameInputField\nerase\ntype " + name + "\ntap 変更する\nwait frames 5");
    // The popup must stay open so that the player can type another name; the next pass also relies
    // on it.
    Play("expect requests 0 profile/edit/name\nwait open profiletopnameeditpopup");
  }
  // U+202E and U+200F change the direction of text and are dropped on typing, so only the two
  // letters reach the server. This name comes last because the passes above need a request count
  // of 0.
  Play("tap nickNameInputField\nerase\ntype \u202Eほ\u200Fし\ntap 変更する");
  Play("wait closed profiletopnameeditpopup\nwait request profile/edit/name\nwait idle");
  EXPECT_EQ(ServerData::userInfo->user->nickName, "ほし");
}

// A change that the server refuses says why, and changes nothing.
TEST_F(Profile, ARefusedChangeSaysWhyAndChangesNothing) {
  OpenOwnProfile();
  // Copies the whole record. A pointer would follow any change and compare the record with itself.
  const UserModel before = *ServerData::userInfo->user;
  const struct {
    std::string path;
    std::string steps;
  } cases[] = {
      {"profile/edit/bg",
       "tap OnClickBgEditButton\nwait open profiletopbgeditpopup\ntap bgList/pressable[3]\n"
       "tap 変更する"},
      {"profile/edit/favorite/member/group",
       "tap 履歴\ntap OnClickFavoriteGroup(0)\nwait open profiletopgroupeditpopup\n"
       "tap ヨイヤミ・シアター\ntap 変更する\nwait closed profiletopgroupeditpopup\ntap "
       "プロフィール"},
      {"emblem/update",
       "tap OnClickEmblem(1)\nwait page profile_emblem\ntap groupListScroll/button[2]\n"
       "tap emblemListScroll/pressable"},
  };
  // The order matters. The favourite group's steps return to the profile tab, where the emblem
  // button is, and the emblem case comes last because the check after the loop looks at the page
  // it ends on.
  for (const auto& [path, steps] : cases) {
    SCOPED_TRACE(path);
    Play("server fail " + path + R"( code 600001 "メンテナンス中のため変更できません")" + "\n" +
         steps + "\nwait request " + path +
         "\nwait text メンテナンス中のため変更できません\nwait idle");
  }
  // The emblem that the profile keeps stays the one marked.
  Play("timeout 5\nwait gone 設定中");
  // Fetched again after the changes, in case the record was replaced meanwhile.
  const UserModel& user = *ServerData::userInfo->user;
  EXPECT_EQ(user.bgId, before.bgId);
  EXPECT_EQ(user.favoriteMemberGroup, before.favoriteMemberGroup);
  EXPECT_EQ(user.emblem1, before.emblem1);
}

// From a deck's hints and from a room's visitors, another player's profile takes the place of the
// page that led there, which is built anew on the way back and answers as before.
TEST_F(Profile, AProfileFromAHintOrARoomVisitorTakesThePlaceOfThePageBeneath) {
  const struct {
    std::string way, toPage, page, toProfile;
    std::function<Ref<Object>()> findPage;
  } ways[] = {
      {"a deck's hint", "include tests/journeys/common/music_list.steps\ntap 決定", "quest_deck",
       "tap ヒント\nwait open teamhintpopup\ntap OnClickProfile",
       [] { return Ref<Object>(Scene::Find<QuestDeckPrefabSceneController>()); }},
      {"a room's visitor",
       "tap OnClickRoom\nwait page room_top\nwait open rewardlistpopup\ntap OK\n"
       "wait closed rewardlistpopup",
       "room_top", "tap 訪問\nwait open roomvisitlistpopup\ntap OnClickProfileButton",
       [] { return Ref<Object>(Scene::Find<RoomTopPrefabSceneController>()); }},
  };
  for (const auto& way : ways) {
    // The first way starts from the home page that the fixture opens; a later one must first
    // return there from where the previous way ended.
    if (&way != &ways[0]) Play("tap OnClickMenu\ntap OnClickMypage\nwait page mypage\nwait idle");
    Play(way.toPage + "\nwait page " + way.page + "\nwait idle");
    // The reference is taken while the page is showing. It does not keep the page alive and turns
    // false once the page is destroyed, which is what the check after the profile opens relies on.
    const Ref<Object> beneath = way.findPage();
    ASSERT_TRUE(beneath) << way.way;
    Play(way.toProfile + "\nwait page profile_top\nwait idle");
    EXPECT_FALSE(beneath) << way.way << ": the page is still held beneath the profile";

    // Goes back, follows the same steps to the profile again and returns once more, so the rebuilt
    // page must offer a working way to the profile too.
    Play("back\nwait page " + way.page + "\nwait idle\n" + way.toProfile +
         "\nwait page profile_top\nwait idle\nback\nwait page " + way.page + "\nwait idle");
    // Looks the page up afresh, because the earlier reference belongs to the page that was
    // destroyed.
    EXPECT_TRUE(way.findPage()) << way.way;
  }
}

}  // namespace
}  // namespace ostrel
