// The artist rank that all members' fans together reach: its bonus to every live, the fans to the
// next rank, each member's fans and rank, the list of ranks and their rewards, and the way to the
// fan-up page.
#pragma once

#include <functional>

#include "data/api/models/card_models.h"
#include "data/master/grade_tables.h"
#include "data/master/member_tables.h"
#include "engine/core/cancellation.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BadgeUnit;
class BaseRichText;
class IconUnitComponent;
class Image;
class MemberGridListCell;
class RankRewardCaption;

struct MemberGridListCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  DtoPtr<DTOMember> master;
  // Null when the player has no row for that member.
  Row<UserMemberModel> userMemberModel;
  bool isFavorite = false;
  std::function<void(MemberGridListCell&)> onClick;
};

class MemberGridListCell : public GridCell<MemberGridListCellData> {
  OSTREL_COMPONENT(MemberGridListCell, GridViewCell)

 public:
  using Data = MemberGridListCellData;

  void OnClick();
  const Data& data() const { return item(); }

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<Image> _iconImage;
  Ref<Image> _iconRank;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textFanValue;
  Ref<Node> _iconFavorite;
};

class CardArtistRankPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(CardArtistRankPrefabSceneController, BasePrefabSceneController)

 public:
  void OnClickReward();
  void OnClickFanUp();

 private:
  Task<> OnCreate() override;
  void InitializeMmeberList();
  void OnClickCell(MemberGridListCell& cell);

  Ref<Image> _artistRankIcon;
  Ref<BaseRichText> _textBonusValue;
  Ref<BaseRichText> _textTotal;
  Ref<BaseRichText> _textNext;
  Ref<GridView> _gridView;
  Ref<BadgeUnit> _badgeUnit;
  // Taken when the page is made.
  bool _isExistFanUpItem = false;
};

struct ArtistRankRewardCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  DtoPtr<DTOGradeGroupRank> master;
};

// A rank, the total fans that it spans, its bonus to every live and what it gives, in words beside
// the icons.
class ArtistRankRewardCell : public ListCell<ArtistRankRewardCellData> {
  OSTREL_COMPONENT(ArtistRankRewardCell, ScrollRectViewCell)

 public:
  using Data = ArtistRankRewardCellData;

 private:
  void Show(const Data& data) override;
  Task<> UpdateRewardList(Data data);

  Ref<Image> _artistRankIcon;
  Ref<Node> _listParent;
  Ref<IconUnitComponent> _iconUnitPrefab;
  Ref<BaseRichText> _textScoreUp;
  Ref<RankRewardCaption> _caption;
  Ref<Node> _getGo;
  CancellationSource _imageLoadTaskCancellation;
};

class ArtistRankRewardPopup : public BasePopup {
  OSTREL_COMPONENT(ArtistRankRewardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/artist_rank/top/artistrankrewardpopup_prefab";

 private:
  Task<> OnCreate() override;

  Ref<BaseRichText> _textUpValue;
  Ref<ScrollRectView> _scrollRectView;
};

// "+2.5%": up to seven significant digits, without trailing zeros.
std::string FormatScoreUpPercent(float percent);

}  // namespace ostrel
