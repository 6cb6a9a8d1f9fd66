/*
 * Fills a talk room's screen from master data and the player's own rows: the theme, the name, the
 * list of talks and one conversation. Opening runs in a fixed order: theme, title, list,
 * subscriptions, and the conversation last. After that, a change to the player's rooms reruns the
 * theme step, and a change to the player's talks rebuilds the list. A tap on a cell goes through
 * the callback in its item data back to the controller, which hands the talk id to the message
 * manager.
 */
#include "story/talk/talk_room_page.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/stories.h"
#include "data/stores/server_obverver.h"
#include "data/stores/story_stores.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "story/talk/talk_room_message_manager.h"
#include "story/talk/talk_room_setting_view.h"
#include "story/talk/talk_schedulers.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using Status = AppliEnum::TalkStatus;

// Covers both reserved statuses, whereas TalkUnit::UpdateContent closes a cell for RESERVED alone.
bool IsReserved(const UserTalkModel& talk) {
  return talk.status == static_cast<int>(Status::RESERVED) ||
         talk.status == static_cast<int>(Status::RE_RESERVED);
}

// Rank for the descending sort in ListedTalks, so a higher number stands nearer the top: INIT (5)
// comes before RE_TALKING (4), which comes before FINISHED (3). A talk without a row gets 1, just
// below RESERVED, and 0 is left for a status outside the cases.
int OrderOf(const Row<UserTalkModel>& talk) {
  if (!talk) return 1;
  switch (static_cast<Status>(talk->status)) {
    case Status::INIT:
    case Status::TALKING:
      return 5;
    case Status::RE_INIT:
    case Status::RE_TALKING:
      return 4;
    case Status::FINISHED:
    case Status::RE_RESERVED:
      return 3;
    case Status::RESERVED:
      return 2;
  }
  return 0;
}

// A talk in a group depends on the group's period alone; its isLimited flag and the player's row
// are not looked at. Outside a group, a limited talk needs a row that is past both reserved
// statuses.
bool IsListed(const DTOTalk& talk, const Row<UserTalkModel>& userTalk) {
  if (talk.groupId != 0) {
    // A group id with no group row hides the talk, and this test has to precede the dereference of
    // the group below.
    if (!MasterDataAccessor::talkGroup.IsExistsId(talk.roomId, talk.groupId)) return false;
    const auto group = MasterDataAccessor::talkGroup.Find(talk.roomId, talk.groupId);
    return AppliDateTimeUtil::IsBetween(group->startAt, group->endAt);
  }
  return talk.isLimited <= 0 || (userTalk && !IsReserved(*userTalk));
}

std::string ShortDate(const std::string& text) {
  return AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::StringToDateTime(text),
                                             TalkUnit::DATE_FORMAT);
}

}  // namespace

OSTREL_REGISTER(TalkUnit, _contentRoot, _titleText, _previewText, _dateText, _newBadgeIcon,
                _loopBadgeIcon, _disable, _disableMessage, OnClick, OnClickDisable);
OSTREL_REGISTER(TalkRoomPrefabSceneController, _bgImage, _headerImage, _talkRoomNameText,
                _talkListScrollView, _messageManager, OnClickTalk, OnClickSetting, OnClickMenu);

void TalkUnit::UpdateContent(const std::shared_ptr<ScrollRectViewItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  const auto userTalk = ServerData::userTalk->GetByMasterId(_data->dtoTalk->id);
  // A RE_RESERVED talk still counts as open, so its title and preview stay readable.
  const bool isOpen = userTalk && userTalk->status != static_cast<int>(Status::RESERVED);
  _contentRoot->SetActive(isOpen);
  _disable->SetActive(!isOpen);
  // Beyond this point userTalk is not null, which the reads of startAt and status rely on.
  if (!isOpen) return;
  _titleText->SetText(_data->dtoTalk->title);
  _previewText->SetText(_data->dtoTalk->preview);
  _dateText->SetText(ShortDate(userTalk->startAt));
  const auto status = static_cast<Status>(userTalk->status);
  _newBadgeIcon->SetActive(status == Status::INIT || status == Status::TALKING);
  _loopBadgeIcon->SetActive(status == Status::RE_INIT || status == Status::RE_TALKING);
}

void TalkUnit::OnClick() {
  if (_data && _data->onClick) _data->onClick(_data->dtoTalk->id);
}

Task<> TalkUnit::OnClickDisable() {
  co_await AppliTooltipManager::instance->ShowPopTooltip(_disableMessage->GetText(), true,
                                                         AppliEnum::FontColorType::black);
}

