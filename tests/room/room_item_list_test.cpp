/*
 * Checks the order in which the room's item popup lists goods, and which of them it lets the
 * player place. The fixture places two copies of one good on a room page that is not shown, then
 * leaves the popup open for the tests to question directly.
 */
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "room/top/room_top_item_list_popup.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using Category = RoomTopItemListPopup::Category;
using testing::ElementsAre;

class RoomItemList : public GameTest {
 protected:
  // Both penlights stand on the second page, which is not the one shown.
  RoomItemList() {
    // This first visit gets the reward popup out of the way. The page is changed from mypage, and
    // the room is then entered again with the new contents.
    Play(
        "tap OnClickRoom\nwait page room_top\nwait open rewardlistpopup\ntap OK\nwait closed "
        "rewardlistpopup\nwait idle\nback\nwait page mypage");
    Play(
        R"(player room-page 2 {"bgItemId":1,"displayItemId":1,"roomItems":[)"
        R"({"posX":0,"posY":0,"roomItemId":1001},{"posX":1,"posY":0,"roomItemId":1001}],"bromides":[]})");
    Play(
        "tap OnClickRoom\nwait page room_top\nwait idle\ntap 編集\ntap アイテム\n"
        "wait open roomtopitemlistpopup\nwait idle");
  }

  // Gives a row as id, copies placed and copies owned, in the popup's own order: "1001 2/2" has no
  // copy free.
  static std::vector<std::string> Listed(Category category, int typeId) {
    std::vector<std::string> rows;
    for (const auto& item :
         Scene::Find<RoomTopItemListPopup>()->GetInteriorListItemList(category, typeId)) {
      rows.push_back(std::to_string(item.masterId) + " " + std::to_string(item.setCount) + "/" +
                     std::to_string(item.ownCount));
    }
    return rows;
  }
};

TEST_F(RoomItemList, GoodsWithCopiesFreeComeFirstThenThoseAllPlacedThenThoseNotOwned) {
  // 1002 comes before 1001 although its id is higher, because its one copy is free.
  EXPECT_THAT(Listed(Category::ROOMITEM, 1),
              ElementsAre("1002 0/1", "1001 2/2", "1003 0/0", "1004 0/0", "1005 0/0", "1006 0/0"));
  EXPECT_THAT(Listed(Category::ROOMITEM, 2),
              ElementsAre("2001 0/1", "2002 0/1", "2003 0/0", "2004 0/0"));
  // Walls and shelves that are owned have no count, and come first.
  EXPECT_THAT(Listed(Category::BG, 0), ElementsAre("1 0/1", "2 0/0", "3 0/0", "4 0/0"));
}

TEST_F(RoomItemList, AGoodWhoseCopiesAreAllPlacedIsNotHandedToTheRoom) {
  const auto popup = Scene::Find<RoomTopItemListPopup>();
  // The refused good goes first, since a good that is accepted closes the popup.
  popup->OnClickPlace(Category::ROOMITEM, 1001);
  Play("wait idle");
  EXPECT_TRUE(Scene::Find<RoomTopItemListPopup>());
  popup->OnClickPlace(Category::ROOMITEM, 1002);
  Play("wait closed roomtopitemlistpopup\nwait text 収納");
}

}  // namespace
}  // namespace ostrel
