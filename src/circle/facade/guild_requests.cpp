/*
 * Sends the circle's requests and turns the answers into what the screens use. The wrappers go
 * through Post, which leaves the result code alone, or, for a trade decision, through PostChecked,
 * which reports a refusal and withholds its answer. ListOf takes a single list out of an answer
 * and passes a missing answer on as null. A refusal is shown by CheckRequestError, which lets
 * RequestErrorMessageId pick the message for the tooltip.
 */
#include "circle/facade/guild_requests.h"

#include "data/api/requests/guild_board_requests.h"
#include "data/api/requests/guild_requests.h"
#include "data/api/requests/guild_trade_requests.h"
#include "data/common/appli_enum/circles.h"
#include "data/common/appli_enum/server_results.h"
#include "data/master/guild_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/stores/guild_stores.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {

GuildSearchInfo::GuildSearchInfo() : GuildSearchInfo(nullptr) {}

GuildSearchInfo::GuildSearchInfo(const GuildSearchInfo* source) {
  // A given source is copied whole, so an empty policy list in it stays empty; the table is read
  // only when there is no source.
  if (source) {
    *this = *source;
    return;
  }
  for (const auto& policy : MasterDataAccessor::guildPolicy.All()) policyIds.push_back(policy->id);
}

}  // namespace ostrel

