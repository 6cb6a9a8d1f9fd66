/*
 * Shows circle notices one at a time, as a chain in which dismissing one opens the next. The
 * controller holds a sorted copy of the notices and a position in it; PlayActivity picks the view
 * or popup by the notice's kind and hands it PlayNext as a callback. Only that callback moves the
 * position, so the chain waits for as long as a screen does not run it. Trades, players and
 * circles are looked up in the notification store, and a row not found there gives item 0, the
 * default member or an empty name.
 */
#include "circle/common/guild_common_activity.h"

#include <algorithm>

#include "circle/circle_doors.h"
#include "data/master/card_tables.h"
#include "data/master/guild_tables.h"
#include "data/master/member_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/guild_stores.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildCommonActivityController);
OSTREL_REGISTER(GuildCommonActivityPopup, _description1, _description2);
OSTREL_REGISTER(GuildCommonRankUpPrefabViewController, _rankIconImage, _rankUpAnimation,
                _touchMaskObj, OnClickNext);

namespace {

constexpr int kRankUp = 5;
constexpr int kTradeSuccess = 6;

// An empty table gives 0, which the trade view's context also takes to mean the first member.
int DefaultMember() {
  const auto members = MasterDataAccessor::member.All();
  return members.empty() ? 0 : members[0]->id;
}

// The member of the first profile card, or the table's first for a card that it lacks.
int MemberOf(const std::string& profileCards) {
  const auto card =
      MasterDataAccessor::card.Find(UserUtil::GetUserProfileCards(profileCards)[0].cardId);
  return card ? card->memberId : DefaultMember();
}

// Splitting "a--b" at "--" finds the mark at 1, keeps "a", moves start to 3 and ends with "b". The
// tail is pushed even when it is empty, so the result has at least one part. The mark must not be
// empty, or start would not advance.
std::vector<std::string> SplitAt(const std::string& text, const std::string& mark) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(mark, start);
    if (at == std::string::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + mark.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

void GuildCommonActivityController::Initialize(const Rows<GuildActivityModel>* activities) {
  if (!activities) return;
  _activities = *activities;
  // The position counts through this sorted list, so sorting comes before the first PlayActivity.
  // Kinds 5, 6, 5 are played as 6, 5, 5.
  std::ranges::stable_sort(_activities, std::ranges::greater{},
                           [](const auto& activity) { return activity->activityId; });
  PlayActivity();
}

void GuildCommonActivityController::PlayNext() {
  ++index;
  PlayActivity();
}

Task<> GuildCommonActivityController::PlayActivity() {
  // The chain ends here: with 3 notices, the PlayNext after the last one makes index 3, which is
  // no longer below the size. An empty list stops at the first call.
  if (index < 0 || index >= static_cast<int>(_activities.size())) co_return;
  const auto activity = _activities[index];
  const auto next = Bind(this, &GuildCommonActivityController::PlayNext);
  if (activity->activityId == kRankUp) {
    auto context = std::make_shared<GuildCommonRankUpViewContext>();
    const auto circle = ServerData::userGuild->GuildInfo();
    context->guildLevel = circle ? circle->levelId : 0;
    context->onClose = next;
    co_await OpenView(GuildCommonRankUpPrefabViewController::kPrefab, context);
    co_return;
  }
  const auto notification = ServerData::userGuildNotification.Get();
  if (activity->activityId == kTradeSuccess) {
    const auto& trades = notification->GuildTrade();
    const auto trade = std::ranges::find_if(
        trades, [&](const auto& row) { return row->id == activity->targetGeneralId; });
    const auto& users = notification->UserInfo();
    const auto other = std::ranges::find_if(users, [&](const auto& row) {
      // When the trade was not found, this is false for every user, which keeps the end iterator
      // from being dereferenced and leaves the default member for the other side.
      return trade != trades.end() && row->playerId == (*trade)->requestPlayerId;
    });
    const auto& self = ServerData::userInfo->user;
    auto context = std::make_shared<GuildTradeSuccessViewContext>();
    context->selfMemberId = MemberOf(self ? self->profileCards : "");
    context->otherMemberId =
        other != users.end() ? MemberOf((*other)->profileCards) : DefaultMember();
    context->selfItemId = trade != trades.end() ? (*trade)->receiveItemId : 0;
    context->otherItemId = trade != trades.end() ? (*trade)->giveItemId : 0;
    CircleDoor::TradeSuccess(std::move(context), next);
    co_return;
  }
  const auto& circles = notification->Guild();
  const auto circle =
      std::ranges::find_if(circles, [&](const auto& row) { return row->id == activity->guildId; });
  const std::string name = circle != circles.end() ? (*circle)->name : "";
  const auto popup = co_await AppliUiPopupManager::Show<GuildCommonActivityPopup>(
      GuildCommonActivityPopup::kPrefab);
  if (popup) popup->Initialize(activity->activityId, name, next);
}

void GuildCommonActivityPopup::Initialize(int activityId, std::string guildName,
                                          Callback callback) {
  // First, so that the popup always moves the chain on.
  _callBack = std::move(callback);
  const auto row = MasterDataAccessor::guildNotificationActivity.Find(activityId);
  if (!row) return;
  // There are two text fields, so a third part is not shown. The first part can be read unchecked,
  // because SplitAt returns at least one.
  const auto parts = SplitAt(row->message, "<br>");
  _description1->SetText(ConvertMessage(parts[0], guildName));
  if (parts.size() >= 2) _description2->SetText(ConvertMessage(parts[1], guildName));
}

std::string GuildCommonActivityPopup::ConvertMessage(std::string message,
                                                     const std::string& guildName) {
  // The search goes on behind each mark in the message and does not enter the inserted name, so a
  // name that itself contains the mark is kept as typed. With the name X, "%s and %s" becomes "X
  // and X".
  std::string converted;
  std::size_t start = 0;
  const std::string mark = guildNameMark;
  while (true) {
    const std::size_t at = message.find(mark, start);
    if (at == std::string::npos) break;
    converted += message.substr(start, at - start) + guildName;
    start = at + mark.size();
  }
  return converted + message.substr(start);
}

Task<> GuildCommonActivityPopup::OnClickNegative() {
  if (_callBack) {
    CallIfSet(_callBack);
    co_return;
  }
  co_await BasePopup::OnClickNegative();
}

Task<> GuildCommonRankUpPrefabViewController::OnCreate() {
  const auto context = GetViewContext<GuildCommonRankUpViewContext>();
  _onClose = context ? context->onClose : nullptr;
  co_await LoaderGuild::LoadImageRank(context ? context->guildLevel : 0, _rankIconImage);
  _touchMaskObj->SetActive(false);
  // The object is switched off before the start, so that the callback's switching on comes last
  // even if it runs at once.
  _rankUpAnimation->AnimationStart(Bind(this, [this] { _touchMaskObj->SetActive(true); }));
}

void GuildCommonRankUpPrefabViewController::OnClickNext() {
  // The member is emptied before the callback runs, so a second click cannot advance the chain
  // twice and skip a notice.
  if (_onClose) std::exchange(_onClose, nullptr)();
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
