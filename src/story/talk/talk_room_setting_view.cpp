/*
 * Runs a talk room's settings: a tab of pictures from its talks, a tab of icons if the room has a
 * member, and a tab of themes. The view controller builds the tab names and the contents as two
 * parallel lists, and a content fills its grid the first time its tab is shown. Cells carry
 * callbacks that lead back to their content, where a tap on a released item posts the choice and a
 * tap on a locked one offers the shop. The choice does not touch the grid itself: the icon and
 * theme grids are rebuilt when a change to the player's member or room rows is announced.
 */
#include "story/talk/talk_room_setting_view.h"

#include <algorithm>

#include "data/api/requests/talk_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/talk_rules.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_obverver.h"
#include "data/stores/story_stores.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/button/tab_controller.h"
#include "widgets/image/base_async_image.h"
#include "widgets/image/full_screen_image_view_controller.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// What the exchange takes for talk icons and themes.
constexpr int kTalkCoinItemId = 140001004;

// The text of kindMessageId is set into the shared message for locked items, so icons and themes
// use the same dialog. Declining it leaves the player where they are.
Task<> OfferShop(int kindMessageId) {
  const std::string message = MessageClientMasterAccessor::GetFormatMessage(
      MessageId::kTalkItemLocked, MessageClientMasterAccessor::GetMessage(kindMessageId));
  if (co_await Confirm("確認", message, "交換所へ")) TransitionToShop();
}

// Takes the text by value, so the coroutine owns it and can move it on.
Task<> Tell(std::string text) {
  co_await AppliTooltipManager::instance->ShowPopTooltip(std::move(text), true,
                                                         AppliEnum::FontColorType::black);
}

}  // namespace

OSTREL_REGISTER(BaseTalkRoomSettingContent);
OSTREL_REGISTER(TalkRoomSettingIconUnit, _iconImage, _selected, _lock, OnClickIcon, OnClickLock);
OSTREL_REGISTER(TalkRoomSettingImageUnit, _thumbnailImage, OnClickThumbnail);
OSTREL_REGISTER(TalkRoomSettingThemeUnit, _bgImage, _selected, _lock, OnClickImage, OnClickLock);
OSTREL_REGISTER(TalkRoomSettingIconContent, _iconGridView, OnClickShopButton);
OSTREL_REGISTER(TalkRoomSettingImageContent, _imageGridView, _noImageText);
OSTREL_REGISTER(TalkRoomSettingThemeContent, _themeGridView, OnClickShopButton);
OSTREL_REGISTER(TalkRoomSettingViewController, _tabController, imageContent, _iconContent,
                _themeContent, OnClickClose);

// Returns the shop and line ids of the first line, in master order, whose price begins with the
// talk coin. Only the front entry of a price counts: a line that asks for another item first and
// the coin second is passed over. With no match, the pair is {0, 0}.
std::pair<int, int> FindTalkExchange() {
  for (const auto& shop : Master::shop.All()) {
    if (!Master::shopCommon.IsExists(shop->id)) continue;
    for (const auto& line : Master::shopCommon.All(shop->id)) {
      const auto price = DataConvertUtil::RewardList(line->consumeItem).rewardList;
      // A line may have no price at all, so the emptiness test must come before front().
      if (!price.empty() && price.front().masterId == kTalkCoinItemId) return {shop->id, line->id};
    }
  }
  return {0, 0};
}

void TransitionToShop() {
  // When no line takes the coin, both ids are 0 and are passed on as they are.
  const auto [shopId, shopCommonId] = FindTalkExchange();
  Destination::Shop(shopId, shopCommonId);
}

// --- The contents ---

void BaseTalkRoomSettingContent::Initialize(int talkRoomId) {
  _talkRoomId = talkRoomId;
  // Makes the next activation call Show again. Initialize has to run before SetContentActive,
  // since Show is given the room id stored here.
  _showed = false;
}

void BaseTalkRoomSettingContent::SetContentActive(bool isActive) {
  // The exchange is reached only when isActive is true, so hiding a tab that was never opened does
  // not use up its first showing. Show comes before the node is activated, so a content starts its
  // filling first.
  if (isActive && !std::exchange(_showed, true)) Show(_talkRoomId);
  GetNode().SetActive(isActive);
}

// Ownership plays no part here: an icon the player owns also drops out of the grid once its period
// is over.
std::vector<DtoPtr<DTOTalkIcon>> TalkRoomSettingIconContent::OfferedIcons(int memberId) {
  std::vector<DtoPtr<DTOTalkIcon>> icons;
  for (const auto& icon : Master::talkIcon.All()) {
    if (icon->memberId == memberId && AppliDateTimeUtil::IsBetween(icon->startAt, icon->endAt))
      icons.push_back(icon);
  }
  return icons;
}

