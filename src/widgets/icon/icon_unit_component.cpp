/*
 * Shows a reward either as a card or as a picture with a count, and answers taps on it. The other
 * SetData and SetPackage both end in SetData(Data), which stores the data and switches between the
 * two forms. ShowCard, LoadPicture, ShowCount and the tap handlers all read that stored copy, so
 * it has to be replaced before they run.
 */
#include "widgets/icon/icon_unit_component.h"

#include <string>

#include "data/api/models/card_models.h"
#include "data/rules/data_convert_util.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_unit.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using AppliEnum::ExtraRewardType;

std::string CountText(int count, ExtraRewardType extra) {
  if (extra == ExtraRewardType::NONE) return Format("×{0}", count);
  // The range test relies on the order of the enumerators, with both ends included. A count of 3
  // reads "×3" for an ordinary reward, "3" for experience, and nothing for other extra rewards.
  const bool isExperience = extra >= ExtraRewardType::CHALLENGE_EXP_COLLECTION &&
                            extra <= ExtraRewardType::CHALLENGE_EXP_SPECIAL;
  return isExperience ? std::to_string(count) : "";
}

}  // namespace

OSTREL_REGISTER(IconUnitComponent, _size, _mainImage, _countObject, _count, _iconObject, _cardUnit,
                _isShowDetail, OnClick, OnLongTap);

Task<> IconUnitComponent::SetData(Data data) {
  _data = std::move(data);
  const bool isCard = _data.rewardType == RewardType::CARD;
  _iconObject->SetActive(!isCard);
  _cardUnit->SetActive(isCard);
  if (isCard) {
    // Clears the task of an earlier picture, so that PictureLoad does not hand it out for a card.
    _pictureLoad = {};
    ShowCard();
  } else {
    LoadPicture();
    ShowCount();
  }
  return {};
}

Task<> IconUnitComponent::SetData(const DataConvertUtil::RewardData& rewardData,
                                  std::function<void()> onClick) {
  return SetData({.rewardType = rewardData.rewardType,
                  .masterId = rewardData.masterId,
                  .count = rewardData.number,
                  .eventId = rewardData.eventId,
                  .onClick = std::move(onClick)});
}

Task<> IconUnitComponent::SetPackage(std::string_view rewardsStr) {
  const auto rewards = DataConvertUtil::RewardList(rewardsStr).rewardList;
  // An empty list still goes through SetData, so that the reward and the click callback set before
  // are replaced.
  if (rewards.empty()) return SetData({.isShowCount = false});
  const DataConvertUtil::RewardData& first = rewards.front();
  return SetData({.rewardType = first.rewardType,
                  .masterId = first.masterId,
                  .count = rewards.size() == 1 ? first.number : 0,
                  .isShowCount = rewards.size() == 1,
                  .eventId = first.GetEventId()});
}

void IconUnitComponent::ShowCard() {
  const auto card = std::make_shared<UserCardModel>();
  card->cardId = _data.masterId;
  card->selectedExceed = _data.cardExceedLevel;
  // The card unit forwards its long tap here, so a card obeys `_isShowDetail` and opens its
  // details in the same way as a picture.
  _cardUnit->SetData({.userCardModel = card, .onLongTap = Bind(this, [this] { OnLongTap(); })});
}

void IconUnitComponent::LoadPicture() {
  // Renewing ends the load before, so that an older picture cannot replace this one.
  const CancellationToken token = _mainImageLoadTaskCancellation.Renew({DestroyToken()});
  const LoaderReward::RewardData reward{_data.rewardType, _data.masterId, _data.cardExceedLevel,
                                        _data.eventId, _data.extraRewardType};
  // A kind of reward without a picture must not keep that of the reward before.
  _mainImage->image()->SetSprite(nullptr);
  _pictureLoad = _mainImage->Load(
      SpriteLoader::reward.LoadIconUnitImage(reward, _mainImage->image(), false, token), token);
}

void IconUnitComponent::ShowCount() {
  // Without a count object the text is not touched either. A template that has the object must
  // therefore also have `_count`.
  if (!_countObject) return;
  _countObject->SetActive(_data.isShowCount);
  _count->SetText(CountText(_data.count, _data.extraRewardType));
}

// Sized rather than scaled, so that rows and grids make room for it and its count stays legible.
void IconUnitComponent::SetSize(Size size) {
  constexpr float kFullSize = 200;
  _size = size;
  if (size == Size::CUSTOM) return;
  // The sides come to 80 for S, 100 for M and 200 for L.
  const float side = kFullSize * (size == Size::S ? 0.4f : size == Size::M ? 0.5f : 1);
  GetNode().SetSize({side, side});
}

void IconUnitComponent::SetDisable(bool isDisable) {
  // Only the picture changes colour; the card unit is not touched.
  _mainImage->image()->SetColor(Color::Rgb(isDisable ? 0x808080 : 0xFFFFFF));
}

void IconUnitComponent::OnClick() {
  // Called through a copy, because the callback may set new data on this unit and so replace the
  // stored function while it runs.
  if (const auto onClick = _data.onClick) onClick();
}

Task<> IconUnitComponent::OnLongTap() {
  if (!_isShowDetail || _data.extraRewardType != ExtraRewardType::NONE) co_return;
  co_await AppliUiPopupManager::ShowItemDetailPopup(
      {.rewardType = _data.rewardType, .masterId = _data.masterId, .eventId = _data.eventId});
}

}  // namespace ostrel
