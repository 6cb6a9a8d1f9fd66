// The rows of the client message table that label the card lists' sort keys, apart from the other
// messages, so that a new key recompiles only what uses the keys.
#pragma once

namespace ostrel::MessageId {

// The labels of the card lists' sort keys, which the table of those keys names.
inline constexpr int kCardSortGet = 3060;
inline constexpr int kCardSortRarity = 3061;
inline constexpr int kCardSortMember = 3062;
inline constexpr int kCardSortLevel = 3063;
inline constexpr int kCardSortFan = 3064;
inline constexpr int kCardSortExceed = 3065;
inline constexpr int kCardSortAttribute1 = 3066;
inline constexpr int kCardSortAttribute2 = 3067;
inline constexpr int kCardSortAttribute3 = 3068;
inline constexpr int kCardSortAttribute4 = 3069;
inline constexpr int kCardSortCenterSkill = 3070;
inline constexpr int kCardSortLiveSkill = 3071;

}  // namespace ostrel::MessageId
