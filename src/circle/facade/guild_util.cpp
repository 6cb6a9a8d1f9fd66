/*
 * Serves the circle screens through free functions that change pages, word texts, fill widgets and
 * talk to the server. Requests run through Post, which hands back the bare answer, or through
 * PostChecked when a refusal must be shown; ListOf then takes one list out. EnterGuild ties the
 * parts together: it sends a request, reads the stored circle and opens a page. The functions keep
 * no state of their own and work from their arguments, the master tables and the ServerData store.
 */
#include "circle/facade/guild_util.h"

#include <exception>

#include "circle/circle_doors.h"
#include "circle/guild_schedulers.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/api/requests/guild_requests.h"
#include "data/api/requests/guild_trade_requests.h"
#include "data/common/appli_enum/circles.h"
#include "data/common/appli_enum/server_results.h"
#include "data/master/card_tables.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/guild_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/guild_stores.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/loaders/common_loaders.h"
#include "shell/loaders/room_loader.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/count_units.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

// Delegating with null gives the widest search: every policy of the table and the defaults for the
// rest.
GuildSearchInfo::GuildSearchInfo() : GuildSearchInfo(nullptr) {}

GuildSearchInfo::GuildSearchInfo(const GuildSearchInfo* source) {
  if (source) {
    *this = *source;
    return;
  }
  for (const auto& policy : MasterDataAccessor::guildPolicy.All()) policyIds.push_back(policy->id);
}

}  // namespace ostrel

namespace ostrel::GuildUtil {
namespace {

using Joining = AppliEnum::GuildJoiningType;
using Range = AppliEnum::GuildNumPeopleRange;
using Position = AppliEnum::GuildPosition;

// Scheduler must be default-constructible and have a clearHistory field. The flag is set before
// OpenPage receives the scheduler, so that opening starts with the caller's choice.
template <class Scheduler>
void OpenCirclePage(bool isClearHistory) {
  const auto scheduler = std::make_shared<Scheduler>();
  scheduler->clearHistory = isClearHistory;
  OpenPage(scheduler);
}

Task<> EnterGuild() {
  // This wait has to come before the store is read, or the choice would rest on what was stored
  // earlier. An exception here ends the task with no page opened.
  co_await GuildUserInfoRequest();
  const auto info = ServerData::userGuild->UserGuildInfo();
  // A player without a stored record is treated like one who has not joined and goes to the plaza.
  // Both ways pass false for isClearHistory.
  if (info && info->IsJoin()) {
    ChangeSceneToHome(false);
  } else {
    ChangeSceneToTop(false);
  }
}

// The request is held by the coroutine, so it outlives the wait. Its result code is not looked at
// here, and a refusal may come back as an answer with a body.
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
  // The copy gives the caller a list of its own that does not depend on the answer's lifetime.
  return std::make_shared<List>((*answer).*list);
}

}  // namespace

void ChangeSceneGuild() {
  // The task is not awaited: the caller goes on without waiting for the choice of page and hears
  // of no failure.
  EnterGuild();
}

void ChangeSceneToTop(bool isClearHistory) {
  OpenCirclePage<GuildTopScheduler>(isClearHistory);
}

void ChangeSceneToHome(bool isClearHistory) {
  OpenCirclePage<GuildHomeScheduler>(isClearHistory);
}

void ChangeSceneToTrade(GuildTradeTabType tabType, bool isClearHistory) {
  CircleDoor::Trade(tabType, isClearHistory);
}

void ChangeSceneToDonation(bool isClearHistory) {
  CircleDoor::Donation(isClearHistory);
}

int GetMaxMemberNum() {
  return ConstantMasterAccessor::GetIntValue(ConstantId::kGuildMemberLimit);
}

std::string GetJoinTypeText(int joinType) {
  // An unknown number becomes FREE, not NONE, and so reads 自由参加, whereas GetPositionName sends
  // unknown numbers to NONE.
  const bool isMember = joinType >= static_cast<int>(Joining::NONE) &&
                        joinType <= static_cast<int>(Joining::APPROVAL);
  return GetJoinTypeText(isMember ? static_cast<Joining>(joinType) : Joining::FREE);
}

