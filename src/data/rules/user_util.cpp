/*
 * Works out a player's level gauge, converts the profile cards to and from their text form, and
 * tests the beginner period. In the text each slot is "cardId_exceed" and bars part the slots; the
 * reader and the writer here must agree on that, since the edit request sends what the writer
 * makes.
 */
#include "data/rules/user_util.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/api/requests/profile_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_string_util.h"
#include "data/master/card_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/profile_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/text/strings.h"

namespace ostrel::UserUtil {

ExpData GetExpData() {
  return GetExpData(ServerData::userInfo->user.get());
}

ExpData GetExpData(const UserModel* userModel) {
  using MasterDataAccessor::userLevel;
  if (!userModel) return {};
  const int level = userModel->level;
  const auto current = userLevel.Find(level);
  if (!current) return {};
  // Takes the last row for the highest level, so the table must be in ascending order. The row
  // found above proves that it is not empty.
  const int maxLevel = userLevel.All().back()->id;
  // The highest level has no row after it, so its span is measured from the level below.
  const auto neighbour = userLevel.Find(level == maxLevel ? level - 1 : level + 1);
  if (!neighbour) return {};

  if (level == maxLevel) {
    // With totals of 900 and 1000 for the last two levels, the gauge shows 100 of 100, whatever
    // the player's experience. Below the top, 950 at the level that starts at 900 shows 50 of 100.
    const int span = current->totalExperience - neighbour->totalExperience;
    return {.level = level, .exp = span, .needExp = span, .nextLevel = level, .maxLevel = level};
  }
  return {.level = level,
          .exp = userModel->experience - current->totalExperience,
          .needExp = neighbour->totalExperience - current->totalExperience,
          .nextLevel = neighbour->id,
          .maxLevel = maxLevel};
}

ProfileCards GetUserProfileCards(std::string_view profileCards) {
  ProfileCards cards;
  if (profileCards.empty()) {
    // Only the first slot is filled; the others stay empty.
    cards.front().cardId = MasterDataAccessor::card.All().front()->id;
    return cards;
  }
  const std::vector<std::string> entries = Split(profileCards, "|");
  for (std::size_t slot = 0; slot < std::min(cards.size(), entries.size()); ++slot) {
    std::vector<std::string> parts = Split(entries[slot], "_");
    // Gives an empty or incomplete entry both parts, so that the reads below stay within the
    // vector.
    parts.resize(2);
    cards[slot] = {StringUtil::StringToInt(parts[0]), StringUtil::StringToInt(parts[1])};
  }
  return cards;
}

std::string ToProfileCardsText(const ProfileCards& cards) {
  // An empty slot keeps its place as an empty entry: cards in slots 1 and 3 give "12_0||7_1||".
  // Five empty slots give "||||", which is not an empty text and so does not read back as the
  // first card of the table.
  std::vector<std::string> entries;
  for (const auto& [cardId, exceed] : cards)
    entries.push_back(cardId < 1 ? "" : fmt::format("{}_{}", cardId, exceed));
  return Join(entries, "|");
}

Task<std::optional<std::string>> PostProfileEditCardRequest(ProfileCards cards) {
  const auto request = std::make_shared<ProfileEditCardRequest>();
  request->requestBody.profileCards = ToProfileCardsText(cards);
  co_await request->Post();
  if (request->ok) co_return std::nullopt;
  co_return request->GetResultCommon().ed;
}

bool IsBeginner() {
  const auto user = ServerData::userInfo->user;
  // A player who is still in the tutorial is not a beginner yet.
  if (!user || user->tutorialCompletedAt.empty()) return false;
  const std::chrono::days period(ConstantMasterAccessor::GetIntValue(ConstantId::kBeginnerDays));
  return !AppliDateTimeUtil::IsOver(AppliDateTimeUtil::StringToDateTime(user->tutorialCompletedAt) +
                                    period);
}

}  // namespace ostrel::UserUtil
