// A rank of a member on the list of her rank rewards: the rank, the fans that it spans and what it
// gives, in words beside the icons, marked once it is reached.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/rules/data_convert_util.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class Image;
class MemberRankRewardItemCell;
class RankRewardCaption;

struct MemberRankRewardCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  int memberRank = 0;
  std::optional<std::vector<DataConvertUtil::RewardData>> rewardList;
  bool isGet = false;
};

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

}  // namespace ostrel
