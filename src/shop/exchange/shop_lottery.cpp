/*
 * Works out the chances of a lottery for its detail popup, and runs the opening of a box after an
 * exchange. LotteryChances turns the rarity and reward tables into rows of text, which
 * ShopLotteryDetailPopup puts in its list. The view controller clones its boxes and gives each the
 * same first reward, so the box the player picks does not affect the prize. A tap goes from the
 * cell to OnOpenAnimetionStart, which blocks further taps, and the end of the animation to
 * OnOpenAnimetionEnd; only after that does OnClickNext close the view.
 */
#include "shop/exchange/shop_lottery.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "data/rules/shop_rules.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "shell/loaders/reward_loader.h"
#include "shell/loaders/room_loader.h"
#include "shop/common/shop_item_base.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// What a chance reads as: three decimals at most, and no trailing zeros.
std::string ChanceText(float chance) {
  // Rounds in thousandths: 14.285714 becomes 14285.714, then 14286, and reads "14.286%". The work
  // is done in double, so the shortest text for the result has no stray digits.
  const double rounded = std::nearbyint(static_cast<double>(chance) * 1000) / 1000;
  return fmt::format("{}%", rounded);
}

}  // namespace

OSTREL_REGISTER(ShopLotteryDetailCell, _nameText, _probabilityText);
OSTREL_REGISTER(ShopLotteryDetailPopup, _nameText, _itemIcon, _list);
OSTREL_REGISTER(ShopLotteryCell, _packageObj, _rewardImage, _prizeNameText, _animation,
                OnClickGacha, AnimationEnd);
OSTREL_REGISTER(ShopLotteryPrefabViewController, _packageParent, _packagePrefab, _touchMask,
                _hintText, OnClickNext);

// --- The chances ---

std::optional<std::vector<ShopLotteryDetailCell::Data>> LotteryChances(int lotteryId) {
  if (!Master::shopLotteryRarity.IsExists(lotteryId) ||
      !Master::shopLotteryReward.IsExists(lotteryId)) {
    return std::nullopt;
  }
  const auto rarities = Master::shopLotteryRarity.All(lotteryId);
  const auto prizeRows = Master::shopLotteryReward.All(lotteryId);

  // Rates are weights and need not add up to 100. Rates of 1 and 3 give a total of 4 and shares of
  // 0.25 and 0.75.
  float total = 0;
  for (const auto& rarity : rarities) total += rarity->rate;
  std::map<int, float> share;
  std::map<int, float> pickupSum;
  for (const auto& rarity : rarities) {
    share[rarity->rarity] = rarity->rate / total;
    // Multipliers are summed within one rarity, because a prize competes only with others of its
    // rarity for that rarity's share.
    float sum = 0;
    for (const auto& prize : prizeRows) {
      if (prize->rarity == rarity->rarity) sum += prize->pickupMultiplier;
    }
    pickupSum[rarity->rarity] = sum;
  }

  DtoVector<DTOShopLotteryReward> prizes(prizeRows.begin(), prizeRows.end());
  // Prizes with the same ascOrder keep the order of the table.
  std::ranges::stable_sort(prizes, {}, &DTOShopLotteryReward::ascOrder);
  std::vector<ShopLotteryDetailCell::Data> chances;
  for (const auto& prize : prizes) {
    // A prize whose rarity has no rate is left out. Without this check the map lookups below would
    // insert zeros and the chance would come out as 0 / 0.
    if (!share.contains(prize->rarity)) continue;
    ShopLotteryDetailCell::Data data;
    // Counted from the rows kept so far, so a skipped prize leaves no gap.
    data.index = static_cast<int>(chances.size());
    const auto first = DataConvertUtil::RewardList(prize->rewards, true).rewardList;
    // A prize with several rewards goes by the name of the first.
    data.name = first.empty() ? "" : first.front().name;
    // With a share of 0.25 and multipliers 1 and 3 in the rarity, the second prize gets 0.25 * 3 /
    // 4 * 100 = 18.75, shown as "18.75%".
    const float chance =
        share[prize->rarity] * prize->pickupMultiplier / pickupSum[prize->rarity] * 100;
    data.probability = ChanceText(chance);
    chances.push_back(std::move(data));
  }
  return chances;
}

// --- The contents ---

void ShopLotteryDetailCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  // A record of another type blanks both texts, so nothing stays from the row the cell showed
  // before.
  const auto* data = dynamic_cast<const Data*>(itemData.get());
  _nameText->SetText(data ? data->name : "");
  _probabilityText->SetText(data ? data->probability : "");
}

