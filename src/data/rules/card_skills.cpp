// The part of CardUtil that deals in skills and their texts.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/api/models/card_models.h"
#include "data/common/appli_const.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/rules/card_util.h"
#include "engine/text/number_format.h"
#include "engine/text/strings.h"

namespace ostrel::CardUtil {
namespace {

// These numbers are matched against the `type` of a centre skill row, so they must follow the
// master data. The type decides what the row's values mean: value1 is a member for two of the
// types and an attribute for the third.
enum CenterSkillType { kRaisesMember = 1, kRaisesAttribute = 2, kNamesMemberOnly = 3 };
// Matched against conditionType1 of a live skill, as Chance is against conditionType2.
enum Trigger { kSeconds = 1, kPerfects = 2, kCombo = 3 };
enum Chance { kByPercent = 1, kWhileClear = 2, kWhileNotClear = 3 };

// Puts the values in place of "[value1]", "[value2]" and so on.
std::string FillValues(std::string text, std::span<const std::string> values) {
  // Placeholders count from 1 and values from 0, so values[0] replaces "[value1]". A placeholder
  // with a number beyond the values stays in the text.
  for (std::size_t i = 0; i < values.size(); ++i)
    text = Replace(text, fmt::format("[value{}]", i + 1), values[i]);
  return text;
}

// The order of the strings is the order in which the type's description numbers its placeholders.
// Ids are stored as floats and cut to ints for the lookups. An unknown type gives three empty
// strings, which blank the placeholders out.
std::array<std::string, 3> CenterSkillValues(const DTOCardSkillCenterMaster& skill) {
  const int target = static_cast<int>(skill.value1);
  const int status = static_cast<int>(skill.value2);
  switch (skill.type) {
    case kRaisesMember:
      return {GetSkillTargetMemberName(target), GetSkillTargetAttribute(status),
              FormatNumber(skill.value3)};
    case kRaisesAttribute:
      return {GetSkillTargetAttribute(target), GetSkillTargetAttribute(status),
              FormatNumber(skill.value3)};
    case kNamesMemberOnly:
      return {GetSkillTargetMemberName(target), FormatNumber(skill.value2), ""};
    default:
      return {};
  }
}

// The value arrives as finished text, perhaps with colour tags, and is only joined on: kCombo with
// "20" gives "20コンボにつき".
std::string TriggerText(int trigger, const std::string& value) {
  switch (trigger) {
    case kSeconds:
      return value + "秒間につき";
    case kPerfects:
      return "perfect判定" + value + "回につき";
    case kCombo:
      return value + "コンボにつき";
    default:
      return "";
  }
}

// Only kByPercent shows the value; the other two state a condition and ignore it.
std::string ChanceText(int chance, const std::string& value) {
  switch (chance) {
    case kByPercent:
      return value + "%の確率で";
    case kWhileClear:
      return "テンションがCLEAR値以上の場合";
    case kWhileNotClear:
      return "テンションがCLEARライン未満の場合";
    default:
      return "";
  }
}

}  // namespace

CenterSkillParamData GetCenterSkillData(int cardId) {
  const int skillId = MasterDataAccessor::card.Get(cardId)->skillCenterId;
  if (skillId < 1) return {};
  const auto skill = MasterDataAccessor::cardSkillCenterMaster.Get(skillId);
  // The blank data has targets of 0, which fit every card, but raises of 0, so it changes nothing.
  if (skill->type != kRaisesMember && skill->type != kRaisesAttribute) return {};

  const int target = static_cast<int>(skill->value1);
  const int status = static_cast<int>(skill->value2);
  // A status of 0 raises all four. With value3 = 30, value2 = 0 gives 30 for each attribute, while
  // value2 = 2 gives 30 for the second and 0 for the others.
  const auto raiseOf = [&](int attribute) {
    return status == 0 || status == attribute ? skill->value3 : 0.0f;
  };
  // At least one target stays 0, so IsCenterSkillEffectedCard in effect tests a card by the other
  // one alone.
  return {.targetMemberId = skill->type == kRaisesMember ? target : 0,
          .targetCardAttributeId = skill->type == kRaisesAttribute ? target : 0,
          .upPercentAttribute1 = raiseOf(1),
          .upPercentAttribute2 = raiseOf(2),
          .upPercentAttribute3 = raiseOf(3),
          .upPercentAttribute4 = raiseOf(4)};
}

// Both targets must fit. Blank data fits every card, so true does not by itself mean that a status
// goes up.
bool IsCenterSkillEffectedCard(const CenterSkillParamData& skill, const UserCardModel& userCard) {
  const auto card = MasterDataAccessor::card.Get(userCard.cardId);
  return (skill.targetMemberId == 0 || skill.targetMemberId == card->memberId) &&
         (skill.targetCardAttributeId == 0 || skill.targetCardAttributeId == card->attribute);
}

std::string GetCenterSkillDescription(int skillId) {
  if (skillId < 1) return "";
  const auto skill = MasterDataAccessor::cardSkillCenterMaster.Get(skillId);
  // The wording belongs to the type and the values to the skill, so skills of one type share a
  // sentence.
  return FillValues(MasterDataAccessor::cardSkillCenterType.Get(skill->type)->description,
                    CenterSkillValues(*skill));
}

std::string GetCenterSkillDescription(const UserCardModel& userCard) {
  return GetCenterSkillDescription(MasterDataAccessor::card.Get(userCard.cardId)->skillCenterId);
}

// 0 is a marker and not the id of a row, so it must be answered before the lookup.
std::string GetSkillTargetMemberName(int id) {
  return id == 0 ? "全武将" : MasterDataAccessor::member.Get(id)->name;
}

std::string GetSkillTargetAttribute(int id) {
  return id == 0 ? "全" : MasterDataAccessor::attribute.Get(id)->name;
}

std::string GetLiveSkillName(int skillId) {
  return MasterDataAccessor::cardSkillIngameLiveMaster.Get(skillId)->name;
}

std::string GetLiveSkillDescription(int skillId, int level, bool isValuePositiveColor) {
  const auto skill = MasterDataAccessor::cardSkillIngameLiveMaster.Get(skillId);
  // The values depend on the level, so the pair of skill and level must have a detail row.
  const auto detail = MasterDataAccessor::cardSkillIngameLiveDetail.Find(skillId, level);
  // The colour is padded to six hex digits, so a value of 0xFF00 is written as 00FF00 and keeps
  // its red part.
  const auto show = [&](float value) {
    if (!isValuePositiveColor) return FormatNumber(value);
    return fmt::format("<color=#{:06X}>{}</color>",
                       fmt::underlying(AppliConst::POSITIVE_FONT_COLOR), FormatNumber(value));
  };
  const std::string effect =
      FillValues(MasterDataAccessor::cardSkillIngameType.Get(skill->type)->description,
                 std::array{show(detail->value1), show(detail->value2)});
  // The order is trigger, chance, effect, and the separators stay even where a part is empty.
  return fmt::format("{}、{}、{}",
                     TriggerText(skill->conditionType1, show(detail->condition1Value)),
                     ChanceText(skill->conditionType2, show(detail->condition2Value)), effect);
}

std::string GetLiveSkillDescription(const UserCardModel& userCard) {
  const int skillId = MasterDataAccessor::card.Get(userCard.cardId)->skillLiveId;
  return GetLiveSkillDescription(skillId, userCard.skillLevel);
}

// The top level is the highest id among the skill's detail rows, not their count, so the rows may
// come in any order. Without rows it is 0.
std::string GetLiveSkillLevelText(int skillId, int level) {
  int topLevel = 0;
  for (const auto& detail : MasterDataAccessor::cardSkillIngameLiveDetail.All(skillId))
    topLevel = std::max(topLevel, detail->id);
  return fmt::format("Lv.{}/{}", level, topLevel);
}

}  // namespace ostrel::CardUtil
