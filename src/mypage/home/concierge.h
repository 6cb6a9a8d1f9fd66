// Who speaks on the home page, and which lines suit the moment.
#pragma once

#include <optional>
#include <string_view>

#include "data/api/models/home_models.h"
#include "data/master/mypage_tables.h"
#include "engine/text/date_format.h"

namespace ostrel::AppliEnum {
enum class MypageConciergeType;
}  // namespace ostrel::AppliEnum

namespace ostrel::Concierge {

struct Speaker {
  int memberId = 0;
  // The index into the design's `charaInfo`; 0 on a card.
  int slot = 0;
};

// 0 for a card that the player or the tables lack.
int MemberOf(const MypageSettingSetCard& setCard);
// One of the design's members at random, if it has any.
std::optional<Speaker> PickSpeaker(const MypageSettingPageInfo& page);

// `birthday` is a month and a day joined by "-".
bool IsBirthday(std::string_view birthday, DateTime now);
// The member's line for each term of that type that runs at `now`.
DtoVector<DTOConciergeMypageMember> LinesFor(AppliEnum::MypageConciergeType type, int memberId,
                                             DateTime now);

}  // namespace ostrel::Concierge
