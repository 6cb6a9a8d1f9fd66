// The circle's requests with their refusals, what the plaza's list is narrowed to, and the joins
// of data/rules/guild_lists.h. It keeps no state.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/api/endpoints/guild_endpoints.h"
#include "data/api/endpoints/guild_trade_endpoints.h"
#include "data/api/models/reward_models.h"
#include "data/rules/guild_lists.h"
#include "engine/core/task.h"

namespace ostrel {

struct ResponseCommonData;

// What the plaza's list is narrowed to. Made without a source, it holds every policy of the table
// at that moment, any join type, any size and no text.
struct GuildSearchInfo {
  GuildSearchInfo();
  explicit GuildSearchInfo(const GuildSearchInfo* source);

  std::string searchText;
  std::vector<int> policyIds;
  int joiningId = 0;
  int numPeopleRangeId = 0;
  // The bounds of the size chosen; they stay on this side.
  int joinMin = 0;
  int joinMax = 0;
};

}  // namespace ostrel

namespace ostrel::GuildUtil {

// --- Requests ---
//
// A circle refusal (600000 to 699999) changes no store and pops up nothing by itself: the wrapper
// yields whatever body came with it, null when none did. A screen that must tell the player posts
// its request through PostChecked.

Task<std::shared_ptr<GuildUserInfoResponse>> GuildUserInfoRequest();
Task<std::shared_ptr<GuildListResponse>> GuildListRequest(GuildSearchInfo guildSearchInfo);
// Those of another circle, as the plaza shows them.
Task<std::shared_ptr<Rows<GuildUserModel>>> GuildMemberListRequest(std::string guildId);
// Those of the player's own circle.
Task<std::shared_ptr<Rows<GuildUserModel>>> GuildMemberListRequest();
Task<std::shared_ptr<Rows<GuildUserRegistrationModel>>> GuildApplyListRequest();
Task<std::shared_ptr<Rows<GuildActivityModel>>> TopNotificationRequest();
Task<std::shared_ptr<GuildHomeNotificationResponse>> HomeNotificationRequest();
Task<std::shared_ptr<GuildBonusResponse>> LoginBonusRequest();
// Null also when the answer names no circle.
Task<Row<GuildModel>> GuildDetailRequest(std::string guildId);
Task<> StampGetRequest();
Task<std::shared_ptr<GuildTradeListAllResponse>> TradeListAllRequest();
// Tells the player of a refusal itself. Null without a body.
Task<std::shared_ptr<Rows<RewardModel>>> TradeOfferDecideRequest(std::string guildTradeOfferId,
                                                                 bool isApproval);
Task<std::shared_ptr<GuildDonationListResponse>> DonationListRequest();
Task<std::shared_ptr<GuildDonationCheckLimitResponse>> DonationCheckLimitRequest();

// The client message of a circle result code; 0 for any other code.
int RequestErrorMessageId(int resultCode);
// Pops up the message of a circle refusal, and nothing for any other answer. Not awaited.
void CheckRequestError(const ResponseCommonData* response);
void CheckRequestError(const ResponseCommonData& response);

// Posts a request and pops up its refusal. The answer goes on only when the server took the
// action: a refusal may carry a body too.
template <class Request>
Task<std::shared_ptr<typename Request::Answer>> PostChecked(typename Request::Body body = {}) {
  const auto request = std::make_shared<Request>();
  request->requestBody = std::move(body);
  const auto answer = co_await request->Post();
  CheckRequestError(request->GetResultCommon());
  co_return request->ok ? answer : nullptr;
}

}  // namespace ostrel::GuildUtil
