// Circles with their members, board posts, trades and donations.
//
// The server sends flat lists. The fields of type Row link them up afterwards (see GuildUtil), and
// stay null where the partner row is missing.
#pragma once

#include <cstdint>
#include <string>

#include "data/api/models/base_model.h"
#include "data/api/models/user_models.h"

namespace ostrel {

// Describes circles and what happens in them: membership, requests for items, the offers that
// answer them, and the board posts that report both. Rows point at each other through text ids,
// and a later pass turns some of those ids into Row links, so code that reads a link has to run
// after that pass. The links are listed in the macros next to the plain fields. Types that others
// link to are declared first, trades and offers before the trade posts, donations before the
// donation posts, and that order must hold.
struct GuildModel : BaseModel {
  std::string guildViewId;
  std::string name;
  int exp = 0;
  int numPeople = 0;
  int levelId = 0;
  int joiningId = 0;
  int policyId = 0;
  bool isMemberShort = false;
  std::string description;
  int status = 0;
  OSTREL_DERIVED_FIELDS(GuildModel, BaseModel, guildViewId, name, exp, numPeople, levelId,
                        joiningId, policyId, isMemberShort, description, status)
};

struct GuildUserModel : BaseModel {
  std::string guildId;
  std::string playerId;
  int roleId = 0;
  int exp = 0;
  int status = 0;
  std::string attendedAt;
  std::string exitedAt;

  // Belongs to the type, not to a row, so it takes no space in the object and is left out of the
  // macro list.
  static constexpr int kJoined = 1;
  // Tests for exactly one value: status 1 gives true, while 0, which a new row starts with, and 2
  // or any other number give false. A row that was never filled in therefore doesn't count as
  // joined.
  bool IsJoin() const { return status == kJoined; }

