// The rows of the client message table that the game shows.
#pragma once

namespace ostrel::MessageId {

// The number is the whole link between code and text: `GetMessage` and `GetFormatMessage` look up
// the row with this id in the table at `/message/client`. The build does not check that the row
// exists, and a missing one shows as an empty text, so a constant and its row must change
// together. A text with "{0}" needs `GetFormatMessage`, since `GetMessage` returns the placeholder
// unfilled.
inline constexpr int kCurrency = 1001;
inline constexpr int kPaid = 1002;
inline constexpr int kFree = 1003;
inline constexpr int kStamina = 1004;

inline constexpr int kInvalidName = 2001;
inline constexpr int kCacheCleared = 2002;
inline constexpr int kQuitConfirm = 2003;
inline constexpr int kServerErrorTitle = 2004;
inline constexpr int kPurchaseErrorTitle = 2005;
// The ids need not be dense: 2006 and 2008 have no name here.
inline constexpr int kGeneralError = 2007;
inline constexpr int kSessionError = 2009;

inline constexpr int kEmailInUse = 2103;
inline constexpr int kEmailRejected = 2105;
inline constexpr int kWrongPassword = 2106;
inline constexpr int kTooManyRequests = 2107;
// The same, once the service says when its lock ends.
inline constexpr int kTooManyRequestsUntil = 2109;
// The order follows the subject, not the number: 2109 stands above 2108. To find a free id, search
// the values instead of adding one to a neighbour.
inline constexpr int kUserNotFound = 2108;
inline constexpr int kEmailMissing = 2110;
inline constexpr int kPasswordMissing = 2111;
inline constexpr int kNoInput = 2201;
inline constexpr int kPasswordMismatch = 2202;
inline constexpr int kInvalidEmail = 2203;
inline constexpr int kInvalidPassword = 2204;

inline constexpr int kDeckHasBlank = 3001;
inline constexpr int kRewardsReceived = 3005;
inline constexpr int kNoPresentReceived = 3006;
inline constexpr int kPresentsExpired = 3007;
inline constexpr int kPresentsReceivedTitle = 3008;
inline constexpr int kPresentsReceived = 3009;
inline constexpr int kPresentsLeftCaution = 3010;
inline constexpr int kTalkIcon = 3011;
inline constexpr int kTalkTheme = 3012;
inline constexpr int kTalkItemLocked = 3013;
inline constexpr int kNoSpendingLimit = 3020;
inline constexpr int kSpendingLimit = 3021;
inline constexpr int kCurrencyHistory = 3030;
inline constexpr int kAgeValue = 3031;
inline constexpr int kSpendingLimitValue = 3032;
inline constexpr int kMessageSpeedSample = 3040;
inline constexpr int kReadNextStory = 3050;

// Each of these begins a run of labels, one for each value of its enumeration.
inline constexpr int kFirstCardDisplay = 3080;
// `LabelOf` adds the enumeration's value less 1, as the values count from 1: value 1 gives 3090
// and value 3 gives 3092. A fourth sort would land on 3093, the first music category, so this run
// cannot grow past three labels where it is.
inline constexpr int kFirstMusicSort = 3090;
// Four labels fit, 3093 to 3096, before the play statuses begin.
inline constexpr int kFirstMusicCategory = 3093;
// Thirteen labels fit, 3097 to 3109, before `kAscending`.
inline constexpr int kFirstPlayStatus = 3097;

inline constexpr int kAscending = 3110;
inline constexpr int kDescending = 3111;
inline constexpr int kNgWord = 3120;
inline constexpr int kDefaultIntroduction = 3121;
inline constexpr int kRemoveFromSlot = 3122;
inline constexpr int kSetInSlot = 3123;
inline constexpr int kOpenSnsConfirm = 3124;

inline constexpr int kGachaCautionTitle = 3130;
inline constexpr int kGachaCaution = 3131;
inline constexpr int kGachaBundleTab = 3132;
inline constexpr int kGachaSpecialBundleTab = 3133;
inline constexpr int kGachaDescriptionTab = 3134;
inline constexpr int kGachaRarityOdds = 3135;
inline constexpr int kGachaCardOdds = 3136;
inline constexpr int kGachaFreeCurrencyFirst = 3137;
inline constexpr int kGachaCurrencyShort = 3138;
inline constexpr int kGachaDrawConfirm = 3139;
// 3140 is passed over, so the gacha ids cannot be computed by counting on from the first.
inline constexpr int kGachaLimitReached = 3141;
inline constexpr int kGachaDailyLimitReached = 3142;
inline constexpr int kGachaDailyFree = 3143;
inline constexpr int kGachaDailyLimit = 3144;
inline constexpr int kGachaFreeLeft = 3145;
inline constexpr int kGachaDrawsLeft = 3146;
inline constexpr int kGachaStep = 3147;

inline constexpr int kNoFanUpItem = 3180;
inline constexpr int kCollectionExp = 3190;
inline constexpr int kLiveExp = 3191;
inline constexpr int kTrainingExp = 3192;
inline constexpr int kSpecialPoint = 3193;
inline constexpr int kNoLikesLeft = 3200;
inline constexpr int ROOM_ITEM_DETAIL_BUY_DISABLE = 3201;
inline constexpr int kBromideLocked = 3202;

// The item routes run without a gap from 3210 to 3223. Six more ids, 3224 to 3229, are left before
// `kGuildError`.
inline constexpr int ITEM_ROUTE_GACHA = 3210;
inline constexpr int ITEM_ROUTE_SHOP_COMMON = 3211;
inline constexpr int ITEM_ROUTE_ROOM = 3212;
inline constexpr int ITEM_ROUTE_LIVE_MAIN = 3213;
inline constexpr int ITEM_ROUTE_LIVE_DAILY = 3214;
inline constexpr int ITEM_ROUTE_LIVE_TRY = 3215;
inline constexpr int ITEM_ROUTE_GUILD_TRADE = 3216;
inline constexpr int ITEM_ROUTE_GUILD_DONATION = 3217;
inline constexpr int ITEM_ROUTE_TALK = 3218;
inline constexpr int ITEM_ROUTE_CHALLENGE_DAILY = 3219;
inline constexpr int ITEM_ROUTE_CHALLENGE_WEEKLY = 3220;
inline constexpr int ITEM_ROUTE_CHALLENGE_GUIDE = 3221;
inline constexpr int ITEM_ROUTE_CHALLENGE_ACHIEVEMENT = 3222;
inline constexpr int ITEM_ROUTE_CHALLENGE_SPECIAL = 3223;

inline constexpr int kGuildError = 3230;
inline constexpr int kGuildRejoinTooSoon = 3231;
inline constexpr int kGuildApplicationsFull = 3232;
inline constexpr int kGuildFull = 3233;
inline constexpr int kGuildFullOnApproval = 3234;
inline constexpr int kGuildRoleFull = 3235;
inline constexpr int kGuildTradeLimit = 3236;
inline constexpr int kGuildTradeWithdrawn = 3237;
inline constexpr int kGuildOfferCancelled = 3238;
inline constexpr int kGuildDonationLimit = 3239;
inline constexpr int kGuildTradeRemaining = 3240;

inline constexpr int kDailyAutoPlayNotice = 3300;
// A new id must be above 0: `GetFormatMessage` gives no text for a lower one, and
// `GetCardSortName` takes 0 to mean that there is no label.
inline constexpr int kEventRankingEmpty = 4100;
inline constexpr int kEventGuildRankingEmpty = 4101;

}  // namespace ostrel::MessageId