std::string GetJoinTypeText(Joining joinType) {
  switch (joinType) {
    case Joining::FREE:
      return "自由参加";
    case Joining::APPROVAL:
      return "承認制";
    default:
      return "指定なし";
  }
}

// The comparison is exact, so a text reworded in GetJoinTypeText must be reworded here too, or its
// id comes back as NONE.
int GetJoinTypeId(const std::string& joinTypeText) {
  if (joinTypeText == "自由参加") return static_cast<int>(Joining::FREE);
  if (joinTypeText == "承認制") return static_cast<int>(Joining::APPROVAL);
  return static_cast<int>(Joining::NONE);
}

// Both bounds are inclusive, and the default pair {0, 0} means that no size was chosen.
std::pair<int, int> GetJoinNumRange(Range joinNum) {
  switch (joinNum) {
    case Range::RANGE_01_10:
      return {1, 10};
    case Range::RANGE_11_19:
      return {11, 19};
    case Range::RANGE_20_29:
      return {20, 29};
    default:
      return {0, 0};
  }
}

std::pair<int, int> GetJoinNumRange(int joinNum) {
  // RANGE_20_29 must stay the highest value: a range added after it would be cut off here and come
  // out as {0, 0}.
  if (joinNum < 0 || joinNum > static_cast<int>(Range::RANGE_20_29)) return {0, 0};
  return GetJoinNumRange(static_cast<Range>(joinNum));
}

std::string GetJoinNumText(int joinNum) {
  const auto [low, high] = GetJoinNumRange(joinNum);
  if (low == 0 && high == 0) return "指定なし";
  return Format("{0}〜{1}", low, high);
}

std::string GetPositionName(int positionId) {
  // NONE and MEMBER serve as the lowest and highest positions, so a new position must lie between
  // them or the check must move with it.
  const bool isMember = positionId >= static_cast<int>(Position::NONE) &&
                        positionId <= static_cast<int>(Position::MEMBER);
  return GetPositionName(isMember ? static_cast<Position>(positionId) : Position::NONE);
}

std::string GetPositionName(Position positionId) {
  switch (positionId) {
    case Position::LEADER:
      return "リーダー";
    case Position::SUB_LEADER:
      return "サブリーダー";
    case Position::MEMBER:
      return "メンバー";
    default:
      return "指定なし";
  }
}

std::string GetActivityPolicyText(int activityPolicy) {
  const auto policy = MasterDataAccessor::guildPolicy.All().First(
      [&](const DTOGuildPolicy& row) { return row.id == activityPolicy; });
  return policy ? policy->description : "";
}

std::string GetActivityPoliesText(const std::vector<int>& activityPolicies) {
  // Tested before the counts: with an empty table, an empty list would otherwise equal it in size
  // and read as すべて.
  if (activityPolicies.empty()) return "";
  if (activityPolicies.size() == MasterDataAccessor::guildPolicy.All().size()) return "すべて";
  std::string text;
  for (std::size_t i = 0; i < activityPolicies.size(); ++i) {
    if (i > 0) text += ",";
    text += GetActivityPolicyText(activityPolicies[i]);
  }
  return text;
}

std::string GetBbsElapsedTimeText(DateTime nowTime, DateTime postTime) {
  using namespace std::chrono;
  const auto span = nowTime - postTime;
  // A post time ahead of nowTime gives a negative span and reads たった今, as does anything under a
  // minute.
  if (span < milliseconds::zero()) return "たった今";
  // The type is written in full because the variable days is already in scope in its own
  // initializer and would hide it. Each smaller unit is reached only when the larger one is zero,
  // so 25 hours give 1日前 and 59 minutes give 59分前.
  if (const auto days = floor<std::chrono::days>(span).count(); days >= 1) {
    return Format("{0}日前", days);
  }
  if (const auto hours = floor<std::chrono::hours>(span).count(); hours >= 1) {
    return Format("{0}時間前", hours);
  }
  if (const auto minutes = floor<std::chrono::minutes>(span).count(); minutes >= 1) {
    return Format("{0}分前", minutes);
  }
  return "たった今";
}

