// Two small popups about one member: the rewards of her ranks, with those reached marked, and the
// question whether she is the one chosen.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/master/grade_tables.h"
#include "data/rules/data_convert_util.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class IconUnitComponent;
class Image;
class RankRewardCaption;

class MemberRankRewardItemCell : public Component {
  OSTREL_COMPONENT(MemberRankRewardItemCell, Component)

 public:
  // Without a reward, an empty item.
  Task<> Initialize(std::optional<DataConvertUtil::RewardData> reward);

 private:
  Ref<IconUnitComponent> _iconUnit;
};

struct MemberRankRewardCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  int memberRank = 0;
  std::optional<std::vector<DataConvertUtil::RewardData>> rewardList;
  bool isGet = false;
};

// A rank, the fans that it spans and what it gives, in words beside the icons.
class MemberRankRewardCell : public ListCell<MemberRankRewardCellData> {
  OSTREL_COMPONENT(MemberRankRewardCell, ScrollRectViewCell)

 public:
  using Data = MemberRankRewardCellData;
  static constexpr std::string_view RankFormat = "ランク{0}";

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;
  void UpdateRewardItems(const Data& data);

  Ref<Image> _rankIcon;
  Ref<Node> _getObj;
  Ref<Node> _rewardParent;
  Ref<MemberRankRewardItemCell> _rewardPrefab;
  Ref<RankRewardCaption> _caption;
};

class MemberRankRewardPopup : public BasePopup {
  OSTREL_COMPONENT(MemberRankRewardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/memberrankrewardpopup/memberrankrewardpopup_prefab";

  void Initialize(int memberId, int nowRank);
  void InitializeRewardList(const DtoVector<DTOGradeMemberReward>& rows, int nowRank);

 private:
  Ref<ScrollRectView> _scrollRectView;
};

class MemberSelectConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(MemberSelectConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/memberselectconfirmpopup_prefab";

  void Initialize(int memberId, std::function<void()> callback);

 private:
  Task<> OnClickPositive() override;

  Ref<Image> _memberImage;
  std::function<void()> _callback;
};

}  // namespace ostrel
