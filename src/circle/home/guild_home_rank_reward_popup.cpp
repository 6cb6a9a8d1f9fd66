/*
 * Builds one list record for each circle level in the master table, marks the circle's own and
 * jumps the list to it. The popup makes the records and the scroll view shows them through cells,
 * where Show clones an icon for each reward and LoadPictures fetches the rank picture.
 */
#include "circle/home/guild_home_rank_reward_popup.h"

#include "data/master/guild_tables.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/loaders/page_loaders.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeRankRewardItemCell, _iconUnit);
OSTREL_REGISTER(GuildHomeRankRewardCell, _nowRankObj, _rankIconImage, _rewardParent,
                _rewardItemCell, _rankText);
OSTREL_REGISTER(GuildHomeRankRewardPopup, _rankIconImage, _scrollRectView);

void GuildHomeRankRewardItemCell::Initialize(DataConvertUtil::RewardData reward) {
  _iconUnit->SetData({.rewardType = reward.rewardType,
                      .masterId = reward.masterId,
                      .count = reward.number,
                      .isShowCount = true});
}

// A cell is reused for other ranks, so its icons are made anew each time.
void GuildHomeRankRewardCell::Show(const Data& data) {
  _nowRankObj->SetActive(data.isCurrent);
  if (_rankText) _rankText->SetText(Format("ランク{0}", data.level));
  _rewardParent->DestroyChildren();
  for (const auto& reward : data.rewards) {
    const auto cell = Clone(_rewardItemCell, _rewardParent);
    // The clone is switched on explicitly, so the template it is copied from can stay inactive.
    cell->GetNode().SetActive(true);
    cell->Initialize(reward);
  }
}

Task<> GuildHomeRankRewardCell::LoadPictures(Data data) {
  co_await LoaderGuild::LoadImageRank(data.level, _rankIconImage);
}

void GuildHomeRankRewardPopup::Initialize(Row<GuildModel> guildInfo) {
  if (!guildInfo) return;
  SetRewardList(guildInfo->levelId);
}

Task<> GuildHomeRankRewardPopup::SetRewardList(int guildLevel) {
  std::vector<GuildHomeRankRewardCell::Data> records;
  // Stays 0 when no row has the circle's level, so the list then opens at its first entry.
  int current = 0;
  for (const auto& level : MasterDataAccessor::guildLevel.All()) {
    // Must come before emplace_back: the size is then the index of the record about to be added.
    // With rows 1, 2, 3 and level 3, two records exist at that point, so `current` becomes 2.
    if (level->id == guildLevel) current = static_cast<int>(records.size());
    auto& record = records.emplace_back();
    record.level = level->id;
    record.rewards = DataConvertUtil::RewardList(level->rewards, true).rewardList;
    record.isCurrent = level->id == guildLevel;
  }
  _scrollRectView->SetItems(std::move(records));
  // The jump needs the items in place, as `current` counts in their order.
  _scrollRectView->JumpTo(current, CellAlignment::Middle);
  co_await LoaderGuild::LoadImageRank(guildLevel, _rankIconImage);
}

}  // namespace ostrel
