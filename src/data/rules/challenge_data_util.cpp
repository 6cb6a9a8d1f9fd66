/*
 * Turns mission rows of five kinds into one common ChallengeData and words the texts that go with
 * it. Each constructor sets its type and hands its own progress store and detail table to Fill,
 * which joins the mission with the player's progress and the step in force; the constructor then
 * adds what only its kind has. Progress is copied at construction, so an existing object does not
 * follow later changes in the stores.
 */
#include "data/rules/challenge_data_util.h"

#include <optional>

#include <fmt/format.h>

#include "data/common/appli_const.h"
#include "data/common/appli_enum/stories.h"
#include "data/master/card_tables.h"
#include "data/master/challenge_tables.h"
#include "data/master/master_data_archive.h"
#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "data/master/shop_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/story_util.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "engine/text/strings.h"

namespace ostrel::ChallengeDataUtil {
namespace {

namespace Master = MasterDataAccessor;

// Indexed by the number of the ChallengeType, as is the list of labels below, so both must keep
// the order of the enum.
constexpr std::string_view kApiStrings[] = {"Daily",       "Weekly",  "Guide",
                                            "Achievement", "Special", "Beginner"};
constexpr std::string_view kTypeLabels[] = {"デイリー",       "ウィークリー", "ガイド",
                                            "アチーブメント", "スペシャル",   "初心者"};
// The empty first entry takes the number 0, so the labels begin with category 1.
constexpr std::string_view kCategoryLabels[] = {"", "コレクション", "ライブ", "育成"};

template <class Enum>
std::string TextOf(Enum value, std::span<const std::string_view> texts) {
  // A negative value turns into a huge index, so the one comparison covers both ends: -1 and a
  // number past the list both give an empty text.
  const auto index = static_cast<std::size_t>(value);
  return index < texts.size() ? std::string(texts[index]) : "";
}

// Fills what all kinds of mission share, and returns the step in force.
template <class Store, class Detail>
DtoPtr<Detail> Fill(ChallengeData& data, const BaseDtoChallenge& mission, const Store& store,
                    const DtoList<Detail>& details, int Detail::* missionId) {
  data.id = mission.id;
  data.challengeContentId = mission.challengeContentId;
  data.condition = mission.condition;
  data.startAt = mission.startAt;
  data.endAt = mission.endAt;
  // A mission that the player has no progress on keeps the values that the object started with.
  if (const auto progress = store->GetByMasterId(mission.id)) {
    data.currentValue = progress->value;
    data.currentStep = progress->currentStep;
    data.receivedStep = progress->receivedStep;
  }

  // Each detail table has its own name for the mission's id, so the caller passes the field as a
  // member pointer.
  const auto findStep = [&](int step) {
    return details.First(
        [&](const Detail& row) { return row.*missionId == mission.id && row.step == step; });
  };
  // The step in force is the one after the last received. With three steps and 2 received, it is
  // step 3. With 3 received there is no step 4, so the mission is complete and step 3 stays as the
  // one to show.
  DtoPtr<Detail> detail = findStep(data.receivedStep + 1);
  data.isCompleted = detail == nullptr;
  if (data.isCompleted) detail = findStep(data.receivedStep);
  // Neither the next step nor the received one has a row, so there is no value or reward to show.
  if (!detail)
    throw MasterDataError(fmt::format("Mission {} has no step {}", mission.id, data.receivedStep));
  data.detailId = detail->id;
  data.value = detail->value;
  data.rewards = DataConvertUtil::RewardList(detail->rewards, true);

  const auto content = Master::challengeContent.Get(mission.challengeContentId);
  data.description = GetDescription(*content, mission.condition, detail->value);
  data.transition = content->transition;
  return detail;
}

// An absent row becomes an absent name, which lets GetDescription fall back on the raw condition.
template <class Dto>
std::optional<std::string> NameOf(const DtoPtr<Dto>& row) {
  return row ? std::optional(row->name) : std::nullopt;
}

std::optional<std::string> StoryName(int storyId) {
  // Only artist stories are named by part, chapter and number; other types go without a name.
  if (StoryUtil::GetStoryType(storyId) != AppliEnum::StoryType::ARTIST) return std::nullopt;
  // A lookup that throws MasterDataError costs only the name, and the mission can still be
  // described by its raw condition.
  try {
    const int partId = StoryUtil::GetPartId(storyId);
    const int chapterId = StoryUtil::GetChapterId(storyId);
    return fmt::format("{}{}章{}話", Master::storyMainPart.Get(partId)->title,
                       Master::storyMainChapter.Find(partId, chapterId)->chapter,
                       Master::storyMainArtist.Find(chapterId, storyId)->storyNo);
  } catch (const MasterDataError&) {
    return std::nullopt;
  }
}

// The condition is text that must parse as an int, and the kind decides which table that id
// belongs to. No number, an unknown kind or a missing row all give no name.
std::optional<std::string> ConditionName(std::string_view kind, std::string_view condition) {
  namespace Convert = AppliConst::Challenge::Convert;
  const auto id = ParseInt(condition);
  if (!id) return std::nullopt;
  if (kind == Convert::MUSIC_ID) return NameOf(Master::music.Find(*id));
  if (kind == Convert::MEMBER_ID) return NameOf(Master::member.Find(*id));
  if (kind == Convert::ATTRIBUTE_ID) return NameOf(Master::attribute.Find(*id));
  if (kind == Convert::STORY_ID) return StoryName(*id);
  if (kind == Convert::SHOP_ID) return NameOf(Master::shop.Find(*id));
  return std::nullopt;
}

}  // namespace

ChallengeData::ChallengeData(const DTOChallengeDaily& mission) : type(ChallengeType::DAILY) {
  const auto detail =
      Fill(*this, mission, ServerData::userChallengeAchieveDaily,
           Master::challengeDailyDetail.All(), &DTOChallengeDailyDetail::challengeDailyId);
  // Points belong to the step and not to the mission, so they come from the detail that Fill
  // chose.
  challengePoint = detail->challengePoint;
}

ChallengeData::ChallengeData(const DTOChallengeWeekly& mission) : type(ChallengeType::WEEKLY) {
  const auto detail =
      Fill(*this, mission, ServerData::userChallengeAchieveWeekly,
           Master::challengeWeeklyDetail.All(), &DTOChallengeWeeklyDetail::challengeWeeklyId);
  challengePoint = detail->challengePoint;
}

// Nothing here is special to the kind, so the detail that Fill returns is not needed.
ChallengeData::ChallengeData(const DTOChallengeGuide& mission) : type(ChallengeType::GUIDE) {
  Fill(*this, mission, ServerData::userChallengeAchieveGuide, Master::challengeGuideDetail.All(),
       &DTOChallengeGuideDetail::challengeGuideId);
}

ChallengeData::ChallengeData(const DTOChallengeAchievement& mission)
    : type(ChallengeType::ACHIEVEMENT) {
  const auto detail = Fill(*this, mission, ServerData::userChallengeAchieveAchievement,
                           Master::challengeAchievementDetail.All(),
                           &DTOChallengeAchievementDetail::challengeAchievementId);
  exp = detail->exp;
  // The stored number is taken over as it is; ToLabelString answers one beyond its list with an
  // empty text.
  category = ChallengeAchievementCategory{detail->category};
}

ChallengeData::ChallengeData(const DTOChallengeBeginner& mission)
    : type(ChallengeType::BEGINNER), groupId(mission.groupId) {
  Fill(*this, mission, ServerData::userChallengeAchieveBeginner,
       Master::challengeBeginnerDetail.All(), &DTOChallengeBeginnerDetail::challengeBeginnerId);
}

// Describes one step, so the same mission reads differently as its value grows from step to step.
std::string GetDescription(const DTOChallengeContent& content, std::string_view condition,
                           int value) {
  const std::string text =
      Replace(content.description, AppliConst::Challenge::VALUE, std::to_string(value));
  const auto name = ConditionName(content.conditionConvertType, condition);
  // For a member condition "7" this puts in the name of member 7, or "7" itself when no name is
  // found.
  return Replace(text, AppliConst::Challenge::CONDITION, name ? *name : condition);
}

// Any other transition gets the raw condition, not the name shown in the description, as its one
// parameter.
std::vector<std::string> GetTransitionParameters(const ChallengeData& mission) {
  // That list would take the story id for a part id.
  if (mission.transition == "STORY_EPISODE_LIST") return {};
  return {mission.condition};
}

std::string ChallengeTypeToApiString(ChallengeType type) {
  return TextOf(type, kApiStrings);
}

std::string ChallengeTypeToLabelString(ChallengeType type) {
  return TextOf(type, kTypeLabels);
}

std::string ToLabelString(ChallengeAchievementCategory category) {
  return TextOf(category, kCategoryLabels);
}

}  // namespace ostrel::ChallengeDataUtil
