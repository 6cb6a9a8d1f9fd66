// The talk rooms: which talks a player has, how far each was read, the replies chosen, and the
// faces and backgrounds of the rooms.
//
// A talk goes INIT → TALKING → FINISHED, and finishing it reserves the room's next talk, which the
// client reports ready once its time has come. A talk of a looping group is reserved again for a
// rerun (RE_RESERVED → RE_INIT → RE_TALKING), which starts without its earlier replies.
#include <algorithm>
#include <charconv>
#include <chrono>

#include "data/api/endpoints/talk_endpoints.h"
#include "data/api/models/card_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/appli_enum/stories.h"
#include "data/common/id_list.h"
#include "data/master/talk_tables.h"
#include "data/rules/talk_rules.h"
#include "server/api/route.h"
#include "server/rules/new_player.h"
#include "server/rules/rewards.h"
#include "server/rules/talks.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using Status = AppliEnum::TalkStatus;
constexpr auto kReason = AppliEnum::ReasonType::TALK_FINISHED;

// A rerun of a looping talk comes the next day.
constexpr std::chrono::hours kRerunDelay{24};

// "HH:mm:ss". A blank text is no delay, and a field that is no number counts 0.
std::chrono::seconds ParseDelay(std::string_view text) {
  int fields[3] = {0, 0, 0};
  std::size_t at = 0;
  for (int& field : fields) {
    if (at > text.size()) break;
    const std::size_t end = std::min(text.find(':', at), text.size());
    std::from_chars(text.data() + at, text.data() + end, field);
    at = end + 1;
  }
  return std::chrono::hours(fields[0]) + std::chrono::minutes(fields[1]) +
         std::chrono::seconds(fields[2]);
}

bool IsRunning(const DTOTalk& talk, DateTime now) {
  if (talk.groupId == 0) return true;
  if (!Master::talkGroup.IsExistsId(talk.roomId, talk.groupId)) return false;
  const auto group = Master::talkGroup.Find(talk.roomId, talk.groupId);
  return AppliDateTimeUtil::IsBetween(group->startAt, group->endAt, now);
}

bool IsLoop(const DTOTalk& talk) {
  return talk.groupId != 0 && Master::talkGroup.IsExistsId(talk.roomId, talk.groupId) &&
         Master::talkGroup.Find(talk.roomId, talk.groupId)->isLoop > 0;
}

void Reserve(Call& call, const DTOTalk& master, Status status, std::chrono::seconds delay) {
  UserTalkModel& talk = Give(call, master, status);
  talk.reservedAt = AppliDateTimeUtil::DateTimeTostring(call.Now() + delay);
}

// The room's next talk that the player lacks, after `finished` in table order.
DtoPtr<DTOTalk> NextTalk(Player& player, const DTOTalk& finished) {
  bool isPast = false;
  for (const auto& talk : Master::talk.All()) {
    if (talk->id == finished.id) {
      isPast = true;
    } else if (isPast && talk->roomId == finished.roomId && TalkRules::IsOfTheRoomsRun(*talk) &&
               !TalkOf(player, talk->id)) {
      return talk;
    }
  }
  return nullptr;
}

void OpenRooms(Call& call) {
  Player& player = call.Me();
  for (const auto& room : Master::talkRoom.All()) {
    UserTalkModel* lead = nullptr;
    for (const auto& talk : Master::talk.All()) {
      if (talk->roomId != room->id || talk->isLimited > 0 || !IsRunning(*talk, call.Now()))
        continue;
      const bool isFirstOfRoom = talk->groupId == 0 && !lead;
      if (talk->groupId == 0 && !isFirstOfRoom) continue;
      UserTalkModel& given = Give(call, *talk, Status::INIT);
      if (isFirstOfRoom) lead = &given;
    }
    if (!lead) continue;
    Point(player, *lead);
    RoomOf(player, room->id).themeId = Master::talkTheme.All().front()->id;
  }
  UserTalkItemModel& owned = player.TableOf<UserTalkItemModel>().Single();
  for (const auto& member : player.TableOf<UserMemberModel>().All()) {
    if (Master::talkIcon.IsExistsId(member->talkIconId))
      owned.iconIds = IdList::Append(owned.iconIds, std::to_string(member->talkIconId));
  }
  owned.themeIds = std::to_string(Master::talkTheme.All().front()->id);
}

