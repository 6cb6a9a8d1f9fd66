// Fixed ids, colours and words that the client and its master data agree on.
#pragma once

#include <string_view>

#include "data/common/appli_enum/controls.h"

namespace ostrel::AppliConst {

inline constexpr int ITEM_COIN_ID = 140001001;
// Paid and free currency share the name and the picture of this row.
inline constexpr int kCurrencyId = 110001001;

// A value that rises, and an amount that falls short.
inline constexpr auto POSITIVE_FONT_COLOR = AppliEnum::FontColorType::blue;
inline constexpr auto NEGATIVE_FONT_COLOR = AppliEnum::FontColorType::pink2;

// The values of `DTOLoginBonus::type`.
namespace LoginBonusType {
inline constexpr std::string_view kDaily = "Daily";
inline constexpr std::string_view kBeginner = "Beginner";
inline constexpr std::string_view kLimited = "Limited";
inline constexpr std::string_view kUserBirthday = "UserBirthday";
}  // namespace LoginBonusType

// The placeholders of a mission's text.
namespace Challenge {
inline constexpr std::string_view VALUE = "[:value]";
inline constexpr std::string_view CONDITION = "[:condition]";

// The values of `DTOChallengeContent::conditionConvertType`.
namespace Convert {
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view MUSIC_ID = "MUSIC_ID";
inline constexpr std::string_view MEMBER_ID = "MEMBER_ID";
inline constexpr std::string_view ATTRIBUTE_ID = "ATTRIBUTE_ID";
inline constexpr std::string_view STORY_ID = "STORY_ID";
inline constexpr std::string_view SHOP_ID = "SHOP_ID";
}  // namespace Convert
}  // namespace Challenge

}  // namespace ostrel::AppliConst
