// The enumerations that the whole game shares. Their numbers travel to the server, into saves and
// into bundle names, so none may change.
#pragma once

#include <cstdint>

namespace ostrel::AppliEnum {

// ---- Pages, views and popups ----

enum class ChangeSceneMode { PREFAB_SCENE = 1, ENGINE_SCENE };
// The curtain shown while a page changes.
enum class PrefabSceneTransitionType { NONE, TYPE_SIMPLE, TYPE_TALK, WHITE };
enum class HeaderType { NONE, TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5 };
// The screen edges that content keeps clear of.
enum class SceneSafeAreaType { ALL_ZERO, LEFT, LEFT_RIGHT, LEFT_RIGHT_BOTTOM, BOTTOM };
enum class ViewCallBackStatus { SUCCESS_CLOSE, ERROR_CLOSE };
enum class ViewOpenType { NONE, FADE, SCALE };
enum class ImageFilterType { BLUR, NONE };
enum class ImageFilterColorType { WHITE, BLACK };
enum class PopupSizeType { SIZE_L, SIZE_M, SIZE_S };

// ---- Controls and colours ----

enum class ButtonSeList {
  MAIN,
  SE_BUTTON_POSITIVE,
  SE_BUTTON_NEGATIVE,
  CUSTOM,
  SE_BUTTON_DISABLE,
  SE_SWITCH,
  NONE = 999,
};
enum class ButtonAnimationList { NONE, SCALE, IMAGE };
// The value is the size itself.
enum class FontSize {
  CUSTOM = 0,
  SIZE_14 = 14,
  SIZE_16 = 16,
  SIZE_18 = 18,
  SIZE_20 = 20,
  SIZE_22 = 22,
  SIZE_24 = 24,
  SIZE_26 = 26,
  SIZE_28 = 28,
  SIZE_30 = 30,
};
// The value is the colour as 0xRRGGBB, except for `custom`.
enum class FontColorType : std::uint32_t {
  custom = 0x7FFFFFFF,
  black = 0x1E1E1E,
  white = 0xFFFFFF,
  gray = 0x595959,
  light_gray = 0xC6C6C6,
  purple = 0xC154FF,
  pink = 0xFF259B,
  pink2 = 0xFA4BDF,
  blue = 0x00ACF8,
  blue2 = 0x0581EB,
  attribute01 = 0xFF5D51,
  attribute02 = 0xFFED25,
  attribute03 = 0x3ACEF8,
  attribute04 = 0x3CF170,
};
// The value is the colour as 0xRRGGBB.
enum class ColorType : std::uint32_t {
  black = 0x1E1E1E,
  white = 0xFFFFFF,
  gray = 0x595959,
  light_gray = 0xC6C6C6,
  purple = 0xC154FF,
  pink = 0xFF259B,
  pink2 = 0xFA4BDF,
  blue = 0x00ACF8,
  blue2 = 0x0581EB,
  attribute01 = 0xFF5D51,
  attribute02 = 0xFFED25,
  attribute03 = 0x3ACEF8,
  attribute04 = 0x3CF170,
  difficult_easy = 0x4DBFF4,
  difficult_normal = 0x838AFF,
  difficult_hard = 0xFF55B5,
  difficult_expert = 0xFF9912,
  difficult_special = 0xFCFF0E,
  light_blue = 0x00FFF6,
};
enum class BannerSize { S1, S2, S3, L1, L2 };
enum class RankIconType { Type1, Type2 };
enum class OrderBy { ASC, DESC };

// ---- Result codes of the server ----

// The value is the hundred-thousands digit of the result codes that it stands for.
enum class ServerErrorType {
  POPUP_CLOSE_ONLY = 1,
  POPUP_GO_TITLE = 3,
  POPUP_GO_STORE = 4,
  POPUP_SESSION_ERROR = 5,
  POPUP_IGNORE = 6,
  POPUP_MAINTENANCE = 7,
  POPUP_RESOURCE_UPDATE = 8,
};
// Results that the circle screens handle themselves.
enum class RequestErrorType {
  GUILD_REGISTER_REJOIN = 603001,
  GUILD_REGISTER_APPLY_FULL = 603002,
  GUILD_REGISTER_JOIN_FULL = 603003,
  GUILD_REGISTER_APPROVE_FULL = 603004,
  GUILD_ROLE_FULL = 603011,
  GUILD_TRADE_LIMIT = 603021,
  GUILD_DONATION_LIMIT = 603031,
  GUILD_TRADE_CANCEL_SUCCESS = 603041,
  GUILD_TRADE_REMAINING = 603051,
};

// ---- Cards ----

enum class AttributeId { TOTAL, ATTRIBUTE_1, ATTRIBUTE_2, ATTRIBUTE_3, ATTRIBUTE_4 };
enum class AttributeStatusRank { RANK_0, RANK_1, RANK_2, RANK_3, RANK_4, RANK_5 };
enum class CardRarity { N = 1, R, SR, SSR, UR };
enum class CardExceed { STEP_0, STEP_1, STEP_2, STEP_3, STEP_4, STEP_AWAKE };
enum class CardSizeType { S, M, L, LL };
enum class CardImageType { Bg = 1, Character, Effect };
enum class CardSignSize { L, LL };
enum class CardSignColor { BLACK, RAINBOW };
// What a card overlays: level, fans, status, centre skill or live skill.
enum class CardDisplayParamType { TYPE_1 = 1, TYPE_2, TYPE_3, TYPE_4, TYPE_5 };
enum class CardSortType {
  GET = 1,
  RARITY,
  MEMBER,
  LEVEL,
  FAN,
  EXCEED,
  ATTRIBUTE_1,
  ATTRIBUTE_2,
  ATTRIBUTE_3,
  ATTRIBUTE_4,
  CENTER_SKILL,
  LIVE_SKILL,
};

// ---- Songs and lives ----

enum class QuestType { MAIN = 1, DAILY, TRY, EVENT };
enum class EventLiveType { NORMAL = 1, SPECIAL };
enum class Difficult { EASY = 1, NORMAL, HARD, EXPERT, SPECIAL };
enum class Rank { C = 1, B, A, S, SS, NONE };
enum class DeckValidate { OK, BLANK_EXIST };
enum class MusicCategory { ORIGINAL = 1, COVER, SOLO, MV };
enum class MusicSort { RELEASE = 1, LEVEL, HIGHSCORE };
enum class PlayStatus { NOT_CLEAR = 1, NOT_SCORE_SS, NOT_FULL_COMBO, NOT_PERFECT_COMBO };

// ---- Stories and talks ----

// Also the first digit of a story id.
enum class StoryType { ARTIST = 1, PROFILE, SIDE, EVENT };
enum class StoryMemberSortType { REALEASE_DATE, MEMBER };
enum class ReleaseConditionType { Item = 1, Story, MemberRank, MemberFan, Card };
enum class TalkStatus { INIT = 1, TALKING, FINISHED, RESERVED, RE_INIT, RE_TALKING, RE_RESERVED };
enum class TalkMessageType { MEMBER_MESSAGE = 1, USER_MESSAGE, IMAGE, STAMP };
enum class TalkRoomStatus { READ_TALK, LOOP_TALK, NEW_TALK };

// ---- The home page ----

enum class MypagePage { PAGE_1 = 1, PAGE_2, PAGE_3, PAGE_4, PAGE_5 };
enum class MypageDesignType { NONE, CARD, CHARA };
enum class MypageCharaType { FIRST, SECOND, BG };
enum class MypageConciergeType { NORMAL = 1, INFOMATION, PRESENT, EVENT, USER_BIRTHDAY, SPECIAL };
enum class PresentSortType { GET = 1, DEADLINE };

// ---- Rewards and shops ----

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

// ---- Circles ----

enum class GuildPosition { NONE, LEADER, SUB_LEADER, MEMBER };
enum class GuildJoiningType { NONE, FREE, APPROVAL };
enum class GuildNumPeopleRange { NONE, RANGE_01_10, RANGE_11_19, RANGE_20_29 };
// Any other value is a post of the system.
enum class GuildBbsType { MESSAGE = 1, STAMP = 2, DONATION = 4, TRADE = 5 };
enum class GuildBbsSelectType { LATEST = 1, LATEST_RANGE, OLD_RANGE };
enum class GuildBbsMessageCellType {
  MESSAGE_OTHER,
  MESSAGE_SELF,
  STAMP_OTHER,
  STAMP_SELF,
  SYSTEM,
  LOADING
};
enum class GuildBbsTradeCellType { OTHER, SELF, SYSTEM, SYSTEM_DETAIL, LOADING };
enum class GuildBbsDonationCellType { OTHER, SELF, SYSTEM, LOADING };

// ---- Rooms ----

enum class InteriorType { ROOMITEM, BROMIDE };
enum class RoomPageStatus { PRIVATE = 1, PUBLIC };

// ---- The account ----

enum class DataTransferType { NONE, MAIL, APPLE, GOOGLE };
enum class NotificationType { STAMINA_RECOVER = 1, TALK };

}  // namespace ostrel::AppliEnum