const NewPlayerStep kFirstTalks(OpenRooms);

TalkInfoResponse GetTalks(Call& call, const TalkInfoPost&) {
  TalkInfoResponse answer;
  answer.user_talk = call.Me().TableOf<UserTalkModel>().All();
  answer.user_talk_room = call.Me().TableOf<UserTalkRoomModel>().All();
  return answer;
}

TalkListResponse GetRoom(Call& call, const TalkListPost& body) {
  Require(Master::talkRoom.IsExistsId(body.talkRoomId), "no such room");
  TalkListResponse answer;
  for (const auto& talk : call.Me().TableOf<UserTalkModel>().All()) {
    if (talk->talkRoomId == body.talkRoomId) answer.user_talk.push_back(talk);
  }
  const auto room = call.Me().TableOf<UserTalkRoomModel>().FindBy(&UserTalkRoomModel::talkRoomId,
                                                                  body.talkRoomId);
  if (room) answer.user_talk_room.push_back(room);
  return answer;
}

DtoPtr<DTOTalkMessage> MessageOf(int talkId, int messageId) {
  if (!Master::talkMessage.IsExistsId(talkId, messageId)) return nullptr;
  return Master::talkMessage.Find(talkId, messageId);
}

void AddReply(Call& call, UserTalkModel& talk, int replyMessageId) {
  const auto reply = MessageOf(talk.talkId, replyMessageId);
  Require(reply && reply->messageType == static_cast<int>(AppliEnum::TalkMessageType::USER_MESSAGE),
          "no such reply");
  if (IdList::Contains(talk.replyMessageIds, replyMessageId)) return;
  talk.replyMessageIds = IdList::Append(talk.replyMessageIds, std::to_string(replyMessageId));
  // A rerun is read again for its own sake: like the talk's reward, a reply pays in the first run
  // only, or a looping talk would pay each day.
  if (Is(talk, Status::INIT) || Is(talk, Status::TALKING)) GrantAll(call, reply->rewards, kReason);
}

// The client reports every picture that it has shown in the room, those of the room's other talks
// too; only this talk's own are kept, and the rest are passed over rather than refused, or the
// talk could never be brought to its end.
void AddPictures(UserTalkModel& talk, const std::string& imageIds) {
  const auto rows = Master::talkMessage.All(talk.talkId);
  for (const auto& name : IdList::Entries(imageIds)) {
    const bool isSent = rows.First([&](const DTOTalkMessage& row) {
      return row.messageType == static_cast<int>(AppliEnum::TalkMessageType::IMAGE) &&
             row.message == name;
    }) != nullptr;
    if (!isSent) continue;
    const auto reported = IdList::Entries(talk.imageIds);
    if (std::ranges::find(reported, name) == reported.end())
      talk.imageIds = IdList::Append(talk.imageIds, name);
  }
}

void Finish(Call& call, UserTalkModel& talk, TalkUpdateResponse& answer) {
  // A talk shown as read for its coming rerun stays reserved.
  if (Is(talk, Status::FINISHED) || Is(talk, Status::RE_RESERVED)) return;
  const bool isFirstRun = Is(talk, Status::INIT) || Is(talk, Status::TALKING);
  const auto master = Master::talk.Get(talk.talkId);
  talk.status = static_cast<int>(Status::FINISHED);
  if (isFirstRun) GrantAll(call, master->rewards, kReason);
  Point(call.Me(), talk);

  if (IsLoop(*master)) {
    talk.status = static_cast<int>(Status::RE_RESERVED);
    talk.reservedAt = AppliDateTimeUtil::DateTimeTostring(call.Now() + kRerunDelay);
  } else if (const auto next = NextTalk(call.Me(), *master)) {
    Reserve(call, *next, Status::RESERVED, ParseDelay(next->sendTime));
    answer.user_talk.push_back(TalkOf(call.Me(), next->id));
  }
}