std::vector<DtoPtr<DTOTalk>> TalkRoomPrefabSceneController::ListedTalks(int talkRoomId) {
  std::vector<DtoPtr<DTOTalk>> talks;
  for (const auto& talk : MasterDataAccessor::talk.All()) {
    if (talk->roomId == talkRoomId &&
        IsListed(*talk, ServerData::userTalk->GetByMasterId(talk->id)))
      talks.push_back(talk);
  }
  // Talks of equal rank are ordered by start, the later first. Talks without a row all share the
  // key (1, DateTime::min()), so the stable sort leaves them in master order.
  const auto keyOf = [](const DtoPtr<DTOTalk>& talk) {
    const auto userTalk = ServerData::userTalk->GetByMasterId(talk->id);
    return std::pair(OrderOf(userTalk), userTalk
                                            ? AppliDateTimeUtil::StringToDateTime(userTalk->startAt)
                                            : DateTime::min());
  };
  std::ranges::stable_sort(talks, std::greater{}, keyOf);
  return talks;
}

Task<> TalkRoomPrefabSceneController::OnCreate() {
  _context = GetSceneContext<TalkRoomSceneContext>();
  const auto room = ServerData::userTalkRoom->GetByMasterId(_context->talkRoomId);
  co_await ThemeSetting();
  TitleSetting();
  UpdateTalkListScroll();
  // A theme chosen in the settings shows at once; answers and arrivals renew the list.
  ServerObverver::UserTalkRoom::UpdateSubject.Subscribe(
      this, [this](const Rows<UserTalkRoomModel>&) { ThemeSetting(); });
  // Subscribed before the conversation is shown, so a status change that arrives while ShowTalk is
  // running already renews the list.
  ServerObverver::UserTalk::UpdateSubject.Subscribe(
      this, [this](const Rows<UserTalkModel>&) { UpdateTalkListScroll(); });
  // A room that the player has no row of yet has no latest talk: the conversation stays empty.
  const int talkId = _context->talkId != 0 ? _context->talkId : room ? room->lastTalkId : 0;
  // A talk named by the context wins over the room's latest one: with 0 in the context and a
  // lastTalkId of 12, talk 12 opens.
  if (talkId != 0) co_await _messageManager->ShowTalk(talkId);
}

Task<> TalkRoomPrefabSceneController::ThemeSetting() {
  const auto room = ServerData::userTalkRoom->GetByMasterId(_context->talkRoomId);
  // A room without a row uses theme 0. As _shownThemeId starts at -1, the first call loads even
  // that one.
  const int themeId = room ? room->themeId : 0;
  // Every answer announces the rooms: only a new theme is loaded again.
  if (std::exchange(_shownThemeId, themeId) == themeId) co_return;
  // Background and header load side by side, and the task ends when both are done.
  co_await WhenAll(_bgImage->Load(LoaderTalk::GetTalkThemeBgAssetPath(themeId)),
                   LoaderTalk::LoadTalkThemeHeader(themeId, _headerImage));
}

void TalkRoomPrefabSceneController::TitleSetting() {
  _talkRoomNameText->SetText(MasterDataAccessor::talkRoom.Get(_context->talkRoomId)->name);
}

void TalkRoomPrefabSceneController::UpdateTalkListScroll() {
  std::vector<TalkUnit::Data> items;
  for (const auto& talk : ListedTalks(_context->talkRoomId)) {
    TalkUnit::Data item(static_cast<int>(items.size()));
    item.dtoTalk = talk;
    item.onClick = Bind(this, &TalkRoomPrefabSceneController::OnClickTalk);
    items.push_back(std::move(item));
  }
  _talkListScrollView->SetItems(std::move(items));
  _talkListScrollView->RefreshView();
  // Every rebuild returns the list to its top, also when an update arrives while the player is
  // further down.
  _talkListScrollView->SetScrollPosition(0);
}

void TalkRoomPrefabSceneController::OnClickTalk(int talkId) {
  _messageManager->ShowTalk(talkId);
}

Task<> TalkRoomPrefabSceneController::OnClickSetting() {
  auto context = std::make_shared<TalkRoomSettingViewController::TalkRoomSettingViewContext>();
  context->talkRoomId = _context->talkRoomId;
  // Index 0 is valid in every room, because the settings view puts the picture tab first whether
  // or not the room has an icon tab.
  context->initContentIndex = 0;
  co_await OpenView(TalkRoomSettingViewController::kPrefab, context);
}

void TalkRoomPrefabSceneController::OnClickMenu() {
  Destination::Menu();
}

}  // namespace ostrel
