/*
 * Reads condition texts, checks them against the player's data in the server stores, and builds
 * the texts, gauges and jumps that explain them. The functions for a whole text cut it up and pass
 * each alternative on to the functions for a single one, which parse it into a Condition and
 * switch on its type. Nothing is cached, so an answer holds only for the stores as they are at the
 * call. The feature checks at the end work from a master row that ties a feature to a story
 * instead.
 */
#include "data/rules/release_conditions_util.h"

#include <algorithm>

#include "data/common/appli_enum/stories.h"
#include "data/master/grade_tables.h"
#include "data/master/member_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/card_util.h"
#include "data/rules/reward_util.h"
#include "data/rules/story_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"

namespace ostrel::ReleaseConditionsUtil {
namespace {

using Type = AppliEnum::ReleaseConditionType;

// One alternative, with its numbers named for each type.
class Condition {
 public:
  explicit Condition(std::string_view text) : _fields(Split(text, "-")) {}

  Type GetType() const { return Type{Field(0)}; }
  ItemInfo Item() const { return {RewardType{Field(1)}, Field(2), Field(3)}; }
  // The field after the type is passed over: "2-1-305" means story 305.
  int StoryId() const { return Field(2); }
  int MemberId() const { return Field(1); }
  int RankId() const { return Field(2); }
  int Fans() const { return Field(2); }
  int CardId() const { return Field(1); }

 private:
  // The bounds check lets any accessor be called on any text, whatever its type and however short
  // it is.
  int Field(std::size_t index) const {
    return index < _fields.size() ? ParseInt(_fields[index]).value_or(0) : 0;
  }