Task<> SetUserIcon(Ref<CardUnit> cardUnit, Ref<Node> emptyObj, int cardId, int exceed) {
  // Without a card unit the empty node is not touched either.
  if (!cardUnit) co_return;
  auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  card->exceed = exceed;
  card->selectedExceed = exceed;
  if (emptyObj) emptyObj->SetActive(true);
  std::exception_ptr failure;
  try {
    co_await cardUnit->SetData({.userCardModel = std::move(card)});
  } catch (const Cancelled&) {
    throw;
  } catch (...) {
    // Other failures end here: the caller is not told and goes on, and the only trace is the empty
    // node switched off below.
    failure = std::current_exception();
  }
  if (failure && emptyObj) emptyObj->SetActive(false);
}

Task<> SetUserPictures(Row<UserModel> user, Ref<CardUnit> cardUnit, Ref<Node> emptyObj,
                       Ref<EmblemUnit> emblem1, Ref<EmblemUnit> emblem2, Ref<Image> rankIcon) {
  const UserModel shown = user ? *user : UserModel();
  // Index 0 is read without a look at the size, so GetUserProfileCards has to yield at least one
  // card even for a default model.
  const auto card = UserUtil::GetUserProfileCards(shown.profileCards)[0];
  // The pictures load one after another. A card that fails is absorbed by SetUserIcon and the rest
  // still load, but an exception from an emblem leaves the later pictures unset.
  co_await SetUserIcon(std::move(cardUnit), std::move(emptyObj), card.cardId, card.exceed);
  if (emblem1 && !shown.emblem1.empty()) co_await emblem1->SetData({.emblemData = shown.emblem1});
  if (emblem2 && !shown.emblem2.empty()) co_await emblem2->SetData({.emblemData = shown.emblem2});
  co_await LoaderCommon::LoadArtistRankIcon(shown.rank, std::move(rankIcon));
}

void SetIconUnitItem(Ref<IconUnitComponent> iconUnit, int masterId, int count, bool isShowCount) {
  if (!iconUnit) return;
  iconUnit->SetData({.rewardType = RewardType::ITEM,
                     .masterId = masterId,
                     .count = count,
                     .isShowCount = isShowCount});
}

void SetIconUnitRoom(Ref<BaseAsyncImage> thumbnailImage, int masterId) {
  if (!thumbnailImage) return;
  thumbnailImage->Load(
      LoaderRoom::LoadRoomItemThumbnail(masterId, thumbnailImage->image(), true, {}));
}

// The unit comes by reference, so the caller must have one. Its icon shows no count; the amounts
// go beside it in possessionValue and consumValue.
void SetPossessionInfoUnit(PossessionInfoUnit& unit, RewardType rewardType, int masterId,
                           int possessionValue, int consumValue) {
  unit.SetView(
      {.iconUnitData = {.rewardType = rewardType, .masterId = masterId, .isShowCount = false},
       .possessionValue = possessionValue,
       .consumValue = consumValue});
}

void PlayAnimation(Ref<Animator> animator, Ref<AnimationController> animationController,
                   std::function<void()> onAnimationEnd) {
  // Without either part onAnimationEnd is not called, so a caller must not count on it for its
  // next step.
  if (!animator || !animationController) return;
  animator->GetNode().SetActive(true);
  animator->SetEnabled(true);
  // The lambda holds copies, since it can run after this function has returned.
  animationController->AnimationStart([animator, onAnimationEnd] {
    if (onAnimationEnd) onAnimationEnd();
    if (animator) animator->SetEnabled(false);
  });
}

Task<std::shared_ptr<GuildUserInfoResponse>> GuildUserInfoRequest() {
  co_return co_await Post<ostrel::GuildUserInfoRequest>();
}

// joinMin and joinMax are not sent; the size goes to the server as its range id alone.
Task<std::shared_ptr<GuildListResponse>> GuildListRequest(GuildSearchInfo guildSearchInfo) {
  co_return co_await Post<ostrel::GuildListRequest>(
      {.searchText = guildSearchInfo.searchText,
       .policyIds = guildSearchInfo.policyIds,
       .joiningId = guildSearchInfo.joiningId,
       .numPeopleRangeId = guildSearchInfo.numPeopleRangeId});
}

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
  // Only the first circle of the answer is used, and an empty list gives null just as a missing
  // answer does.
  if (!answer || answer->guild.empty()) co_return nullptr;
  co_return answer->guild.front();
}

