/*
 * Reads a condition text as groups joined by "&", where a group is met as soon as one of its
 * alternatives is. Both public functions work on what UnmetGroups leaves over: one asks whether
 * that is empty, the other takes a price for it. Item alternatives fail in IsMet, which is what
 * keeps them available as prices.
 */
#include "server/rules/conditions.h"

#include <algorithm>

#include "data/api/models/card_models.h"
#include "data/api/models/story_models.h"
#include "data/common/appli_enum/stories.h"
#include "data/common/id_list.h"
#include "data/rules/data_convert_util.h"
#include "engine/text/strings.h"
#include "server/api/call.h"
#include "server/rules/costs.h"

namespace ostrel::server {
namespace {

using Type = AppliEnum::ReleaseConditionType;

// One alternative: its type, then up to three numbers.
struct Condition {
  Type type{};
  int first = 0;
  int second = 0;
  int third = 0;
};

std::vector<Condition> AlternativesOf(std::string_view group) {
  std::vector<Condition> alternatives;
  for (const std::string& text : IdList::Entries(group)) {
    std::vector<int> numbers = DataConvertUtil::ToIntList(text, DataConvertUtil::DATA_SPLIT);
    // Pads a short entry with zeros and cuts a long one, so that the four reads below stay in
    // range: {5, 3} becomes type 5 with the numbers 3, 0 and 0.
    numbers.resize(4);
    alternatives.push_back({Type{numbers[0]}, numbers[1], numbers[2], numbers[3]});
  }
  return alternatives;
}

// Looks through all chapter rows, because the condition names a story but not its chapter.
bool HasRead(Player& player, int storyId) {
  return std::ranges::any_of(player.TableOf<UserStoryMainModel>().All(), [&](const auto& chapter) {
    return IdList::Contains(chapter->readStoryIds, storyId);
  });
}

bool IsMet(Player& player, const Condition& condition) {
  // Gives null while the player has no row for the member, so the cases below test it before they
  // read from it.
  const auto member = [&] {
    return player.TableOf<UserMemberModel>().FindBy(&UserMemberModel::memberId, condition.first);
  };
  switch (condition.type) {
    case Type::Story:
      return HasRead(player, condition.second);
    case Type::MemberRank:
      return member() && member()->gradeMemberRankId >= condition.second;
    case Type::MemberFan:
      // Member 0 stands for the artist as a whole, so the total of fans is compared instead of one
      // member's.
      if (condition.first == 0) return player.User().totalFan >= condition.second;
      return member() && member()->fan >= condition.second;
    case Type::Card:
      return player.TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, condition.first) !=
             nullptr;
    // Item ends up here, as does a type that no case names, and both count as not met.
    default:
      return false;
  }
}

std::vector<std::vector<Condition>> UnmetGroups(Player& player, std::string_view conditions) {
  std::vector<std::vector<Condition>> unmet;
  for (const std::string& text : Split(conditions, "&", EmptyPieces::Drop)) {
    std::vector<Condition> group = AlternativesOf(text);
    // A group that yields no alternatives is unmet too, since none_of is true for an empty range.
    if (std::ranges::none_of(group, [&](const Condition& one) { return IsMet(player, one); })) {
      unmet.push_back(std::move(group));
    }
  }
  return unmet;
}

}  // namespace

bool AreConditionsMet(Player& player, std::string_view conditions) {
  return UnmetGroups(player, conditions).empty();
}

void PayForConditions(Call& call, std::string_view conditions) {
  for (const std::vector<Condition>& group : UnmetGroups(call.Me(), conditions)) {
    const auto price = std::ranges::find(group, Type::Item, &Condition::type);
    Require(price != group.end(), "a condition is not met");
    // The numbers of an Item are reward type, master id and amount: 2, 7, 30 takes 30 of id 7 in
    // reward type 2.
    Take(call, RewardType{price->first}, price->second, price->third);
  }
}

}  // namespace ostrel::server
