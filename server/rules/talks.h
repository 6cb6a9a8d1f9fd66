// The talks that a player has, and the room that shows each.
#pragma once

#include "data/api/models/story_models.h"
#include "data/master/talk_tables.h"

namespace ostrel::AppliEnum {
enum class TalkStatus;
}  // namespace ostrel::AppliEnum

namespace ostrel::server {

class Call;
class Player;

bool Is(const UserTalkModel& talk, AppliEnum::TalkStatus status);
UserTalkRoomModel& RoomOf(Player& player, int talkRoomId);
Row<UserTalkModel> TalkOf(Player& player, int talkId);
// The room shows this talk first, as new, as a rerun or as read.
void Point(Player& player, const UserTalkModel& talk);
// The talk begins now in that state; a row that the player has is begun again.
UserTalkModel& Give(Call& call, const DTOTalk& master, AppliEnum::TalkStatus status);
// A talk that a reward brings: it starts at once, unless the player has it already.
void GrantTalk(Call& call, int talkId);

}  // namespace ostrel::server
