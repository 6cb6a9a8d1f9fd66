/*
 * Lists those who ask to join the circle and carries each decision to the server. A tap on approve
 * or reject opens a confirm popup, whose callback runs Decide with copies of the cell's data.
 * Decide posts the request, shows a tooltip and calls the callback that SetApplyList put into the
 * record. That callback, OnApprove or OnRejection, fetches the applications again and rebuilds the
 * rows.
 */
#include "circle/home/guild_home_apply_list_popup.h"

#include "circle/common/guild_common_popups.h"
#include "circle/facade/guild_icons.h"
#include "circle/facade/guild_requests.h"
#include "circle/facade/guild_texts.h"
#include "data/api/requests/guild_requests.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeApplyCell, _cardUnit, _emptyIcon, _rankIcon, _userName, _emblem1, _emblem2,
                OnClickProfile, OnClickApprove, OnClickRejection);
OSTREL_REGISTER(GuildHomeApplyListPopup, _scrollRectView, _discriptionText, _numPeople);

namespace {

std::string NameOf(const GuildHomeApplyCellData& data) {
  return data.userInfo ? data.userInfo->nickName : "";
}

// Tells of a decision that the server took, and then lets the list follow.
Task<> Decide(GuildHomeApplyCellData data, std::string name, bool isApproval) {
  using Cell = GuildHomeApplyCell;
  // Null means a refusal, whose message PostChecked has already popped up, or an answer without a
  // body. Leaving here tells no success and keeps the list as it was.
  if (!co_await Cell::GuildApplyDecideRequest(data.registrationId, isApproval)) co_return;
  AppliTooltipManager::instance->ShowPopTooltip(
      Format(isApproval ? Cell::SuccessApproveFormat : Cell::SuccessRejectionFormat,
             EscapeMarkup(name)),
      true, AppliEnum::FontColorType::black);
  // Refers into `data`, which the coroutine holds by value, so the callback outlives the wait
  // above.
  const auto& next = isApproval ? data.onApprove : data.onRejection;
  if (next) next();
}

}  // namespace

void GuildHomeApplyCell::Show(const Data& data) {
  _userName->SetText(NameOf(data));
  // An applicant without user data hides both emblems, as does an emblem that is not set.
  _emblem1->SetActive(data.userInfo && !data.userInfo->emblem1.empty());
  _emblem2->SetActive(data.userInfo && !data.userInfo->emblem2.empty());
}

Task<> GuildHomeApplyCell::LoadPictures(Data data) {
  co_await GuildUtil::SetUserPictures(data.userInfo, _cardUnit, _emptyIcon, _emblem1, _emblem2,
                                      _rankIcon);
}

void GuildHomeApplyCell::OnClickProfile() {
  if (item().userInfo) Destination::PlayerProfile(item().userInfo->playerId);
}

Task<> GuildHomeApplyCell::OnClickApprove() {
  co_await Confirm(true);
}

Task<> GuildHomeApplyCell::OnClickRejection() {
  co_await Confirm(false);
}

Task<> GuildHomeApplyCell::Confirm(bool isApproval) {
  // Copied before the first wait, so that the name and id used later belong to the applicant
  // tapped, whatever item() gives by then.
  const Data data = item();
  const auto popup =
      co_await AppliUiPopupManager::Show<GuildCommonConfirmPopup>(GuildCommonConfirmPopup::kPrefab);
  if (!popup) co_return;
  const std::string name = NameOf(data);
  // The callback holds copies and no pointer to the cell, so a cell that is gone or reused cannot
  // change whom the decision concerns.
  popup->Initialize(ConfirmTitle,
                    Format(isApproval ? ConfirmApproveFormat : ConfirmRejectionFormat, name),
                    [data, name, isApproval] { Decide(data, name, isApproval); });
}

Task<std::shared_ptr<GuildApplyDecideResponse>> GuildHomeApplyCell::GuildApplyDecideRequest(
    std::string registrationId, bool isApproval) {
  // Inside the class the bare name means this method, so the request type needs its namespace.
  co_return co_await GuildUtil::PostChecked<ostrel::GuildApplyDecideRequest>(
      {.RegistrationId = std::move(registrationId), .Approval = isApproval});
}

void GuildHomeApplyListPopup::Initialize(Rows<GuildUserRegistrationModel> userRegistrations,
                                         Callback onApprove) {
  _userRegistrations = std::move(userRegistrations);
  _onApprove = std::move(onApprove);
  SetApplyList();
}

void GuildHomeApplyListPopup::SetApplyList() {
  std::vector<GuildHomeApplyCell::Data> records;
  for (const auto& registration : _userRegistrations) {
    // The reference holds until the next emplace_back, which may move the records; each turn takes
    // a new one.
    auto& record = records.emplace_back();
    record.userInfo = registration->userInfo;
    record.registrationId = registration->id;
    record.onApprove = Bind(this, &GuildHomeApplyListPopup::OnApprove);
    record.onRejection = Bind(this, &GuildHomeApplyListPopup::OnRejection);
  }
  _discriptionText->SetActive(records.empty());
  // Must come before the move below, which takes the records away. Three applications with a
  // maximum of 30 give "3/30".
  _numPeople->SetText(Format("{0}/{1}", records.size(), GuildUtil::GetMaxMemberNum()));
  _scrollRectView->SetItems(std::move(records));
  _scrollRectView->ScrollToTop();
}

Task<> GuildHomeApplyListPopup::OnApprove() {
  // A refused refresh gives null and keeps the earlier rows; the list is rebuilt from them either
  // way.
  if (const auto list = co_await GuildUtil::GuildApplyListRequest()) _userRegistrations = *list;
  SetApplyList();
  CallIfSet(_onApprove);
}

Task<> GuildHomeApplyListPopup::OnRejection() {
  // Refreshes as OnApprove does, but leaves _onApprove alone, since a rejection adds no member.
  if (const auto list = co_await GuildUtil::GuildApplyListRequest()) _userRegistrations = *list;
  SetApplyList();
}

}  // namespace ostrel