namespace ostrel::GuildUtil {
namespace {

// The coroutine holds the request until its answer has come. Only the answer is passed on: the
// result code stays behind with the request, so a caller that needs it uses PostChecked.
template <class Request>
Task<std::shared_ptr<typename Request::Answer>> Post(typename Request::Body body = {}) {
  const auto request = std::make_shared<Request>();
  request->requestBody = std::move(body);
  co_return co_await request->Post();
}

// One list of an answer, or null without the answer.
template <class Answer, class List>
std::shared_ptr<List> ListOf(const std::shared_ptr<Answer>& answer, List Answer::* list) {
  if (!answer) return nullptr;
  // The list is copied out of the answer. An answer without entries gives an empty list rather
  // than null, so callers can tell the two apart.
  return std::make_shared<List>((*answer).*list);
}

}  // namespace

// The ostrel:: prefix picks the request class, since inside this namespace the function of the
// same name hides it.
Task<std::shared_ptr<GuildUserInfoResponse>> GuildUserInfoRequest() {
  co_return co_await Post<ostrel::GuildUserInfoRequest>();
}

Task<std::shared_ptr<GuildListResponse>> GuildListRequest(GuildSearchInfo guildSearchInfo) {
  co_return co_await Post<ostrel::GuildListRequest>(
      {.searchText = guildSearchInfo.searchText,
       .policyIds = guildSearchInfo.policyIds,
       .joiningId = guildSearchInfo.joiningId,
       .numPeopleRangeId = guildSearchInfo.numPeopleRangeId});
}

// The two overloads differ in the request they post and in the list they read: user_guild with an
// id, guild_user without.
Task<std::shared_ptr<Rows<GuildUserModel>>> GuildMemberListRequest(std::string guildId) {
  const auto answer = co_await Post<GuildMemberListIdRequest>({.guildId = std::move(guildId)});
  co_return ListOf(answer, &GuildMemberListIdResponse::user_guild);
}

Task<std::shared_ptr<Rows<GuildUserModel>>> GuildMemberListRequest() {
  const auto answer = co_await Post<ostrel::GuildMemberListRequest>();
  co_return ListOf(answer, &GuildMemberListResponse::guild_user);
}

Task<std::shared_ptr<Rows<GuildUserRegistrationModel>>> GuildApplyListRequest() {
  const auto answer = co_await Post<ostrel::GuildApplyListRequest>();
  co_return ListOf(answer, &GuildApplyListResponse::user_guild_registration);
}

Task<std::shared_ptr<Rows<GuildActivityModel>>> TopNotificationRequest() {
  const auto answer = co_await Post<GuildTopNotificationRequest>();
  co_return ListOf(answer, &GuildTopNotificationResponse::guild_activity);
}

Task<std::shared_ptr<GuildHomeNotificationResponse>> HomeNotificationRequest() {
  co_return co_await Post<GuildHomeNotificationRequest>();
}

Task<std::shared_ptr<GuildBonusResponse>> LoginBonusRequest() {
  co_return co_await Post<GuildBonusRequest>();
}

Task<Row<GuildModel>> GuildDetailRequest(std::string guildId) {
  const auto answer = co_await Post<ostrel::GuildDetailRequest>({.guildId = std::move(guildId)});
  // A missing answer and an answer without a circle both end as null, so front() is not reached on
  // an empty list.
  if (!answer || answer->guild.empty()) co_return nullptr;
  co_return answer->guild.front();
}

Task<> StampGetRequest() {
  // The answer is dropped; a caller learns only that the request has finished.
  co_await Post<ostrel::StampGetRequest>({.stampType = 1});
}

Task<std::shared_ptr<GuildTradeListAllResponse>> TradeListAllRequest() {
  co_return co_await Post<GuildTradeListAllRequest>();
}

Task<std::shared_ptr<Rows<RewardModel>>> TradeOfferDecideRequest(std::string guildTradeOfferId,
                                                                 bool isApproval) {
  // Only a decision that the server took yields its rewards.
  co_return ListOf(co_await PostChecked<GuildTradeDecideOfferRequest>(
                       {.guildTradeOfferId = std::move(guildTradeOfferId), .approval = isApproval}),
                   &BaseAppliResponse::reward);
}

Task<std::shared_ptr<GuildDonationListResponse>> DonationListRequest() {
  co_return co_await Post<GuildDonationListRequest>({.display = "all"});
}

Task<std::shared_ptr<GuildDonationCheckLimitResponse>> DonationCheckLimitRequest() {
  co_return co_await Post<GuildDonationCheckLimitRequest>();
}

int RequestErrorMessageId(int resultCode) {
  using Code = AppliEnum::RequestErrorType;
  // Both ends belong to the range: 600000 and 699999 go on to the switch, while 599999 and 700000
  // give 0, which CheckRequestError takes as nothing to show.
  if (resultCode < 600000 || resultCode > 699999) return 0;
  switch (static_cast<Code>(resultCode)) {
    case Code::GUILD_REGISTER_REJOIN:
      return MessageId::kGuildRejoinTooSoon;
    case Code::GUILD_REGISTER_APPLY_FULL:
      return MessageId::kGuildApplicationsFull;
    case Code::GUILD_REGISTER_JOIN_FULL:
      return MessageId::kGuildFull;
    case Code::GUILD_REGISTER_APPROVE_FULL:
      return MessageId::kGuildFullOnApproval;
    case Code::GUILD_ROLE_FULL:
      return MessageId::kGuildRoleFull;
    case Code::GUILD_TRADE_LIMIT:
      return MessageId::kGuildTradeLimit;
    case Code::GUILD_DONATION_LIMIT:
      return MessageId::kGuildDonationLimit;
    case Code::GUILD_TRADE_CANCEL_SUCCESS:
      return MessageId::kGuildTradeWithdrawn;
    case Code::GUILD_TRADE_REMAINING:
      return MessageId::kGuildTradeRemaining;
    // A code in the range without a case of its own still gets a general message, so the player is
    // told something.
    default:
      return MessageId::kGuildError;
  }
}

void CheckRequestError(const ResponseCommonData* response) {
  if (!response) return;
  const int messageId = RequestErrorMessageId(response->r);
  if (messageId == 0) return;
  AppliTooltipManager::instance->ShowPopTooltip(MessageClientMasterAccessor::GetMessage(messageId),
                                                true, AppliEnum::FontColorType::black);
}

void CheckRequestError(const ResponseCommonData& response) {
  CheckRequestError(&response);
}

}  // namespace ostrel::GuildUtil
