/*
 * Fills the artist rank page and its popup of ranks and rewards. The page takes the player's rank
 * and total fans from the user store, looks the rank up in the rank table for the bonus and the
 * next goal, and fills a grid with the available members, each joined to the player's own row for
 * her. The popup lists the released ranks of the same table, and its cells mark those already
 * reached.
 */
#include "card/list/card_artist_rank_page.h"

#include <fmt/format.h>

#include "card/card_page_schedulers.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/message_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/rank_reward_caption.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// Said when the fan-up page is asked for without an item to spend there.
constexpr int kNoFanUpItemMessage = 3180;

// Without user data the player counts as rank 1. The rank table must hold the row for this rank,
// as the page and the popup use the result of Get unchecked.
int UserRank() {
  const auto user = ServerData::userInfo->user;
  return user ? user->rank : 1;
}

}  // namespace

// Seven digits hide the rounding of a float: 0.1f is stored as about 0.100000001 and still gives
// "+0.1%", while 10 gives "+10%".
std::string FormatScoreUpPercent(float percent) {
  return fmt::format("+{:.7g}%", percent);
}

OSTREL_REGISTER(MemberGridListCell, _iconImage, _iconRank, _textName, _textFanValue, _iconFavorite,
                OnClick);

void MemberGridListCell::Show(const Data& data) {
  _textName->SetText(data.master->name);
  _textFanValue->SetFormatText("{0}人", data.userMemberModel ? data.userMemberModel->fan : 0);
  _iconFavorite->SetActive(data.isFavorite);
}

Task<> MemberGridListCell::LoadPictures(Data data) {
  // A member without a row of the player's gets the icon of rank 1, which matches the 0 fans in
  // Show.
  const int rankId = data.userMemberModel ? data.userMemberModel->gradeMemberRankId : 1;
  LoaderTalk::LoadTalkIconDefault(data.master->id, _iconImage);
  co_await LoaderCommon::LoadMemberRankIcon(rankId, _iconRank, DestroyToken());
}

void MemberGridListCell::OnClick() {
  if (item().onClick) item().onClick(*this);
}

OSTREL_REGISTER(CardArtistRankPrefabSceneController, _artistRankIcon, _textBonusValue, _textTotal,
                _textNext, _gridView, _badgeUnit, OnClickReward, OnClickFanUp);

Task<> CardArtistRankPrefabSceneController::OnCreate() {
  const auto user = ServerData::userInfo->user;
  const int rank = UserRank();
  co_await LoaderCommon::LoadArtistRankIcon(rank, _artistRankIcon, DestroyToken());
  _textBonusValue->SetText(
      FormatScoreUpPercent(Master::gradeGroupRank.Get(rank)->totalScoreUpPercent));
  const int totalFan = user ? user->totalFan : 0;
  _textTotal->SetFormatText("{0}人", totalFan);
  // The ids are consecutive; the last row of the table, released or not, is the top. A rank past
  // it, or a gap, has no next row either.
  const auto ranks = Master::gradeGroupRank.All();
  // The empty check comes first, as back() on an empty table is undefined.
  const bool isTop = ranks.empty() || rank == ranks.back()->id;
  const auto next = isTop ? nullptr : Master::gradeGroupRank.Find(rank + 1);
  // Shows the next rank's threshold itself, not the fans still missing: with 1200 fans and a next
  // rank at 2000 it reads 2000. Without a next row it repeats the player's total.
  _textNext->SetFormatText("{0}人", next ? next->totalFan : totalFan);
  InitializeMmeberList();
  _isExistFanUpItem = ServerData::userItem->IsExistsFanUpItem();
  _badgeUnit->SetActive(_isExistFanUpItem);
}

void CardArtistRankPrefabSceneController::InitializeMmeberList() {
  _gridView->SetPrefabCellSize();
  std::vector<MemberGridListCell::Data> records;
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    // The size is read before the record is added, so the first index is 0. The reference holds
    // only until the next emplace_back, which may move the records.
    MemberGridListCell::Data& record = records.emplace_back(static_cast<int>(records.size()));
    record.master = member;
    record.userMemberModel = ServerData::userMember->GetByMasterId(member->id);
    record.onClick = Bind(this, &Self::OnClickCell);
  }
  _gridView->SetItems(std::move(records));
  _gridView->ScrollToTop();
}

void CardArtistRankPrefabSceneController::OnClickCell(MemberGridListCell& cell) {
  Destination::MemberTop(cell.data().master->id);
}

void CardArtistRankPrefabSceneController::OnClickReward() {
  AppliUiPopupManager::Show<ArtistRankRewardPopup>(ArtistRankRewardPopup::kPrefab);
}

void CardArtistRankPrefabSceneController::OnClickFanUp() {
  // Goes by the flag that also set the badge, so the button and the badge agree.
  if (_isExistFanUpItem) {
    OpenPage<CardArtistRankFanUpScheduler>();
    return;
  }
  AppliTooltipManager::instance->ShowPopTooltip(
      MessageClientMasterAccessor::GetMessage(kNoFanUpItemMessage));
}

OSTREL_REGISTER(ArtistRankRewardCell, _artistRankIcon, _listParent, _iconUnitPrefab, _textScoreUp,
                _caption, _getGo);

// The span of fans runs to the next row of the whole table, released or not, as the page's next
// rank does.
void ArtistRankRewardCell::Show(const Data& data) {
  const CancellationToken ct = _imageLoadTaskCancellation.Renew({DestroyToken()});
  _textScoreUp->SetText(FormatScoreUpPercent(data.master->totalScoreUpPercent));
  const int fans = data.master->totalFan;
  _caption->Show(data.master->name, fans,
                 NextRankFans(Master::gradeGroupRank.All(), fans,
                              [](const auto& row) { return row.totalFan; }),
                 DataConvertUtil::RewardList(data.master->rewards).rewardList);
  UpdateRewardList(data);
  // Every rank up to the player's own is marked: at rank 5, row 5 is and row 6 is not.
  _getGo->SetActive(UserRank() >= data.master->id);
  LoaderCommon::LoadArtistRankIcon(data.master->id, _artistRankIcon, ct);
}

// A reused cell still holds the icons of its former rank, so they are removed first. The template
// is kept inactive and only its clones are switched on, each one filled before the next is made.
Task<> ArtistRankRewardCell::UpdateRewardList(Data data) {
  _listParent->DestroyChildren();
  _iconUnitPrefab->SetActive(false);
  for (const auto& reward : DataConvertUtil::RewardList(data.master->rewards, true).rewardList) {
    const Ref<IconUnitComponent> icon = Clone(_iconUnitPrefab, _listParent);
    icon->SetActive(true);
    co_await icon->SetData(reward, {});
  }
}

OSTREL_REGISTER(ArtistRankRewardPopup, _textUpValue, _scrollRectView);

Task<> ArtistRankRewardPopup::OnCreate() {
  _textUpValue->SetText(
      FormatScoreUpPercent(Master::gradeGroupRank.Get(UserRank())->totalScoreUpPercent));
  std::vector<ArtistRankRewardCell::Data> records;
  for (const auto& rank : Master::gradeGroupRank.All()) {
    // Ranks not yet released stay off the list; the index counts only the rows kept, so it has no
    // gaps.
    if (!AppliDateTimeUtil::IsOver(rank->releaseAt)) continue;
    records.emplace_back(static_cast<int>(records.size())).master = rank;
  }
  _scrollRectView->SetItems(std::move(records));
  _scrollRectView->ScrollToTop();
  return {};
}

}  // namespace ostrel
