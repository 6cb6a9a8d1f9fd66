// What a card is worth: its status, caps, skills and name. Nothing here keeps state.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

struct DTOCard;
struct UserCardModel;

namespace CardUtil {

struct CardStatusData {
  int attribute1 = 0;
  int attribute2 = 0;
  int attribute3 = 0;
  int attribute4 = 0;
  int total = 0;  // Filled only by `GetStatus`; sums and differences leave it 0.

  bool operator==(const CardStatusData&) const = default;
  CardStatusData operator+(const CardStatusData& other) const;
  CardStatusData operator-(const CardStatusData& other) const;
};

// At the level cap `exp` equals `needExp`, so that the gauge is full.
struct ExpData {
  int level = 0;
  int exp = 0;  // Gained within this level.
  int needExp = 0;
  int nextLevel = 0;
  int maxLevel = 0;

  bool operator==(const ExpData&) const = default;
};

struct CenterSkillParamData {
  int targetMemberId = 0;         // 0 for every member.
  int targetCardAttributeId = 0;  // 0 for every attribute.
  float upPercentAttribute1 = 0;
  float upPercentAttribute2 = 0;
  float upPercentAttribute3 = 0;
  float upPercentAttribute4 = 0;

  bool operator==(const CenterSkillParamData&) const = default;
};

CardStatusData GetStatus(const UserCardModel& userCard);
CardStatusData GetMinStatus(const DTOCard& card);
CardStatusData GetMaxStatus(const DTOCard& card);
CardStatusData GetAwakeningMaxStatus(const DTOCard& card);
// The sum of the first `statusRank` entries of a list joined by "|".
int GetCalcStatusRank(int statusRank, std::string_view masterStatusRankUp);

int GetMaxLevel(const UserCardModel& userCard);
int GetMaxFanNum(const UserCardModel& userCard);
ExpData GetExpData(const UserCardModel& userCard);
// Of the player's own card; all zeros when it is not owned.
ExpData GetExpData(int cardId);

CenterSkillParamData GetCenterSkillData(int cardId);
bool IsCenterSkillEffectedCard(const CenterSkillParamData& skill, const UserCardModel& userCard);
// Empty for a card without a centre skill.
std::string GetCenterSkillDescription(int skillId);
std::string GetCenterSkillDescription(const UserCardModel& userCard);
// For 0, the word that means all of them.
std::string GetSkillTargetMemberName(int id);
std::string GetSkillTargetAttribute(int id);

std::string GetLiveSkillName(int skillId);
std::string GetLiveSkillDescription(int skillId, int level, bool isValuePositiveColor = false);
std::string GetLiveSkillDescription(const UserCardModel& userCard);
// "Lv.3/10".
std::string GetLiveSkillLevelText(int skillId, int level);

// "【series】member".
std::string GetCardName(int cardId);

// Whether owning the card is among the conditions of a story or a voice.
bool IsAttachedStory(int cardId);
bool IsAttachedVoice(int cardId);
// No card brings a movie.
bool IsAttachedMovie(int cardId);
// Whether owning the card is the only condition of a voice.
bool IsCardVoiceReleaseCondition(int cardId);

}  // namespace CardUtil
}  // namespace ostrel