  std::vector<std::string> _fields;
};

// Empty pieces are dropped, so an empty text has no groups and a stray "&" adds none.
std::vector<std::string> Groups(std::string_view text) {
  return Split(text, "&", EmptyPieces::Drop);
}

// Splits on both signs, so it takes one group or a whole text. On a whole text the grouping is
// lost: "A&B|C" gives A, B and C side by side.
std::vector<std::string> Alternatives(std::string_view text) {
  return SplitAny(text, "&|", EmptyPieces::Drop);
}

std::string MemberName(int memberId) {
  return MasterDataAccessor::member.Get(memberId)->name;
}

// Member 0 stands for the artist.
int CurrentFans(int memberId) {
  // The artist's fans are on the user's own row, a member's on that member's row. Either counts as
  // 0 while the row is absent.
  if (memberId < 1) {
    const auto user = ServerData::userInfo->user;
    return user ? user->totalFan : 0;
  }
  const auto member = ServerData::userMember->GetByMasterId(memberId);
  return member ? member->fan : 0;
}

// Only artist stories are described by part, chapter and number; the others go by title alone. An
// unknown story gives an empty text.
std::string StoryDescription(int storyId) {
  const auto story = StoryUtil::GetStoryCommonData(storyId);
  if (!story) return "";
  if (story->storyType != AppliEnum::StoryType::ARTIST) return Format("「{0}」読了", story->title);
  return Format("{0}部{1}章{2}話「{3}」読了", StoryUtil::GetPart(storyId),
                StoryUtil::GetChapter(storyId), story->storyNo, story->title);
}

ReleaseConditionSubData MakeSubData(const std::string& alternative) {
  ReleaseConditionSubData data{.releaseConditionType = GetReleaseConditionType(alternative),
                               .isClear = IsClear(alternative),
                               .releaseCondition = alternative};
  if (data.isClear) return data;
  const GaugeData gauge = GetGaugeData(alternative);
  data.gaugeMin = gauge.min;
  data.gaugeMax = gauge.max;
  data.gaugeCurrent = gauge.current;
  data.transitionStringData = GetTransitionString(alternative);
  return data;
}

}  // namespace

// For "A|B&C" this gives two groups. The first is described as A and B joined by "、または" and is
// clear when either is; the second holds C alone.
std::vector<ReleaseConditionData> GetReleaseConditionDataList(std::string_view releaseConditions) {
  std::vector<ReleaseConditionData> groups;
  for (const std::string& text : Groups(releaseConditions)) {
    ReleaseConditionData& group = groups.emplace_back();
    for (const std::string& alternative : Alternatives(text)) {
      // Tested before the alternative is stored below, so the list is empty for the first one only
      // and no joining word leads the text.
      if (!group.releaseConditionSubDatas.empty()) group.description += "、または";
      group.description += GetDescription(alternative);
      // The right side of |= is evaluated even when the group is already clear, so each
      // alternative is stored. A short-circuiting || would drop those after the first clear one.
      group.isClear |=
          group.releaseConditionSubDatas.emplace_back(MakeSubData(alternative)).isClear;
    }
  }
  return groups;
}

bool IsContainReleaseCondition(std::string_view releaseConditions, Type type) {
  return std::ranges::count(Alternatives(releaseConditions), type, GetReleaseConditionType) > 0;
}

// Takes the first positive number in the order of the groups. In each group only the first artist
// alternative counts: "4-0-0|4-0-500&4-0-800" gives 800, because the 0 ends the first group before
// 500 is seen.
int GetArtistFunNumber(std::string_view releaseConditions) {
  for (const std::string& group : Groups(releaseConditions)) {
    for (const std::string& alternative : Alternatives(group)) {
      const Condition condition(alternative);
      if (condition.GetType() != Type::MemberFan || condition.MemberId() != 0) continue;
      if (condition.Fans() > 0) return condition.Fans();
      break;
    }
  }
  return 0;
}

bool IsReleaseEnableByConsumingItems(std::string_view releaseConditions) {
  const auto isMet = [](const std::string& alternative) {
    // IsClear is false for items by design, so they are measured against what the player holds
    // instead.
    if (GetReleaseConditionType(alternative) != Type::Item) return IsClear(alternative);
    const ItemInfo item = GetItemInfo(alternative);
    return RewardUtil::GetPossessionNumber(item.rewardType, item.masterId) >= item.count;
  };
  // A text without any item condition is refused even when all of it is clear, since there would
  // be nothing to spend.
  return IsContainReleaseCondition(releaseConditions, Type::Item) &&
         std::ranges::all_of(Alternatives(releaseConditions), isMet);
}

bool IsCardReleaseCondition(int cardId, std::string_view releaseConditions) {
  return Contains(releaseConditions, std::to_string(cardId)) &&
         IsContainReleaseCondition(releaseConditions, Type::Card);
}

Type GetReleaseConditionType(std::string_view data) {
  return Condition(data).GetType();
}

std::string GetDescription(std::string_view data) {
  const Condition condition(data);
  switch (condition.GetType()) {
    case Type::Item: {
      const ItemInfo item = condition.Item();
      return Format("{0}×{1}", RewardUtil::GetRewardName(item.rewardType, item.masterId),
                    item.count);
    }
    case Type::Story:
      return StoryDescription(condition.StoryId());
    case Type::MemberRank:
      return Format("{0}のランク{1}以上", MemberName(condition.MemberId()), condition.RankId());
    case Type::MemberFan:
      // Member 0 is the artist, so it is worded on its own and never looked up by name.
      if (condition.MemberId() < 1)
        return Format("アーティストファン人数{0}以上", condition.Fans());
      return Format("{0}のファン人数{1}以上", MemberName(condition.MemberId()), condition.Fans());
    case Type::Card:
      return CardUtil::GetCardName(condition.CardId()) + "を獲得";
  }
  return "";
}

bool IsClear(std::string_view data) {
  const Condition condition(data);
  switch (condition.GetType()) {
    case Type::Story:
      return StoryUtil::IsRead(condition.StoryId());
    case Type::MemberRank: {
      const auto member = ServerData::userMember->GetByMasterId(condition.MemberId());
      // Reaching the rank exactly is enough, and a member the player has no row for is not clear.
      return member && member->gradeMemberRankId >= condition.RankId();
    }
    case Type::MemberFan:
      return CurrentFans(condition.MemberId()) >= condition.Fans();
    case Type::Card:
      return ServerData::userCard->GetByMasterId(condition.CardId()) != nullptr;
    default:
      return false;
  }
}

GaugeData GetGaugeData(std::string_view data) {
  const Condition condition(data);
  switch (condition.GetType()) {
    // Rank progress is shown in fans, not in ranks: the gauge ends at the fan count on the wanted
    // rank's row and is filled by the member's present fans.
    case Type::MemberRank:
      return {.max = MasterDataAccessor::gradeMemberRank.Get(condition.RankId())->memberFan,
              .current = CurrentFans(condition.MemberId())};
    case Type::MemberFan:
      return {.max = condition.Fans(), .current = CurrentFans(condition.MemberId())};
    default:
      return {};
  }
}

std::string GetTransitionString(std::string_view data) {
  const Condition condition(data);
  switch (condition.GetType()) {
    case Type::Story:
      // The jump carries its arguments after "|": a story with part id 2 and chapter id 5 gives
      // "STORY_EPISODE_LIST|2|5".
      return Format("{0}|{1}|{2}", "STORY_EPISODE_LIST", StoryUtil::GetPartId(condition.StoryId()),
                    StoryUtil::GetChapterId(condition.StoryId()));
    case Type::MemberRank:
    case Type::MemberFan:
      return "LIVE_MAIN";
    case Type::Card:
      return "GACHA";
    default:
      return "";
  }
}

ItemInfo GetItemInfo(std::string_view data) {
  return Condition(data).Item();
}

}  // namespace ostrel::ReleaseConditionsUtil

namespace ostrel::ReleaseContentUtil {
namespace {

// The transition name is the key to the row, so it must match the master data exactly. Without
// such a row the feature counts as closed.
bool IsReleased(std::string_view transition) {
  const auto content = MasterDataAccessor::releaseContent.All().First(
      [&](const auto& row) { return row.transition == transition; });
  return content && StoryUtil::IsRead(content->storyId);
}

}  // namespace

bool IsGuildReleased() {
  return IsReleased("CIRCLE");
}

bool IsTalkReleased() {
  return IsReleased("TALK");
}

}  // namespace ostrel::ReleaseContentUtil