TalkUpdateResponse UpdateTalk(Call& call, const TalkUpdatePost& body) {
  const Row<UserTalkModel> talk = TalkOf(call.Me(), body.talkId);
  Require(talk != nullptr, "the player has no such talk");
  Require(!Is(*talk, Status::RESERVED), "the talk has not come yet");
  const auto status = static_cast<Status>(body.status);
  Require(status == Status::TALKING || status == Status::RE_TALKING || status == Status::FINISHED,
          "no such step of a talk");

  TalkUpdateResponse answer;
  if (body.replyMessageId != 0) AddReply(call, *talk, body.replyMessageId);
  AddPictures(*talk, body.imageIds);
  if (status == Status::FINISHED) {
    Finish(call, *talk, answer);
  } else if (Is(*talk, Status::INIT)) {
    talk->status = static_cast<int>(Status::TALKING);
  } else if (Is(*talk, Status::RE_INIT)) {
    talk->status = static_cast<int>(Status::RE_TALKING);
  }
  answer.user_talk.insert(answer.user_talk.begin(), talk);
  return answer;
}

TalkReadyResponse MakeReady(Call& call, const TalkReadyPost& body) {
  TalkReadyResponse answer;
  for (const int talkId : IdList::Ids(body.talkIds)) {
    const Row<UserTalkModel> talk = TalkOf(call.Me(), talkId);
    if (!talk || !AppliDateTimeUtil::IsOver(talk->reservedAt, call.Now())) continue;
    if (Is(*talk, Status::RESERVED)) {
      talk->status = static_cast<int>(Status::INIT);
    } else if (Is(*talk, Status::RE_RESERVED)) {
      talk->status = static_cast<int>(Status::RE_INIT);
      talk->replyMessageIds.clear();
    } else {
      continue;
    }
    talk->startAt = call.NowText();
    talk->reservedAt.clear();
    Point(call.Me(), *talk);
    answer.user_talk.push_back(talk);
  }
  return answer;
}

BaseAppliResponse UpdateIcon(Call& call, const TalkIconUpdatePost& body) {
  const auto icon = Master::talkIcon.Find(body.iconId);
  Require(icon && icon->memberId == body.memberId, "no such icon of that member");
  Require(IdList::Contains(call.Me().TableOf<UserTalkItemModel>().Single().iconIds, body.iconId),
          "the player does not own that icon");
  const auto member =
      call.Me().TableOf<UserMemberModel>().FindBy(&UserMemberModel::memberId, body.memberId);
  Require(member != nullptr, "the player has no such member");
  member->talkIconId = body.iconId;
  return {};
}

BaseAppliResponse UpdateTheme(Call& call, const TalkThemeUpdatePost& body) {
  const auto theme = Master::talkTheme.Find(body.themeId);
  Require(theme && TalkRules::IsOfferedIn(*theme, body.roomId), "no such theme for that room");
  Require(IdList::Contains(call.Me().TableOf<UserTalkItemModel>().Single().themeIds, body.themeId),
          "the player does not own that theme");
  const auto room =
      call.Me().TableOf<UserTalkRoomModel>().FindBy(&UserTalkRoomModel::talkRoomId, body.roomId);
  Require(room != nullptr, "the player has no such room");
  room->themeId = body.themeId;
  return {};
}

const Route kRoutes[] = {
    {kTalkInfoEndpoint, GetTalks},         {kTalkListEndpoint, GetRoom},
    {kTalkUpdateEndpoint, UpdateTalk},     {kTalkReadyEndpoint, MakeReady},
    {kTalkIconUpdateEndpoint, UpdateIcon}, {kTalkThemeUpdateEndpoint, UpdateTheme},
};

}  // namespace

}  // namespace ostrel::server