void TalkRoomSettingIconContent::Show(int talkRoomId) {
  // UpdateGridView and OnClickIcon both read this row, so it has to be set before either runs.
  _dtoTalkRoom = Master::talkRoom.Get(talkRoomId);
  UpdateGridView();
  // The selected mark comes from the member's row, so the grid is rebuilt whenever such rows
  // change. Show runs once per Initialize, which keeps this to one subscription.
  ServerObverver::UserMember::UpdateSubject.Subscribe(
      this, [this](const Rows<UserMemberModel>&) { UpdateGridView(); });
}

void TalkRoomSettingIconContent::UpdateGridView() {
  const auto member = ServerData::userMember->GetByMasterId(_dtoTalkRoom->memberId);
  const std::vector<int> owned = ServerData::userTalkItem->GetIconIds();
  std::vector<TalkRoomSettingIconUnit::Data> items;
  for (const auto& icon : OfferedIcons(_dtoTalkRoom->memberId)) {
    TalkRoomSettingIconUnit::Data item(static_cast<int>(items.size()));
    item.iconId = icon->id;
    // Without a member row, no icon is marked as selected.
    item.isSelected = member && member->talkIconId == icon->id;
    item.isReleased = std::ranges::find(owned, icon->id) != owned.end();
    item.onClickIcon = Bind(this, &TalkRoomSettingIconContent::OnClickIcon);
    item.onClickLockedIcon = Bind(this, &TalkRoomSettingIconContent::OnClickLockedIcon);
    items.push_back(std::move(item));
  }
  _iconGridView->SetItems(std::move(items));
  // The rebuild after a chosen icon also brings the grid back to its top.
  _iconGridView->ScrollToTop();
}

Task<> TalkRoomSettingIconContent::OnClickIcon(int iconId) {
  // A refusal that this screen is left to answer changed nothing, so nothing is said.
  const auto request = std::make_shared<TalkIconUpdateRequest>();
  request->requestBody = {.memberId = _dtoTalkRoom->memberId, .iconId = iconId};
  co_await request->Post();
  if (!request->ok) co_return;
  co_await Tell("アイコンを変更しました");
}

// The icon id is ignored because every locked icon leads to the same exchange. The method is no
// coroutine itself and simply passes on the task of OfferShop.
Task<> TalkRoomSettingIconContent::OnClickLockedIcon(int) {
  return OfferShop(MessageId::kTalkIcon);
}

std::vector<std::string> TalkRoomSettingImageContent::SentPictures(int talkRoomId) {
  std::vector<std::string> names;
  for (const auto& talk : ServerData::userTalk->All()) {
    if (talk->talkRoomId != talkRoomId) continue;
    for (const auto& name : ServerData::userTalk->GetImageIds(talk->talkId)) names.push_back(name);
  }
  // std::unique removes only neighbouring duplicates, so the names must be sorted first: b, a, b
  // becomes a, b, b and then a, b.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void TalkRoomSettingImageContent::UpdateGridView() {
  const auto names = SentPictures(_talkRoomId);
  _noImageText->SetActive(names.empty());
  // With no pictures, the text is shown and the grid is left untouched.
  if (names.empty()) return;
  std::vector<TalkRoomSettingImageUnit::Data> items;
  for (const auto& name : names) {
    TalkRoomSettingImageUnit::Data item(static_cast<int>(items.size()));
    item.filename = name;
    item.onClickThumbnail = Bind(this, &TalkRoomSettingImageContent::OnClickThumbnail);
    items.push_back(std::move(item));
  }
  _imageGridView->SetItems(std::move(items));
  _imageGridView->ScrollToTop();
}

// The name is taken by value because it is used again after the wait for the view, when the cell's
// data may have changed.
Task<> TalkRoomSettingImageContent::OnClickThumbnail(std::string filename) {
  const auto view =
      co_await OpenView<FullScreenImageViewController>(FullScreenImageViewController::kPrefab);
  if (view) view->Initialize(LoaderTalk::GetTalkPictureAssetPath(filename));
}

// Unlike icons, which are matched by member, themes are matched to the room through TalkRules.
std::vector<DtoPtr<DTOTalkTheme>> TalkRoomSettingThemeContent::OfferedThemes(int talkRoomId) {
  std::vector<DtoPtr<DTOTalkTheme>> themes;
  for (const auto& theme : Master::talkTheme.All()) {
    if (TalkRules::IsOfferedIn(*theme, talkRoomId) &&
        AppliDateTimeUtil::IsBetween(theme->startAt, theme->endAt))
      themes.push_back(theme);
  }
  return themes;
}

void TalkRoomSettingThemeContent::Show(int talkRoomId) {
  _dtoTalkRoom = Master::talkRoom.Get(talkRoomId);
  UpdateGridView();
  // The room page listens to the same subject, so one announcement renews the selected mark here
  // and the background behind this view.
  ServerObverver::UserTalkRoom::UpdateSubject.Subscribe(
      this, [this](const Rows<UserTalkRoomModel>&) { UpdateGridView(); });
}

