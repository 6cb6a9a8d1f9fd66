// The enumerations of stories and talks. Their numbers travel to the server, into saves and into
// bundle names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

// Also the first digit of a story id.
enum class StoryType { ARTIST = 1, PROFILE, SIDE, EVENT };
enum class StoryMemberSortType { REALEASE_DATE, MEMBER };
enum class ReleaseConditionType { Item = 1, Story, MemberRank, MemberFan, Card };
enum class TalkStatus { INIT = 1, TALKING, FINISHED, RESERVED, RE_INIT, RE_TALKING, RE_RESERVED };
enum class TalkMessageType { MEMBER_MESSAGE = 1, USER_MESSAGE, IMAGE, STAMP };
enum class TalkRoomStatus { READ_TALK, LOOP_TALK, NEW_TALK };

}  // namespace ostrel::AppliEnum
