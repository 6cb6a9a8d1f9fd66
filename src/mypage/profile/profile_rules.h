// The arithmetic of the profile screens, apart from the widgets that show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/date_format.h"

namespace ostrel::ProfileRules {

// Whole years and the day within the current year of being a fan, both counted in game days: a
// game day begins at `resetHour`, and the day of registration is day 1.
std::pair<int, int> CalculateFanHistory(DateTime createdAt, int resetHour, DateTime now);

// "未設定" for none, else "3/7" for a stored "03-07".
std::string BirthdayText(std::string_view birthday);

// The emblem id before the first "_" of an emblem text; 0 for an empty text or one that is no
// number.
int EmblemIdOf(std::string_view emblemData);

// One id for each of `slotCount` slots of a list joined by "|"; 0 for a missing entry or one that
// is no number.
std::vector<int> SlotIds(std::string_view joined, int slotCount);

// The number of entries of a list joined by "|", empty ones included; 0 for an empty text.
int EntryCount(std::string_view joined);

// The page of the social network that `format` names, with `socialId` as one encoded part of it.
// None unless it is an http or https address.
std::optional<std::string> SocialUrl(std::string_view format, std::string_view socialId);

}  // namespace ostrel::ProfileRules
