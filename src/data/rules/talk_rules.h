// What the client and the server agree on about talks.
#pragma once

namespace ostrel {

struct DTOTalkTheme;
struct UserTalkModel;

namespace TalkRules {

// A theme whose room list is empty is offered in every room.
bool IsOfferedIn(const DTOTalkTheme& theme, int talkRoomId);
// The member has written and the player has not read it all: a first run or a rerun under way.
bool IsUnread(const UserTalkModel& talk);

}  // namespace TalkRules
}  // namespace ostrel
