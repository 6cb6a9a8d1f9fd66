/*
 * Copies records into widgets and turns taps back into calls on the record. The frame unit takes
 * its record by value through Initialize, while the list cells get theirs through UpdateContent,
 * which must set everything a cell shows or the previous record shows through. The click handlers
 * read the stored record and not the widgets, so a tap reports whatever was bound last.
 */
#include "room/top/room_top_units.h"

#include "data/common/appli_enum/cards.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/master/message_tables.h"
#include "engine/core/wait.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "room/display/room_display_controller.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/picture_load.h"
#include "shell/loaders/room_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/on_off_button.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

namespace Master = MasterDataAccessor;

OSTREL_REGISTER(RoomTopFrameSelectUnit, _cardImage, _frameImage, _selectedObj, _lockObj, OnClick,
                OnClickDisable);
OSTREL_REGISTER(RoomTopItemListCategoryUnit, _nameText, _selectFrame, OnClick);
OSTREL_REGISTER(RoomTopItemListInteriorUnit, _nameText, _infoButton, _thumbnailItemImage,
                _thumbnailBromideImage, _countText, _disblePlaceButton, OnClickInfoButton,
                OnClickPlaceButton, OnClickPlaceButtonDisable);
OSTREL_REGISTER(RoomTopPageChangeUnit, _thumbnailImage, _thumbnailLoading, _nameText,
                _isPublicButton, _frameObj, OnClick);

// The lock is set before the first wait, so it is right while the pictures still load. The card
// and its frame load side by side, and the task ends when both are done.
Task<> RoomTopFrameSelectUnit::Initialize(Data data) {
  _data = std::move(data);
  _lockObj->SetActive(_data.isLocked);
  co_await WhenAll(WithoutResult(SpriteLoader::LoadImageFromAssetBundlePath(
                       _data.cardAssetBundleName, _cardImage)),
                   LoadBromideImage());
}

Task<> RoomTopFrameSelectUnit::LoadBromideImage() {
  if (_data.bromideFrameId >= 1) {
    _frameImage->SetSprite(co_await LoaderRoom::LoadRoomBromideFrame(_data.bromideFrameId));
  }
  // Runs after the wait, so this line switches a frame on only once its sprite is set. Id 0 skips
  // the load above and hides the node.
  _frameImage->GetNode().SetActive(_data.bromideFrameId > 0);
}

void RoomTopFrameSelectUnit::SetSelected(bool isSelected) {
  _selectedObj->SetActive(isSelected);
}

void RoomTopFrameSelectUnit::OnClick() {
  if (_data.isLocked) return;
  if (_data.onClick) _data.onClick(_data.exceed);
}

Task<> RoomTopFrameSelectUnit::OnClickDisable() {
  // Tells the player what unlocks the level. Each lookup may find nothing, and its part of the
  // name is then empty: series A and member B give 【A】B, an unknown card gives 【】.
  const auto card = Master::card.Find(_data.cardId);
  const auto series = card ? Master::cardSeries.Find(card->seriesId) : nullptr;
  const auto member = card ? Master::member.Find(card->memberId) : nullptr;
  const std::string name =
      "【" + (series ? series->name : "") + "】" + (member ? member->name : "");
  co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      "解放条件", Format(MessageClientMasterAccessor::GetMessage(3202), name, _data.exceed), true,
      false, "閉じる", "");
}

void RoomTopItemListCategoryUnit::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  // A record of another type casts to null: the widgets keep their old content, but taps do
  // nothing, since OnClick checks _data.
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (!_data) return;
  _nameText->SetText(_data->name);
  _nameText->SetFontColor(_data->isSelected ? AppliEnum::FontColorType::white
                                            : AppliEnum::FontColorType::black);
  _selectFrame->SetActive(_data->isSelected);
}

void RoomTopItemListCategoryUnit::OnClick() {
  if (_data && _data->onClick) _data->onClick(_data->category, _data->roomItemTypeId);
}

void RoomTopItemListInteriorUnit::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (!_data) return;
  const auto& data = *_data;
  const bool isBromide = data.category == RoomItemCategory::BROMIDE;
  _nameText->SetText(data.name);
  // One cell serves both kinds of picture, so both nodes are set every time; otherwise a cell that
  // showed a bromide before would keep it beside the new item.
  _thumbnailItemImage->GetNode().SetActive(!isBromide);
  _thumbnailBromideImage->GetNode().SetActive(isBromide);
  switch (data.category) {
    case RoomItemCategory::BG:
      _thumbnailItemImage->Load(
          LoaderRoom::LoadRoomBgThumbnail(data.masterId, _thumbnailItemImage->image()));
      break;
    case RoomItemCategory::DISPLAY:
      _thumbnailItemImage->Load(
          LoaderRoom::LoadRoomDisplayThumbnail(data.masterId, _thumbnailItemImage->image()));
      break;
    case RoomItemCategory::ROOMITEM:
      _thumbnailItemImage->Load(
          LoaderRoom::LoadRoomItemThumbnail(data.masterId, _thumbnailItemImage->image()));
      break;
    case RoomItemCategory::BROMIDE:
      _thumbnailBromideImage->Load(LoaderCard::GetCardSpriteAssetBundlePath(
          data.imageName, AppliEnum::CardSizeType::S, AppliEnum::CardImageType::Bg));
      break;
  }
  // Backgrounds and displays hide the count. The text is still set below, but it shows only for
  // the other two, as 2/3 for two placed out of three owned.
  const bool isCounted = isBromide || data.category == RoomItemCategory::ROOMITEM;
  _countText->GetNode().SetActive(isCounted);
  _countText->SetText(Format("{0}/{1}", data.setCount, data.ownCount));
  _infoButton->SetActive(!isBromide);
  // With 3 owned, 2 placed leaves placing open and 3 placed closes it; with none owned it is
  // closed. OnClickPlaceButton repeats this test, so change both together.
  _disblePlaceButton->SetActive(data.ownCount == 0 || data.setCount >= data.ownCount);
}

void RoomTopItemListInteriorUnit::OnClickInfoButton() {
  // Also reached from the disabled place button, so a bromide can come through here although its
  // own info button is hidden.
  if (_data && _data->onClickInfo) _data->onClickInfo(_data->category, _data->masterId);
}

void RoomTopItemListInteriorUnit::OnClickPlaceButton() {
  if (!_data || _data->ownCount == 0 || _data->setCount >= _data->ownCount) return;
  if (_data->onClickPlace) _data->onClickPlace(_data->category, _data->masterId);
}

void RoomTopPageChangeUnit::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (!_data) return;
  // A cell shows other pages as the grid scrolls; a late picture of an earlier one must not land.
  const CancellationToken token = _cts.Renew({DestroyToken()});
  _thumbnailLoading->Load(UpdateThumbnail(token), token);
  _nameText->SetText(_data->name);
  _isPublicButton->SetOnOff(_data->isPublic, /*isForce=*/true);
  _frameObj->SetActive(_data->isSelected);
}

Task<> RoomTopPageChangeUnit::UpdateThumbnail(CancellationToken ct) {
  // UpdateContent must have set _data first, as it is read here without a check. With no display
  // the texture is cleared, or a reused cell would go on showing another page's picture.
  const auto display = _data->roomDisplayControllerForScreenshot;
  if (!display) {
    _thumbnailImage->SetTexture(nullptr);
    co_return;
  }
  co_await display->ShowScreenshot(_data->serverId, _thumbnailImage, ct);
}

void RoomTopPageChangeUnit::OnClick() {
  if (_data && _data->onClick) _data->onClick(_data->pageIndex);
}

}  // namespace ostrel