void TalkRoomSettingThemeContent::UpdateGridView() {
  const auto room = ServerData::userTalkRoom->GetByMasterId(_dtoTalkRoom->id);
  const std::vector<int> owned = ServerData::userTalkItem->GetThemeIds();
  std::vector<TalkRoomSettingThemeUnit::Data> items;
  for (const auto& theme : OfferedThemes(_dtoTalkRoom->id)) {
    TalkRoomSettingThemeUnit::Data item(static_cast<int>(items.size()));
    item.themeId = theme->id;
    // Without a room row no theme is marked, although the page itself falls back to theme 0 in
    // that case.
    item.isSelected = room && room->themeId == theme->id;
    item.isReleased = std::ranges::find(owned, theme->id) != owned.end();
    item.onClickTheme = Bind(this, &TalkRoomSettingThemeContent::OnClickTheme);
    item.onClickLockedTheme = Bind(this, &TalkRoomSettingThemeContent::OnClickLockedTheme);
    items.push_back(std::move(item));
  }
  _themeGridView->SetItems(std::move(items));
  _themeGridView->ScrollToTop();
}

// The new background is not loaded here; that is left to the page, once the changed room row is
// announced.
Task<> TalkRoomSettingThemeContent::OnClickTheme(int themeId) {
  const auto request = std::make_shared<TalkThemeUpdateRequest>();
  request->requestBody = {.roomId = _dtoTalkRoom->id, .themeId = themeId};
  co_await request->Post();
  if (!request->ok) co_return;
  co_await Tell("背景を変更しました");
}

Task<> TalkRoomSettingThemeContent::OnClickLockedTheme(int) {
  return OfferShop(MessageId::kTalkTheme);
}

// --- The cells ---

void TalkRoomSettingIconUnit::UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) {
  // A reused cell gets new data here, so later taps refer to the item now shown. The cast yields
  // null for another item type, so the grid must hand over this unit's own Data.
  _data = std::dynamic_pointer_cast<Data>(itemData);
  _iconImage->Load(LoaderTalk::GetTalkIconAssetPath(_data->iconId));
  _selected->SetActive(_data->isSelected);
  _lock->SetActive(!_data->isReleased);
}

void TalkRoomSettingIconUnit::OnClickIcon() {
  // Only a released icon that is not in use yet goes on to OnClickIcon of the content, so tapping
  // the current icon sends no request.
  if (_data && !_data->isSelected && _data->isReleased) _data->onClickIcon(_data->iconId);
}

void TalkRoomSettingIconUnit::OnClickLock() {
  if (_data) _data->onClickLockedIcon(_data->iconId);
}

void TalkRoomSettingImageUnit::UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  // The grid loads the thumbnail; the picture itself is loaded from another path when the
  // full-screen view opens.
  _thumbnailImage->Load(LoaderTalk::GetTalkPictureThumbnailAssetPath(_data->filename));
}

void TalkRoomSettingImageUnit::OnClickThumbnail() {
  if (_data) _data->onClickThumbnail(_data->filename);
}

void TalkRoomSettingThemeUnit::UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  _bgImage->Load(LoaderTalk::GetTalkThemeBgAssetPath(_data->themeId));
  _selected->SetActive(_data->isSelected);
  _lock->SetActive(!_data->isReleased);
}

void TalkRoomSettingThemeUnit::OnClickImage() {
  // The same rule as for icons: a tap on the theme in use or on a locked one posts nothing.
  if (_data && !_data->isSelected && _data->isReleased) _data->onClickTheme(_data->themeId);
}

void TalkRoomSettingThemeUnit::OnClickLock() {
  if (_data) _data->onClickLockedTheme(_data->themeId);
}

// --- The view ---

TalkRoomSettingViewController::TalkRoomSettingViewController()
    : _imageTabName("写真"), _iconTabName("アイコン"), _themeTabName("背景") {}

Task<> TalkRoomSettingViewController::OnCreate() {
  _context = GetViewContext<TalkRoomSettingViewContext>();
  const auto room = Master::talkRoom.Get(_context->talkRoomId);
  std::vector<std::string> names{_imageTabName};
  _contentList = {imageContent};
  // A room without a member has no icon tab, which shifts the themes from index 2 to 1. Names and
  // contents must therefore be added together, or a tab would open the wrong content.
  if (room->memberId > 0) {
    names.push_back(_iconTabName);
    _contentList.push_back(_iconContent);
  }
  names.push_back(_themeTabName);
  _contentList.push_back(_themeContent);
  _tabController->Initialize(
      {.tabButtonNameList = names,
       .initIndex = _context->initContentIndex,
       .onClickTab = Bind(this, &TalkRoomSettingViewController::OnClickTab)});
  // All contents need their room id before the first OnClickTab, which may call Show at once.
  for (const auto& content : _contentList) content->Initialize(_context->talkRoomId);
  OnClickTab(_context->initContentIndex);
  return {};
}

// Shows one content and hides the others. An index outside the list hides them all, and a repeated
// index does not fill the grid a second time.
void TalkRoomSettingViewController::OnClickTab(int index) {
  for (int i = 0; i < std::ssize(_contentList); ++i) _contentList[i]->SetContentActive(i == index);
}

}  // namespace ostrel
