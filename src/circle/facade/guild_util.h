// The one door to the circle screens, and what they share: page changes, display texts, the
// setters of the common icons, the requests with their refusals, and the joins of
// data/rules/guild_lists.h. It keeps no state.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/endpoints/guild_endpoints.h"
#include "data/api/endpoints/guild_trade_endpoints.h"
#include "data/api/models/reward_models.h"
#include "data/common/reward_type.h"
#include "data/rules/guild_lists.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/text/date_format.h"

namespace ostrel::AppliEnum {
enum class GuildBbsSelectType;
enum class GuildJoiningType;
enum class GuildNumPeopleRange;
enum class GuildPosition;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class AnimationController;
class Animator;
class BaseAsyncImage;
class CardUnit;
class EmblemUnit;
class IconUnitComponent;
class Image;
class Node;
class PossessionInfoUnit;
struct ResponseCommonData;

// The tabs of the circle's trade page.
enum class GuildTradeTabType { REQUEST, APPLY, APPROVAL_PENDING };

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

// --- Page changes ---

// Asks the server whether the player is in a circle, then opens its home or the plaza.
void ChangeSceneGuild();
void ChangeSceneToTop(bool isClearHistory);
void ChangeSceneToHome(bool isClearHistory);
void ChangeSceneToTrade(GuildTradeTabType tabType, bool isClearHistory);
void ChangeSceneToDonation(bool isClearHistory);

// The most members that a circle may have. Throws without the constant.
int GetMaxMemberNum();

// --- Texts ---

// A value outside the join types counts as free joining.
std::string GetJoinTypeText(int joinType);
std::string GetJoinTypeText(AppliEnum::GuildJoiningType joinType);
int GetJoinTypeId(const std::string& joinTypeText);
std::string GetJoinNumText(int joinNum);
std::pair<int, int> GetJoinNumRange(AppliEnum::GuildNumPeopleRange joinNum);
std::pair<int, int> GetJoinNumRange(int joinNum);
std::string GetPositionName(int positionId);
std::string GetPositionName(AppliEnum::GuildPosition positionId);
// Empty for a policy that the table lacks.
std::string GetActivityPolicyText(int activityPolicy);
std::string GetActivityPoliesText(const std::vector<int>& activityPolicies);
// How long ago a post was made; a post from the future was made just now.
std::string GetBbsElapsedTimeText(DateTime nowTime, DateTime postTime);

// --- Icons ---

// The player's profile card. Never fails: a card that cannot be shown hides `emptyObj` again.
Task<> SetUserIcon(Ref<CardUnit> cardUnit, Ref<Node> emptyObj, int cardId, int exceed);
// A player's row in a list of members or applicants: the profile card, the emblems that are set
// and the artist rank. Without a player the row shows the empty icon and the lowest rank.
Task<> SetUserPictures(Row<UserModel> user, Ref<CardUnit> cardUnit, Ref<Node> emptyObj,
                       Ref<EmblemUnit> emblem1, Ref<EmblemUnit> emblem2, Ref<Image> rankIcon);
void SetIconUnitItem(Ref<IconUnitComponent> iconUnit, int masterId, int count, bool isShowCount);
void SetIconUnitRoom(Ref<BaseAsyncImage> thumbnailImage, int masterId);
void SetPossessionInfoUnit(PossessionInfoUnit& unit, RewardType rewardType, int masterId,
                           int possessionValue, int consumValue);
// Runs `animationController` on the animator's node, and switches the animator off at its end.
void PlayAnimation(Ref<Animator> animator, Ref<AnimationController> animationController,
                   std::function<void()> onAnimationEnd);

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
Task<std::shared_ptr<GuildBbsMessagesResponse>> BbsMessagesRequest(
    AppliEnum::GuildBbsSelectType selectType, std::int64_t targetTime);
Task<std::shared_ptr<GuildBbsTradesResponse>> BbsTradesRequest(
    AppliEnum::GuildBbsSelectType selectType, std::int64_t targetTime);
Task<std::shared_ptr<GuildBbsDonationsResponse>> BbsDonationsRequest(
    AppliEnum::GuildBbsSelectType selectType, std::int64_t targetTime);
Task<std::shared_ptr<GuildBbsTalkResponse>> BbsTalkRequest(int bbsType, std::string message);
Task<std::shared_ptr<GuildBbsTalkResponse>> BbsMessageRequest(std::string message);
Task<std::shared_ptr<GuildBbsTalkResponse>> BbsStampRequest(std::string message);
Task<std::shared_ptr<GuildTradeItemListResponse>> TradeItemListRequest(int typeId);
Task<std::shared_ptr<GuildTradeListAllResponse>> TradeListAllRequest();
Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeListRequest(std::string display);
Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeOfferListRequest();
Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeApproveListRequest();
Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeExecListRequest();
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