  OSTREL_DERIVED_FIELDS(GuildUserModel, BaseModel, guildId, playerId, roleId, exp, status,
                        attendedAt, exitedAt)
};

struct GuildUserRegistrationModel : BaseModel {
  std::string guildId;
  std::string playerId;
  int status = 0;
  std::string date;
  // The full user that goes with playerId. Check it for null before use, and fall back on
  // playerId, which is there without the link.
  Row<UserModel> userInfo;
  OSTREL_DERIVED_FIELDS(GuildUserRegistrationModel, BaseModel, guildId, playerId, status, date,
                        userInfo)
};

struct GuildActivityModel : BaseModel {
  std::string guildId;
  std::string targetPlayerId;
  std::string targetGeneralId;
  std::string actionPlayerId;
  int activityId = 0;
  std::string actionAt;
  OSTREL_DERIVED_FIELDS(GuildActivityModel, BaseModel, guildId, targetPlayerId, targetGeneralId,
                        actionPlayerId, activityId, actionAt)
};

struct GuildTradeModel : BaseModel {
  // A trade names its circle by guildViewId, whereas its offers use guildId. The two are separate
  // fields, so don't compare one with the other when matching rows.
  std::string guildViewId;
  int giveItemId = 0;
  int receiveItemId = 0;
  int status = 0;
  int numOffer = 0;
  std::string requestAt;
  std::string cancelAt;
  std::string closeAt;
  std::string requestPlayerId;
  std::string limitAt;  // Empty when no deadline is known.
  Row<UserModel> userInfo;
  OSTREL_DERIVED_FIELDS(GuildTradeModel, BaseModel, guildViewId, giveItemId, receiveItemId, status,
                        numOffer, requestAt, cancelAt, closeAt, requestPlayerId, limitAt, userInfo)
};

struct GuildTradeOfferModel : BaseModel {
  std::string guildId;
  // Refers to the trade that this offer answers. Several offers can carry the same value, so a
  // search by it may find more than one row.
  std::string guildTradeId;
  int status = 0;
  std::string offerAt;
  std::string cancelAt;
  std::string offerPlayerId;
  Row<UserModel> userInfo;
  OSTREL_DERIVED_FIELDS(GuildTradeOfferModel, BaseModel, guildId, guildTradeId, status, offerAt,
                        cancelAt, offerPlayerId, userInfo)
};

struct GuildDonationModel : BaseModel {
  std::string guildId;
  std::string requestPlayerId;
  int itemId = 0;
  int status = 0;
  std::string requestAt;
  std::string cancelAt;
  std::string closeAt;
  std::string limitAt;  // Empty when no deadline is known.
  Row<UserModel> userInfo;
  OSTREL_DERIVED_FIELDS(GuildDonationModel, BaseModel, guildId, requestPlayerId, itemId, status,
                        requestAt, cancelAt, closeAt, limitAt, userInfo)
};

// Has no status, cancelAt or user link, unlike GuildTradeOfferModel, so code shared between the
// two kinds of offer can't rely on those.
struct GuildDonationOfferModel : BaseModel {
  std::string guildId;
  std::string guildDonationId;
  std::string offerAt;
  OSTREL_DERIVED_FIELDS(GuildDonationOfferModel, BaseModel, guildId, guildDonationId, offerAt)
};

struct GuildBbsModel : BaseModel {
  std::string guildId;
  int bbsType = 0;
  std::string message;
  int descMessageId = 0;
  int status = 0;
  // Is 64 bits wide, as the board posts of trades and donations also have it. Putting it into a
  // 32-bit int would break values above 2147483647, so keep the width in sorting and comparing.
  std::int64_t postedTime = 0;
  std::string postedAt;
  std::string playerId;
  Row<UserModel> userInfo;
  OSTREL_DERIVED_FIELDS(GuildBbsModel, BaseModel, guildId, bbsType, message, descMessageId, status,
                        postedTime, postedAt, playerId, userInfo)
};

struct GuildBbsTradeModel : BaseModel {
  std::string guildId;
  std::string guildTradeId;
  std::string guildTradeOfferId;
  std::string targetUserIds;
  int bbsType = 0;
  int descMessageId = 0;
  std::int64_t postedTime = 0;
  std::string postedAt;
  std::string playerId;
  Row<UserModel> userInfo;
  // The links are filled independently of one another, so a post may have its trade and still lack
  // an offer. Test each one by itself.
  Row<GuildTradeModel> tradeInfo;
  Row<GuildTradeOfferModel> tradeOffer;
  // Has the same type as tradeOffer, so the compiler won't notice if the two are swapped.
  Row<GuildTradeOfferModel> tradeOfferApplying;
  OSTREL_DERIVED_FIELDS(GuildBbsTradeModel, BaseModel, guildId, guildTradeId, guildTradeOfferId,
                        targetUserIds, bbsType, descMessageId, postedTime, postedAt, playerId,
                        userInfo, tradeInfo, tradeOffer, tradeOfferApplying)
};

struct GuildBbsDonationModel : BaseModel {
  std::string guildId;
  std::string guildDonationId;
  std::string guildDonationOfferId;
  int bbsType = 0;
  int descMessageId = 0;
  std::int64_t postedTime = 0;
  std::string postedAt;
  std::string playerId;
  Row<UserModel> userInfo;
  // Goes with guildDonationId. There is no such link for guildDonationOfferId, so the offer has to
  // be looked up by its id.
  Row<GuildDonationModel> guildDonation;
  OSTREL_DERIVED_FIELDS(GuildBbsDonationModel, BaseModel, guildId, guildDonationId,
                        guildDonationOfferId, bbsType, descMessageId, postedTime, postedAt,
                        playerId, userInfo, guildDonation)
};

// Gives one limitAt beside two ids, one for a trade and one for a donation. Look at which id is
// filled before matching the row, since an empty id would match other empty ids.
struct GuildLimitInfoModel : BaseModel {
  std::string guildTradeId;
  std::string guildDonationId;
  std::string limitAt;
  OSTREL_DERIVED_FIELDS(GuildLimitInfoModel, BaseModel, guildTradeId, guildDonationId, limitAt)
};

struct GuildLoginBonusModel : BaseModel {
  std::string guildId;
  int levelId = 0;
  int day = 0;
  std::string appliedAt;
  OSTREL_DERIVED_FIELDS(GuildLoginBonusModel, BaseModel, guildId, levelId, day, appliedAt)
};

struct UserStampModel : BaseModel {
  int stampType = 0;
  int stampId = 0;
  OSTREL_DERIVED_FIELDS(UserStampModel, BaseModel, stampType, stampId)
};

}  // namespace ostrel
