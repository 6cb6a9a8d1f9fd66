/*
 * Builds the list of master tables out of the accessor constants that the included headers define.
 * Describe turns each accessor into its key path and the JSON type of its row, and AllMasterTables
 * keeps the result for the life of the program. The list is written by hand: a new table reaches
 * the tools only when its header is included and its accessor is named here. No table is loaded
 * for this, since the path and the row type are enough.
 */
#include "data/master/table_index.h"

#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/challenge_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/event_tables.h"
#include "data/master/gacha_tables.h"
#include "data/master/grade_tables.h"
#include "data/master/guild_tables.h"
#include "data/master/ingame_tables.h"
#include "data/master/item_tables.h"
#include "data/master/login_bonus_tables.h"
#include "data/master/member_tables.h"
#include "data/master/message_tables.h"
#include "data/master/music_tables.h"
#include "data/master/mypage_tables.h"
#include "data/master/profile_tables.h"
#include "data/master/quest_tables.h"
#include "data/master/room_tables.h"
#include "data/master/shop_tables.h"
#include "data/master/story_tables.h"
#include "data/master/system_tables.h"
#include "data/master/talk_tables.h"

namespace ostrel {
namespace {

// A parameter pack is needed because the accessors have different types, each with its own Row.
// Every argument must offer a public Row type and a KeyPath method. For tips the result is the
// pair of "/tips" and the JSON type of DTOTips.
template <class... Accessors>
std::vector<MasterTableInfo> Describe(const Accessors&... accessors) {
  // The pack expands in the order of the arguments, so the list keeps the order of the call. The
  // entries own nothing: keyPath is a view and rowType a pointer, so both the path text and the
  // type description must outlive the list.
  return {{accessors.KeyPath(), &JsonTypeOf<typename Accessors::Row>()}...};
}

}  // namespace

// The span looks into a static vector that is not changed after it is built, so callers may keep
// it while the program runs.
std::span<const MasterTableInfo> AllMasterTables() {
  using namespace MasterDataAccessor;
  // Built on the first call only; threads that arrive meanwhile wait until it is finished. The
  // bare names are found through the using directive above, so a local variable called `item` or
  // `shop` here would hide the accessor. Nothing checks for a name left out or given twice.
  static const auto tables = Describe(
      adMovie, attributionEvent, attachType, attribute, birthday, cardExceed, cardLevelRarity, card,
      cardMaxlevel, cardRarity, cardRelationRarity, cardSeries, cardSkillCenterMaster,
      cardSkillCenterType, cardSkillIngameAwakeningMaster, cardSkillIngameLiveDetail,
      cardSkillIngameLiveLevel, cardSkillIngameLiveLevelRarity, cardSkillIngameLiveMaster,
      cardSkillIngameType, cardStatusrank, challengeAchievementDetail, challengeAchievement,
      challengeAchievementRank, challengeBeginnerDetail, challengeBeginnerGroup, challengeBeginner,
      challengeContentCategory, challengeContent, challengeDailyDetail, challengeDaily,
      challengeGuideDetail, challengeGuide, challengeSpecialReward, challengeSpecialSeason,
      challengeWeeklyDetail, challengeWeekly, conciergeMypageMember, conciergeMypageTerm,
      conciergeMypageTime, conciergeMypageType, constant, currency, download, emblemCategory,
      emblem, eventBasicBonusCard, eventBasicBonusScore, eventBasicItem, eventBasicQuestBoost,
      eventBasicQuestChapter, eventBasicQuestStage, eventBasicRewardPoint, eventBasicRewardRanking,
      eventBasicRewardSpecial, events, explain, gachaBeginner, gachaBundle, gachaCommon,
      gachaDescription, gacha, gachaOddsRarity, gachaOddsReward, gachaStep, gachaTicket,
      gachaTutorial, gradeGroupRank, gradeMemberRank, gradeMemberReward, guildBbsMessage,
      guildLevel, guildNotificationActivity, guildPolicy, guildRole, guildStamp, guildStampSeries,
      homeTriggerReward, ingameComboCombo, ingameComboVoice, ingameNotesJudge, ingameNotesType,
      ingameResultVoice, item, loginBonus, loginBonusMessage, loginBonusReward, memberGroup,
      memberLevel, member, memberPersonalDetail, memberPersonalType, memberRelationship,
      memberVoice, messageClient, movie, musicChallengetype, musicDetailChallenge,
      musicDetailDifficult, musicDetailVersion, musicDifficult, musicLevel, music, mypageBanner,
      mypageBg, mypageCostume, ngword, notation, notificationMessage, notificationPush,
      presentFilter, profileBg, questDailyChapter, questDailyStage, questMainBoost,
      questMainChapter, questMainStage, questTryChallenge, questTryChallengetype, questTryChapter,
      questTryStage, questType, reason, recovery, registerInit, releaseContent, rewardType, roomBg,
      roomBromideFrame, roomDisplay, roomItem, roomItemType, scoreMissionDetail, scoreMissionType,
      selectticket, shopCommon, shopLottery, shopLotteryRarity, shopLotteryReward, shop,
      shopProduct, shopProductTrigger, shopProductType, shopQuest, shopStock,
      storyCampaignLoginEpisode, storyEventBasicEpisode, storyFullvoicestory, storyMainArtist,
      storyMainChapter, storyMainMapHappening, storyMainMapPeriod, storyMainPart, storyMainProfile,
      storyMainSideEpisode, storyMemberEpisode, storyType, talkGroup, talkIcon, talkIconSeries,
      talk, talkMessage, talkRoom, talkTheme, ticket, tips, topImage, topVoice, tutorial, userLevel,
      userName);
  return tables;
}

}  // namespace ostrel
