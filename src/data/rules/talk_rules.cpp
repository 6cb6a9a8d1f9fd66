/*
 * Answers yes-or-no questions about one talk or theme from the fields of the row it is given,
 * without looking anything up.
 */
#include "data/rules/talk_rules.h"

#include "data/api/models/story_models.h"
#include "data/common/appli_enum/stories.h"
#include "data/common/id_list.h"
#include "data/master/talk_tables.h"

namespace ostrel::TalkRules {

bool IsOfferedIn(const DTOTalkTheme& theme, int talkRoomId) {
  return theme.roomIds.empty() || IdList::Contains(theme.roomIds, talkRoomId);
}

bool IsUnread(const UserTalkModel& talk) {
  using enum AppliEnum::TalkStatus;
  const auto status = static_cast<AppliEnum::TalkStatus>(talk.status);
  return status == INIT || status == TALKING || status == RE_INIT || status == RE_TALKING;
}

bool IsOfTheRoomsRun(const DTOTalk& talk) {
  // The flag is a number, and a negative one counts as not limited, just like 0.
  return talk.groupId == 0 && talk.isLimited <= 0;
}

}  // namespace ostrel::TalkRules
