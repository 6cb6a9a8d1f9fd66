// The talk rooms, their talks and their dress.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOTalkRoom : BaseDto {
  std::string name;
  // The member is held by the room, not by the group or the talk, so those reach it through their
  // room.
  int memberId = 0;
  OSTREL_DERIVED_FIELDS(DTOTalkRoom, BaseDto, name, memberId)
};

// By room id.
struct DTOTalkGroup : BaseDto {
  std::string startAt;
  std::string endAt;
  // An int used as a flag, like isLimited in a talk.
  int isLoop = 0;
  OSTREL_DERIVED_FIELDS(DTOTalkGroup, BaseDto, startAt, endAt, isLoop)
};

struct DTOTalk : BaseDto {
  int roomId = 0;
  // Groups are stored by room, so finding the group takes roomId as the index and this as the id
  // within it.
  int groupId = 0;
  std::string title;
  std::string preview;
  std::string sendTime;
  int isLimited = 0;
  std::string rewards;
  OSTREL_DERIVED_FIELDS(DTOTalk, BaseDto, roomId, groupId, title, preview, sendTime, isLimited,
                        rewards)
};

// By talk id. The first row opens the talk.
struct DTOTalkMessage : BaseDto {
  int memberId = 0;
  int messageType = 0;
  std::string message;
  // Follow this id rather than the order of the rows: after the first row, the next one in the
  // table need not be the next one shown.
  int jumpTo = 0;  // The message that follows.
  std::string rewards;
  OSTREL_DERIVED_FIELDS(DTOTalkMessage, BaseDto, memberId, messageType, message, jumpTo, rewards)
};

struct DTOTalkIcon : BaseDto {
  int seriesId = 0;
  int memberId = 0;
  std::string description;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOTalkIcon, BaseDto, seriesId, memberId, description, startAt, endAt)
};

struct DTOTalkIconSeries : BaseDto {
  std::string name;
  OSTREL_DERIVED_FIELDS(DTOTalkIconSeries, BaseDto, name)
};

struct DTOTalkTheme : BaseDto {
  // Several ids in one string, unlike the single roomId of a talk, so it must be split before it
  // is compared.
  std::string roomIds;
  std::string description;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOTalkTheme, BaseDto, roomIds, description, startAt, endAt)
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOTalkRoom> talkRoom{"/talk/room"};
// Room 3 is read from "/talk/group/3".
inline constexpr BaseSeqMasterDataAccessor<DTOTalkGroup> talkGroup{"/talk/group/{0}"};
inline constexpr BaseMasterDataAccessor<DTOTalk> talk{"/talk"};
// Indexed by talk id, so the messages of talk 40 come from "/talk/message/40" and other talks stay
// unread.
inline constexpr BaseSeqMasterDataAccessor<DTOTalkMessage> talkMessage{"/talk/message/{0}"};
inline constexpr BaseMasterDataAccessor<DTOTalkIcon> talkIcon{"/talk/icon"};
inline constexpr BaseMasterDataAccessor<DTOTalkIconSeries> talkIconSeries{"/talk/icon/series"};
inline constexpr BaseMasterDataAccessor<DTOTalkTheme> talkTheme{"/talk/theme"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
