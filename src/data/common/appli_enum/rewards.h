// The enumerations of rewards and shops. Their numbers travel to the server, into saves and into
// bundle names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

// Why a reward was given or currency moved.
enum class ReasonType {
  TUTORIAL = 1,
  LOGIN_BONUS = 2,
  GACHA = 3,
  SHOP_STAMINA = 4,
  SHOP_PRODUCT = 5,
  QUEST_MUSIC_CHALLENGE = 6,
  STORY_FIRST_READ = 7,
  CHALLENGE = 8,
  GACHA_BONUS = 9,
  SHOP_QUEST = 10,
  TALK_FINISHED = 11,
  SHOP_COIN = 12,
  SHOP_COMMON = 13,
  SHOP_SELL = 14,
  SHOP_INTERIOR = 15,
  SHOP_SELECT_TICKET = 16,
  SHOP_TALK_COIN = 17,
  MEMBER_RANK_UP = 18,
  STORY_MISSION = 19,
  GACHA_COIN = 20,
  QUEST_GOLD = 21,
  QUEST_SILVER = 22,
  QUEST_BRONZE = 23,
  QUEST_SCORE_MISSION = 24,
  QUEST_DROP = 25,
  AD_OFFERWALL = 26,
  GUILD_TRADE_REQUEST = 27,
  GUILD_TRADE_REQUEST_CANCEL = 28,
  GUILD_TRADE_OFFER = 29,
  GUILD_TRADE_OFFER_CANCEL = 30,
  GUILD_TRADE_APPROVED = 31,
  GUILD_TRADE_REJECTED = 32,
  GUILD_DONATION_SUCCESS = 33,
  GUILD_DONATION_REWARD = 34,
  ROOM_LIKE = 35,
  GRADE_GROUP_RANK = 36,
  CS_APOLOGY = 37,
  CS_COMPENSATION = 38,
  EVENT_POINT_REWARD = 39,
  EVENT_SPECIAL_REWARD = 40,
};
// Mission experience, which is listed like a reward but is no item.
enum class ExtraRewardType {
  NONE,
  CHALLENGE_EXP_COLLECTION,
  CHALLENGE_EXP_LIVE,
  CHALLENGE_EXP_TRAINING,
  CHALLENGE_EXP_SPECIAL,
};
enum class ShopPayType { DIA = 1, PACKAGE, PREMIUM_PASS, SUBSCRIPTION, LIMITED };

}  // namespace ostrel::AppliEnum
