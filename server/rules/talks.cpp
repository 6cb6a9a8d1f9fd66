/*
 * Keeps a player's talk rows and the room rows that show them in step. Give writes only the talk;
 * Point then copies its id and state into the room. A caller of Give that wants the room to change
 * must therefore call Point afterwards, as GrantTalk does.
 */
#include "server/rules/talks.h"

#include "data/common/appli_enum/stories.h"
#include "server/api/call.h"

namespace ostrel::server {

using Status = AppliEnum::TalkStatus;
using RoomStatus = AppliEnum::TalkRoomStatus;

bool Is(const UserTalkModel& talk, Status status) {
  return talk.status == static_cast<int>(status);
}

UserTalkRoomModel& RoomOf(Player& player, int talkRoomId) {
  return player.TableOf<UserTalkRoomModel>().Obtain(&UserTalkRoomModel::talkRoomId, talkRoomId);
}

Row<UserTalkModel> TalkOf(Player& player, int talkId) {
  return player.TableOf<UserTalkModel>().FindBy(&UserTalkModel::talkId, talkId);
}

void Point(Player& player, const UserTalkModel& talk) {
  UserTalkRoomModel& room = RoomOf(player, talk.talkRoomId);
  room.lastTalkId = talk.talkId;
  // Any status other than RE_INIT and INIT ends up as READ_TALK.
  room.status = static_cast<int>(Is(talk, Status::RE_INIT) ? RoomStatus::LOOP_TALK
                                 : Is(talk, Status::INIT)  ? RoomStatus::NEW_TALK
                                                           : RoomStatus::READ_TALK);
}

UserTalkModel& Give(Call& call, const DTOTalk& master, Status status) {
  UserTalkModel& talk =
      call.Me().TableOf<UserTalkModel>().Obtain(&UserTalkModel::talkId, master.id);
  talk.talkRoomId = master.roomId;
  talk.talkGroupId = master.groupId;
  talk.status = static_cast<int>(status);
  talk.startAt = call.NowText();
  return talk;
}

void GrantTalk(Call& call, int talkId) {
  // Without this, Give would set a talk that the player has back to INIT and restart its time.
  if (TalkOf(call.Me(), talkId)) return;
  UserTalkModel& talk = Give(call, *MasterDataAccessor::talk.Get(talkId), Status::INIT);
  Point(call.Me(), talk);
  // A room that the player has not had yet takes the first theme.
  UserTalkRoomModel& room = RoomOf(call.Me(), talk.talkRoomId);
  // Point has already added the room's row if it was missing, so a themeId of 0, not a missing
  // row, is what marks a new room here.
  if (room.themeId == 0) room.themeId = MasterDataAccessor::talkTheme.All().front()->id;
}

}  // namespace ostrel::server
