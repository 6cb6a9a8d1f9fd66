/*
 * Shows one header out of a list and passes changes in the stores, and values set by the page, on
 * to it. Initialize() makes the subscriptions and hides everything until SetHeaderType() picks a
 * header. Updates that come while there is no current header are dropped, so SetHeaderType()
 * refreshes the new one from the stores itself. The title, help and back parts are set separately
 * and do not depend on the type.
 */
#include "shell/header/appli_header.h"

#include "data/stores/server_data.h"
#include "data/stores/server_obverver.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/header/header.h"
#include "shell/loaders/picture_load.h"

namespace ostrel {

OSTREL_REGISTER(AppliHeader, _headerList, _pageTitleObj, _pageTitleBase,
                _pageTitleBaseWidthOnlyTitle, _pageTitleBaseWidthWithHelpButton, _pageTitleImage,
                _helpButton, _backButton, _menuButton, OnClickHelp, OnClickBack, OnClickMenu);

void AppliHeader::Initialize() {
  HideHeader();
  SetActive(false);
  FollowUserInfo();
  // On the unscaled clock, so the stamina keeps being refreshed when the game's time is slowed or
  // stopped.
  Timer::Every(this, 1, [this] { OnSecond(); }, Clock::Unscaled);
  ServerObverver::UserCurrency::Currency.Subscribe(this, &AppliHeader::UpdateCurrency);
  ServerObverver::UserItem::Coin.Subscribe(this, &AppliHeader::UpdateCoin);
}

void AppliHeader::FollowUserInfo() {
  // Cancelled first, so that repeated calls leave one subscription, to the userInfo that exists
  // now.
  _userInfoSubscription.Cancel();
  _userInfoSubscription =
      ServerData::userInfo->userInfoObservable.Subscribe(this, &AppliHeader::UpdateUserInfo);
}

void AppliHeader::OnSecond() {
  if (GetNode().ActiveInHierarchy()) UpdateStamina();
}

void AppliHeader::HideHeader() {
  for (const Ref<Header>& header : _headerList) header->SetActive(false);
}

void AppliHeader::SetHeaderType(AppliEnum::HeaderType type) {
  // The same type again changes nothing, so a header hidden by SetHeader(false) stays hidden.
  if (type == _currentHeaderType) return;
  _currentHeaderType = type;
  SetActive(true);
  HideHeader();
  _currentHeader = nullptr;
  if (type == AppliEnum::HeaderType::NONE) return;

  // The list has no entry for NONE, hence the offset: the type of value 1 takes entry 0.
  _currentHeader = _headerList.at(static_cast<int>(type) - 1);
  _currentHeader->SetActive(true);
  // The title page makes the stores anew, and the header may outlive a visit there.
  FollowUserInfo();
  UpdateUserInfo();
  UpdateStamina();
  UpdateCurrency();
  UpdateCoin();
}

void AppliHeader::SetHeader(bool isShow) {
  // The header stays the current one while hidden, so updates still reach it.
  if (_currentHeader) _currentHeader->SetActive(isShow);
}

Task<> AppliHeader::SetTitle(int imageId) {
  // Renewed for 0 as well, so that a load begun for an earlier title does not count as the latest
  // any more.
  const CancellationToken latest = _titleLoad.Renew({DestroyToken()});
  _pageTitleObj->SetActive(imageId != 0);
  if (imageId == 0) co_return;
  // Hidden until the new picture is there, or the earlier page's title would show during the load.
  _pageTitleImage->SetActive(false);
  co_await SpriteLoader::LoadImageFromAssetBundlePath(
      Format("misc/textures/page_title/{0}_png", imageId), _pageTitleImage, false, latest);
  _pageTitleImage->SetActive(true);
}

void AppliHeader::SetHelpButton(bool isShow, std::function<void()> callback) {
  _helpButton->SetActive(isShow);
  _onClickHelpCallback = std::move(callback);
  // The base is widened to make room for the button; its height is kept.
  const float width = isShow ? _pageTitleBaseWidthWithHelpButton : _pageTitleBaseWidthOnlyTitle;
  _pageTitleBase->SetSizeDelta({width, _pageTitleBase->SizeDelta().y});
}

void AppliHeader::SetBackButton(bool isShow, std::function<void()> callback) {
  _backButton->SetActive(isShow);
  _onClickBackCallback = std::move(callback);
}

void AppliHeader::UpdateUserInfo() {
  if (_currentHeader) _currentHeader->UpdateUserInfo();
}

void AppliHeader::UpdateStamina() {
  if (_currentHeader) _currentHeader->UpdateStamina();
}

void AppliHeader::UpdateCurrency() {
  if (_currentHeader) _currentHeader->UpdateCurrency();
}

void AppliHeader::UpdateCoin() {
  if (_currentHeader) _currentHeader->UpdateCoin();
}

void AppliHeader::SetGachaTicketActive(bool isActive) {
  if (_currentHeader) _currentHeader->SetGachaTicketActive(isActive);
}

void AppliHeader::SetGachaTicketValue(int value) {
  if (_currentHeader) _currentHeader->SetGachaTicketValue(value);
}

void AppliHeader::SetGachaPtActive(bool isActive) {
  if (_currentHeader) _currentHeader->SetGachaPtActive(isActive);
}

void AppliHeader::SetGachaPtValue(int value) {
  if (_currentHeader) _currentHeader->SetGachaPtValue(value);
}

void AppliHeader::SetItemCount(const std::vector<ItemCountUnit::Data>& list) {
  if (_currentHeader) _currentHeader->SetItemCount(list);
}

// The callbacks are copied, since the page that they lead to replaces them.
void AppliHeader::OnClickHelp() {
  if (const auto callback = _onClickHelpCallback) callback();
}

void AppliHeader::OnClickBack() {
  // An empty callback is allowed, and the click then does nothing.
  if (const auto callback = _onClickBackCallback) callback();
}

void AppliHeader::OnClickMenu() {
  Destination::Menu();
}

}  // namespace ostrel
