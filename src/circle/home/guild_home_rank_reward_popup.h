// Every rank of a circle with its picture and the rewards of its daily bonus, opened at the
// circle's own rank.
#pragma once

#include <vector>

#include "data/api/models/guild_models.h"
#include "data/rules/data_convert_util.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class IconUnitComponent;
class Image;
class Text;

class GuildHomeRankRewardItemCell : public Component {
  OSTREL_COMPONENT(GuildHomeRankRewardItemCell, Component)

 public:
  void Initialize(DataConvertUtil::RewardData reward);

 private:
  Ref<IconUnitComponent> _iconUnit;
};

// What one cell needs, filled by SetRewardList and read by Show and LoadPictures.
struct GuildHomeRankRewardCellData : ScrollRectViewItemData {
  // The id of the level's master row, used both as the shown number and to pick the picture.
  int level = 0;
  std::vector<DataConvertUtil::RewardData> rewards;
  bool isCurrent = false;
};

// Show fills text and icons at once, while LoadPictures is a task of its own, so they need not
// wait for the picture.
class GuildHomeRankRewardCell : public ListCell<GuildHomeRankRewardCellData> {
  OSTREL_COMPONENT(GuildHomeRankRewardCell, ScrollRectViewCell)

 public:
  using Data = GuildHomeRankRewardCellData;

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<Node> _nowRankObj;
  Ref<Image> _rankIconImage;
  Ref<Node> _rewardParent;
  // Template for the reward icons. Show clones it under `_rewardParent` after destroying the
  // children there, so it must not be one of them.
  Ref<GuildHomeRankRewardItemCell> _rewardItemCell;
  OptionalRef<Text> _rankText;
};

class GuildHomeRankRewardPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeRankRewardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/home/popup/guildhomerankrewardpopup_prefab";

  // A null circle leaves the popup unfilled.
  void Initialize(Row<GuildModel> guildInfo);
  Task<> SetRewardList(int guildLevel);

 private:
  Ref<Image> _rankIconImage;
  Ref<ScrollRectView> _scrollRectView;
};

}  // namespace ostrel