void ShopLotteryDetailPopup::Initialize(DtoPtr<DTOShopStock> stock,
                                        const std::vector<DataConvertUtil::RewardData>& rewards) {
  // Has to come before UpdateRewards fills the list, and is done even when there is no stock.
  _list->SetPrefabCellSize(true);
  if (!stock) return;
  UpdateInfo(*stock, rewards);
  UpdateRewards(stock->lotteryId);
}

void ShopLotteryDetailPopup::UpdateInfo(const DTOShopStock& stock,
                                        const std::vector<DataConvertUtil::RewardData>& rewards) {
  _nameText->SetText(stock.name);
  // The stock's own picture comes first, then its first reward, and the empty icon only when it
  // has neither.
  if (!stock.thumbnail.empty()) {
    _itemIcon->SetThumbnail(stock.thumbnail, false);
  } else if (!rewards.empty()) {
    _itemIcon->SetReward(rewards.front());
  } else {
    _itemIcon->SetNoData();
  }
}

void ShopLotteryDetailPopup::UpdateRewards(int lotteryId) {
  const auto chances = LotteryChances(lotteryId);
  // Without chances the list is left as it is, while the name and icon are already set.
  if (!chances) return;
  CellItems items;
  for (const auto& chance : *chances) {
    items.push_back(std::make_shared<ShopLotteryDetailCell::Data>(chance));
  }
  _list->UpdateContents(std::move(items));
  _list->RefreshView();
}

// --- A box ---

Task<> ShopLotteryCell::Initialize(Row<RewardModel> reward, Callback onAnimationStart,
                                   Callback onAnimationEnd) {
  // Stored before anything can return or wait, so a box reports its opening even without a reward
  // or while its picture is loading.
  _onAnimationStart = std::move(onAnimationStart);
  _onAnimationEnd = std::move(onAnimationEnd);
  if (!reward) co_return;
  const auto type = static_cast<RewardType>(reward->type);
  _prizeNameText->SetText(
      Format("{0}×{1}", ShopUtil::GetGoodsName(type, reward->masterId), reward->number));
  // Room items have their own loader, which hands back a sprite to set here. For other types the
  // loader is given the image itself.
  if (reward->type == static_cast<int>(RewardType::ROOMITEM)) {
    auto sprite = co_await LoaderRoom::GetRoomItemSprite(reward->masterId, true, DestroyToken());
    _rewardImage->SetSprite(std::move(sprite));
    co_return;
  }
  co_await LoaderReward::LoadIconUnitImage(
      {.rewardType = static_cast<RewardType>(reward->type), .masterId = reward->masterId},
      _rewardImage, true, DestroyToken());
}

void ShopLotteryCell::OnClickGacha() {
  _packageObj->SetActive(false);
  _animation->AnimationStart(Bind(this, &Self::AnimationEnd));
  // Tells the view that this box is opening, which makes it cover the others.
  if (const auto callback = _onAnimationStart) callback();
}

void ShopLotteryCell::AnimationEnd() {
  if (const auto callback = _onAnimationEnd) callback();
}

// --- The view ---

void ShopLotteryPrefabViewController::Initialize(const Rows<RewardModel>& rewards,
                                                 std::function<void()> onOpened) {
  _onOpened = std::move(onOpened);
  // With no rewards this is null: the boxes still appear and open, but without a name or picture.
  const Row<RewardModel> first = rewards.empty() ? nullptr : rewards.front();
  for (int i = 0; i < ShowGachaCount; ++i) {
    const Ref<ShopLotteryCell> cell = Clone(_packagePrefab, _packageParent);
    cell->GetNode().SetActive(true);
    cell->Initialize(first, Bind(this, &Self::OnOpenAnimetionStart),
                     Bind(this, &Self::OnOpenAnimetionEnd));
  }
  // The mask must let taps through until a box is chosen.
  _touchMask->SetTakesTouches(false);
  UpdateDiscription();
}

void ShopLotteryPrefabViewController::UpdateDiscription() {
  _hintText->SetText(std::string(isGachaOpened ? AfterText : BeforeText));
}

void ShopLotteryPrefabViewController::OnOpenAnimetionStart() {
  // No second box opens.
  _touchMask->SetTakesTouches(true);
  _hintText->GetNode().SetActive(false);
}

void ShopLotteryPrefabViewController::OnOpenAnimetionEnd() {
  // Set before UpdateDiscription, which picks the hint by it. The touch mask stays on, so the
  // remaining boxes cannot be opened afterwards.
  isGachaOpened = true;
  _hintText->GetNode().SetActive(true);
  UpdateDiscription();
  if (const auto callback = _onOpened) callback();
}

void ShopLotteryPrefabViewController::OnClickNext() {
  // Ignores taps until the animation has ended, so the view cannot be closed this way before the
  // prize has been shown.
  if (!isGachaOpened) return;
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