Task<> StampGetRequest() {
  co_await Post<ostrel::StampGetRequest>({.stampType = 1});
}

// targetTime goes out unchanged and the enum as its number. The fields have to stand in the order
// in which Body declares them, as C++ requires of designated initializers.
Task<std::shared_ptr<GuildBbsMessagesResponse>> BbsMessagesRequest(
    AppliEnum::GuildBbsSelectType selectType, std::int64_t targetTime) {
  co_return co_await Post<GuildBbsMessagesRequest>(
      {.targetTime = targetTime, .selectType = static_cast<int>(selectType)});
}

Task<std::shared_ptr<GuildBbsTradesResponse>> BbsTradesRequest(
    AppliEnum::GuildBbsSelectType selectType, std::int64_t targetTime) {
  co_return co_await Post<GuildBbsTradesRequest>(
      {.targetTime = targetTime, .selectType = static_cast<int>(selectType)});
}

Task<std::shared_ptr<GuildBbsDonationsResponse>> BbsDonationsRequest(
    AppliEnum::GuildBbsSelectType selectType, std::int64_t targetTime) {
  co_return co_await Post<GuildBbsDonationsRequest>(
      {.targetTime = targetTime, .selectType = static_cast<int>(selectType)});
}

// Shared by messages and stamps: bbsType alone tells them apart, and a stamp travels in the
// message field too.
Task<std::shared_ptr<GuildBbsTalkResponse>> BbsTalkRequest(int bbsType, std::string message) {
  co_return co_await Post<GuildBbsTalkRequest>({.bbsType = bbsType, .message = std::move(message)});
}

Task<std::shared_ptr<GuildBbsTalkResponse>> BbsMessageRequest(std::string message) {
  co_return co_await BbsTalkRequest(static_cast<int>(AppliEnum::GuildBbsType::MESSAGE),
                                    std::move(message));
}

Task<std::shared_ptr<GuildBbsTalkResponse>> BbsStampRequest(std::string message) {
  co_return co_await BbsTalkRequest(static_cast<int>(AppliEnum::GuildBbsType::STAMP),
                                    std::move(message));
}

Task<std::shared_ptr<GuildTradeItemListResponse>> TradeItemListRequest(int typeId) {
  co_return co_await Post<GuildTradeItemListRequest>({.typeId = typeId});
}

Task<std::shared_ptr<GuildTradeListAllResponse>> TradeListAllRequest() {
  co_return co_await Post<GuildTradeListAllRequest>();
}

// The display word is what sets the trade lists apart; the answer type is the same for each.
// TradeExecListRequest sends the word request, which its name does not suggest.
Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeListRequest(std::string display) {
  co_return co_await Post<GuildTradeListOwnRequest>({.display = std::move(display)});
}

Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeOfferListRequest() {
  co_return co_await TradeListRequest("offer");
}

Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeApproveListRequest() {
  co_return co_await TradeListRequest("approve");
}

Task<std::shared_ptr<GuildTradeListOwnResponse>> TradeExecListRequest() {
  co_return co_await TradeListRequest("request");
}

// A refused decision gives null, because PostChecked drops even an answer that came with it and
// ListOf passes the null on.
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
  // Zero doubles as the sign for no message, so CheckRequestError could not show a message whose
  // id is 0.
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
    // This code takes the same path as the refusals and pops up the message of a withdrawn trade.
    case Code::GUILD_TRADE_CANCEL_SUCCESS:
      return MessageId::kGuildTradeWithdrawn;
    case Code::GUILD_TRADE_REMAINING:
      return MessageId::kGuildTradeRemaining;
    default:
      return MessageId::kGuildError;
  }
}

void CheckRequestError(const ResponseCommonData* response) {
  // A null response and a code outside the circle's range both end quietly, so this can be called
  // after a request without checking its outcome first.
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
