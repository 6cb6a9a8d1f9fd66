// The rows of the constant table that the game reads.
#pragma once

namespace ostrel::ConstantId {

inline constexpr int kDownloadsPerProcessor = 10002;
inline constexpr int kDownloadTimeoutSeconds = 10003;
inline constexpr int kCloseOnlyMaintenanceCode = 10005;
inline constexpr int kAppUpdateUrl = 10008;
inline constexpr int kMaintenanceUrl = 10009;

inline constexpr int kDayResetHour = 20002;
inline constexpr int kBeginnerDays = 20004;
inline constexpr int kFirstAgeLimit = 20009;
inline constexpr int kSecondAgeLimit = 20010;
inline constexpr int kAttributedTutorialNo = 20013;
inline constexpr int kStaminaAutoRecoveryMax = 20014;
inline constexpr int kStaminaMax = 20015;
inline constexpr int kStaminaPerHour = 20016;
inline constexpr int kCardMaxStatusLevel = 20017;
inline constexpr int kCardAwakenedStatusLevel = 20018;
inline constexpr int kDeckCenterPosition = 20019;
inline constexpr int kDeckCount = 20020;
inline constexpr int kDeckNameFormat = 20021;
inline constexpr int kCoinItemId = 20022;
inline constexpr int kStaminaRecoveryPrice = 20024;
inline constexpr int kStaminaRecoveryAmount = 20025;
inline constexpr int kDefaultMypageBgId = 20027;

inline constexpr int kDailyQuestPlayLimit = 30101;
inline constexpr int kGuildMemberLimit = 30201;
inline constexpr int kGuildDonationLimit = 30207;
inline constexpr int kSnsProfileUrlFormat = 30401;
inline constexpr int kOfficialSnsAccount = 30402;
inline constexpr int kOfficialChannelUrl = 30403;
inline constexpr int kRoomRows = 30501;
inline constexpr int kRoomColumns = 30502;
inline constexpr int kBromideRows = 30503;
inline constexpr int kBromideColumns = 30504;
inline constexpr int kDefaultRoomBgId = 30505;
inline constexpr int kDefaultRoomDisplayId = 30506;
inline constexpr int ITEM_SELL_COIN_ITEM_ID = 30701;
inline constexpr int kShopRemainingTimeDays = 30801;
inline constexpr int kPremiumPassSaleEndHours = 30802;
inline constexpr int kGachaRaisePercent = 30901;

}  // namespace ostrel::ConstantId
