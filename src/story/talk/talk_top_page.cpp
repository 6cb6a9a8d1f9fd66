/*
 * Draws the talk top from two sources: master tables give names and previews, the server's stores
 * give status and start times. UpdateGridView sorts the store's rooms, turns them into items and
 * hands them to the grid, whose cells look everything else up again by room id. Updates of rooms
 * or members run the same path, so a redraw picks up new rows even when the items stay. A tap
 * travels back from the cell through its item's callback to the controller, which stacks the
 * room's page.
 */
#include "story/talk/talk_top_page.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/stories.h"
#include "data/master/talk_tables.h"
#include "data/stores/server_obverver.h"
#include "data/stores/story_stores.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "shell/loaders/cast_loaders.h"
#include "story/talk/talk_schedulers.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using Status = AppliEnum::TalkStatus;

// A higher rank comes earlier, because SortRooms sorts downwards. A missing talk and a status
// outside the three groups both give 0 and sink to the end.
int OrderOf(const Row<UserTalkModel>& talk) {
  if (!talk) return 0;
  switch (static_cast<Status>(talk->status)) {
    case Status::INIT:
    case Status::TALKING:
      return 3;
    case Status::RE_INIT:
    case Status::RE_TALKING:
      return 2;
    case Status::FINISHED:
    case Status::RESERVED:
    case Status::RE_RESERVED:
      return 1;
  }
  return 0;
}

}  // namespace

OSTREL_REGISTER(TalkRoomUnit, _iconImage, _nameText, _previewText, _dateText, _favoriteIcon,
                _newBadgeIcon, _loopBadgeIcon, OnClick);
OSTREL_REGISTER(TalkTopPrefabSceneController, _talkRoomGridView, OnClickHome, OnClickMenu);

void TalkRoomUnit::UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  const int roomId = _data->talkRoomId;
  const auto room = MasterDataAccessor::talkRoom.Get(roomId);
  const auto userRoom = ServerData::userTalkRoom->GetByMasterId(roomId);
  // The preview is read below without a test; UpdateGridView has already left out rooms whose
  // latest talk is not in the table.
  const auto talk = MasterDataAccessor::talk.Get(userRoom->lastTalkId);
  const auto userTalk = ServerData::userTalk->GetByMasterId(userRoom->lastTalkId);

  _iconImage->Load(LoadIcon(roomId));
  _nameText->SetText(room->name);
  _previewText->SetText(talk->preview);
  // The player's row may be missing even where the master talk exists; the date is then blank.
  _dateText->SetText(userTalk
                         ? AppliDateTimeUtil::DateTimeTostring(
                               AppliDateTimeUtil::StringToDateTime(userTalk->startAt), DATE_FORMAT)
                         : "");
  _favoriteIcon->SetActive(_data->isFavorite);
  const auto status = static_cast<AppliEnum::TalkRoomStatus>(userRoom->status);
  _newBadgeIcon->SetActive(status == AppliEnum::TalkRoomStatus::NEW_TALK);
  _loopBadgeIcon->SetActive(status == AppliEnum::TalkRoomStatus::LOOP_TALK);
}

// The cell may be handed another room before the icon comes: only the latest load is shown.
Task<> TalkRoomUnit::LoadIcon(int talkRoomId) {
  co_await LoaderTalk::LoadTalkRoomIcon(talkRoomId, _iconImage->image());
}

void TalkRoomUnit::OnClick() {
  // A cell can be tapped only to effect once it has an item, and the item a callback.
  if (_data && _data->onClick) _data->onClick(_data->talkRoomId);
}

std::vector<Row<UserTalkRoomModel>> TalkTopPrefabSceneController::SortRooms(
    const RowList<UserTalkRoomModel>& rooms) {
  std::vector<Row<UserTalkRoomModel>> sorted(rooms.begin(), rooms.end());
  // The rank is compared first and the start only among equal ranks. A TALKING talk from 10:00 (3)
  // thus precedes a RE_TALKING one from 12:00 (2), and that precedes a FINISHED one from 13:00
  // (1). Without a player's row the key is 0 with a default date.
  const auto keyOf = [](const Row<UserTalkRoomModel>& room) {
    const auto talk = ServerData::userTalk->GetByMasterId(room->lastTalkId);
    return std::pair(OrderOf(talk),
                     talk ? AppliDateTimeUtil::StringToDateTime(talk->startAt) : DateTime{});
  };
  // Stable, so rooms with equal keys keep the store's order and do not swap places between
  // updates, which would look like a new order to UpdateGridView.
  std::ranges::stable_sort(sorted, std::greater{}, keyOf);
  return sorted;
}

Task<> TalkTopPrefabSceneController::OnCreate() {
  UpdateGridView();
  // Subscribed after the first drawing; the handlers ignore the rows they are given and read the
  // whole store again.
  ServerObverver::UserTalkRoom::UpdateSubject.Subscribe(
      this, [this](const Rows<UserTalkRoomModel>&) { UpdateGridView(); });
  ServerObverver::UserMember::UpdateSubject.Subscribe(
      this, [this](const Rows<UserMemberModel>&) { UpdateGridView(); });
  return {};
}

void TalkTopPrefabSceneController::UpdateGridView() {
  const auto rooms = SortRooms(ServerData::userTalkRoom->All());
  std::vector<int> roomIds;
  std::vector<TalkRoomUnit::Data> items;
  for (const auto& room : rooms) {
    // A room without its latest talk cannot be drawn; the server always sends both.
    if (!MasterDataAccessor::talk.Find(room->lastTalkId)) continue;
    // Numbered by the items kept, not by the position in rooms, so a skipped room leaves no gap.
    TalkRoomUnit::Data item(static_cast<int>(items.size()));
    item.talkRoomId = room->talkRoomId;
    item.onClick = Bind(this, &TalkTopPrefabSceneController::OnClickTalkRoomUnit);
    items.push_back(std::move(item));
    roomIds.push_back(room->talkRoomId);
  }
  // Every answer announces the rooms, with or without rows: unless the order changed, the grid
  // only draws its cells again and stays where the player left it.
  if (roomIds == _shownRoomIds) return _talkRoomGridView->RefreshView();
  // Remembered only when the items are replaced, so the next comparison is with what the grid
  // really holds.
  _shownRoomIds = std::move(roomIds);
  _talkRoomGridView->SetItems(std::move(items));
  _talkRoomGridView->ScrollToTop();
}

void TalkTopPrefabSceneController::OnClickTalkRoomUnit(int talkRoomId) {
  OpenPage<TalkRoomScheduler>(
      [&](TalkRoomSceneContext& context) { context.talkRoomId = talkRoomId; }, PageOpening::Stack);
}

void TalkTopPrefabSceneController::OnClickHome() {
  Destination::Mypage();
}

void TalkTopPrefabSceneController::OnClickMenu() {
  Destination::Menu();
}

}  // namespace ostrel
