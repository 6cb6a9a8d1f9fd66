// The card pictures of one member: one entry for each stage of her cards that has a picture of its
// own. A released picture opens full screen and can be a favourite; a locked one says how to get
// it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/album/member_album_page.h"
#include "data/api/models/card_models.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class CardUnit;
class TabController;
struct MemberCardSceneContext;

struct MemberCardCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  // Made for the picture: the card at the entry's stage.
  std::shared_ptr<const UserCardModel> userCard;
  bool isNew = false;
  bool isRelease = false;
  bool isFavorite = false;
  std::function<void(int)> onFavorite;
};

class MemberCardCell : public GridCell<MemberCardCellData> {
  OSTREL_COMPONENT(MemberCardCell, GridViewCell)

 public:
  using Data = MemberCardCellData;

  Task<> OnClickCell();
  void OnClickFavorite();

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<CardUnit> _cardUnit;
  Ref<Node> _favoriteOffIconObj;
  Ref<Node> _favoriteOnIconObj;
  Ref<Node> _newObj;
  Ref<Node> _disableObj;
};

class MemberCardPrefabSceneController : public MemberBasePrefabSceneController {
  OSTREL_COMPONENT(MemberCardPrefabSceneController, MemberBasePrefabSceneController)

 public:
  enum class TabType { CARD = 0, STILL = 1 };
  static constexpr char NoneFavoriteCard[] = "カード";
  static constexpr char NoneFavoriteStill[] = "ストーリースチル";
  static constexpr char NoneStillText[] = "ストーリースチルはまだありません";

  Task<> OnClickBack() override;
  void OnClickFilter();
  void OnClickTab(int index);

  const std::vector<MemberCardCellData>& Entries() const { return _cardCells; }

 private:
  Task<> OnCreate() override;
  void InitializeCardList(int memberId);
  // A story shows its scenes, its cast and its movies, but no picture of its own that an album
  // could keep, so there is no still to list: the tab says so.
  void InitializeStillList(int) { _stillCells.clear(); }
  void UpdateList();
  void UpdateNoDiscriptionText(bool isListData);
  Task<> OnFavoriteCard(int index);
  void OnSubscribeUserCards(const Rows<UserCardModel>& rows);

  Ref<TabController> _tabController;
  Ref<GridView> _gridView;
  Ref<BaseRichText> _noneDescriptionText;

  std::shared_ptr<MemberCardSceneContext> _context;
  std::vector<MemberCardCellData> _cardCells;
  std::vector<MemberCardCellData> _stillCells;
  int _currentTabIndex = 0;
  std::vector<std::string> _confirms;
};

}  // namespace ostrel
