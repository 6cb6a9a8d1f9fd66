/*
 * Shows the plaza: a searchable list of circles, the details of the chosen one, and the ways to
 * join it, apply, withdraw or found a new circle. The store supplies the circles and the player's
 * registration; the page adds the conditions and the selection, and SetGuildList and SetGuildInfo
 * redraw from these. Joining and applying pass through OpenJoin to a confirm popup and from there
 * to the shared Join, which sends the request. Success comes back through SuccessJoin or
 * SuccessApply, which read the registration anew before drawing, since the buttons depend on it.
 */
#include "circle/plaza/guild_top_page.h"

#include "circle/common/guild_common_activity.h"
#include "circle/common/guild_common_create_edit_popup.h"
#include "circle/common/guild_common_member_list_popup.h"
#include "circle/common/guild_common_popups.h"
#include "circle/facade/guild_scenes.h"
#include "circle/facade/guild_texts.h"
#include "circle/guild_schedulers.h"
#include "circle/plaza/guild_search_popup.h"
#include "data/api/requests/guild_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/circles.h"
#include "data/stores/guild_stores.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildTopCell, _rankIconImage, _guildNameText, _activityPolicyText, _joinPolicyText,
                _joinNumText, _applyObj, _selectedObj, OnClickCell);
OSTREL_REGISTER(GuildTopPrefabsSceneController, _circleInfoSelect, _circleInfoNoSelect,
                _circleRankIcon, _circleName, _message, _joinButton, _joinApplyButton,
                _joinCanselButton, _searchActivityPolicy, _searchJoinPolicy, _searchJoinNum,
                _scrollRectView, _activityController, _touchMaskObj, OnClickSearch, OnClickRefresh,
                OnClickMember, OnClickCreate, OnClickJoin, OnClickJoinApply, OnClickJoinCansel);
OSTREL_REGISTER(GuildTopJoinConfirmPopup, _descriptionJoin, _descriptionApply, _circleTopCell);
OSTREL_REGISTER(GuildTopJoinChangeConfirmPopup, _circleTopCell_before, _circleTopCell_after);
OSTREL_REGISTER(GuildTopJoinCanselConfirmPopup, _circleTopCell);

namespace {

using Joining = AppliEnum::GuildJoiningType;

bool IsJoining(const GuildModel& circle, Joining joining) {
  return circle.joiningId == static_cast<int>(joining);
}

void Tell(std::string text) {
  AppliTooltipManager::instance->ShowPopTooltip(std::move(text), true,
                                                AppliEnum::FontColorType::black);
}

}  // namespace

// --- GuildTopCell ---

void GuildTopCell::Initialize(Row<GuildModel> circle) {
  SetData(std::move(circle));
}

void GuildTopCell::SetData(Row<GuildModel> circle) {
  // A null circle is drawn from a default model, so a reused cell does not keep the previous
  // circle's texts.
  const GuildModel shown = circle ? *circle : GuildModel();
  _guildNameText->SetText(shown.name);
  _activityPolicyText->SetText(GuildUtil::GetActivityPolicyText(shown.policyId));
  _joinPolicyText->SetText(GuildUtil::GetJoinTypeText(shown.joiningId));
  _joinNumText->SetText(Format(JoinNumFormat, shown.numPeople, GuildUtil::GetMaxMemberNum()));
  LoadRank(circle);
}

void GuildTopCell::LoadRank(const Row<GuildModel>& circle) {
  // Renewed even without a circle: the token of an earlier load is given up, so a late picture
  // cannot land in a cell that now shows something else. The destroy token ends the load together
  // with the cell.
  const auto ct = _rankLoad.Renew({DestroyToken()});
  if (circle) LoaderGuild::LoadImageRank(circle->levelId, _rankIconImage, ct);
}

void GuildTopCell::Show(const Data& data) {
  SetData(data.guildinfo);
  if (_applyObj) _applyObj->SetActive(data.isApply);
  if (_selectedObj) _selectedObj->SetActive(data.isSelect);
}

void GuildTopCell::OnClickCell() {
  // A cell that has no place in a list has no item to hand on.
  if (Index() < 0) return;
  const Data& data = item();
  if (data.callBack) data.callBack(Index(), data.guildinfo);
}

// --- GuildTopPrefabsSceneController ---

Task<> GuildTopPrefabsSceneController::OnCreate() {
  _userGuildRegistration = ServerData::userGuild->UserGuildRegistration();
  _guildSearchInfo = GuildSearchInfo();
  _guildSearchInfo.searchText.clear();
  // After a refusal the page shows the list that it was opened with.
  co_await UnlessRefused(WithoutResult(GuildUtil::GuildListRequest(_guildSearchInfo)));
  UpdateUi(true);
  _touchMaskObj->SetActive(false);
  const auto context = GetSceneContext<GuildTopSceneContext>();
  if (context && !context->hasNotices) co_return;
  const auto& activities = ServerData::userGuildNotification->Activities();
  if (!activities.empty()) _activityController->Initialize(&activities);
}

void GuildTopPrefabsSceneController::UpdateUi(bool isScrollTop) {
  SetGuildList(isScrollTop);
  SetGuildInfo();
}

void GuildTopPrefabsSceneController::SetGuildList(bool isScrollTop) {
  const auto& circles = ServerData::userGuild->Guilds();
  // Without a registration this is empty, and the test for `isApply` then marks nothing, not even
  // a circle whose own id is empty.
  const std::string applied = _userGuildRegistration ? _userGuildRegistration->guildId : "";
  std::vector<GuildTopCell::Data> records;
  for (const auto& circle : circles) {
    auto& record = records.emplace_back();
    record.guildinfo = circle;
    record.callBack = Bind(this, &GuildTopPrefabsSceneController::SelectedGuild);
    record.isApply = !applied.empty() && applied == circle->id;
    // Matched by id, because a new list can bring new rows and positions for the same circle.
    record.isSelect = _selectGuildInfo && circle->id == _selectGuildInfo->id;
  }
  _scrollRectView->SetItems(std::move(records));
  if (isScrollTop) _scrollRectView->ScrollToTop();
  _searchActivityPolicy->SetText(GuildUtil::GetActivityPoliesText(_guildSearchInfo.policyIds));
  _searchJoinPolicy->SetText(GuildUtil::GetJoinTypeText(_guildSearchInfo.joiningId));
  _searchJoinNum->SetText(GuildUtil::GetJoinNumText(_guildSearchInfo.numPeopleRangeId));
}

void GuildTopPrefabsSceneController::SelectedGuild(int index, Row<GuildModel> circle) {
  _selectGuildInfo = std::move(circle);
  // Marks the records already in the list instead of building new ones. With index 2 of five, only
  // record 2 is marked, and an earlier mark is cleared in the same pass.
  for (int i = 0; i < _scrollRectView->DataCount(); ++i) {
    _scrollRectView->ItemAt<GuildTopCell::Data>(i).isSelect = i == index;
  }
  SetGuildInfo();
  _scrollRectView->RefreshView();
}

void GuildTopPrefabsSceneController::SetGuildInfo() {
  const bool isSelected = static_cast<bool>(_selectGuildInfo);
  _circleInfoSelect->SetActive(isSelected);
  _circleInfoNoSelect->SetActive(!isSelected);
  if (!isSelected) {
    // Gives up a rank picture still loading for the circle shown before.
    _rankLoad.Renew();
    return;
  }
  _circleName->SetText(_selectGuildInfo->name);
  _message->SetText(_selectGuildInfo->description);
  // Compared by circle, so being registered elsewhere does not hide the join buttons; OpenJoin
  // then offers a change.
  const bool isApplied =
      _userGuildRegistration && _userGuildRegistration->guildId == _selectGuildInfo->id;
  // At most one of the three shows: withdraw for the circle applied to, otherwise join for FREE
  // and apply for APPROVAL. A circle of another joining type, not applied to, shows none.
  _joinCanselButton->SetActive(isApplied);
  _joinButton->SetActive(!isApplied && IsJoining(*_selectGuildInfo, Joining::FREE));
  _joinApplyButton->SetActive(!isApplied && IsJoining(*_selectGuildInfo, Joining::APPROVAL));
  LoaderGuild::LoadImageRank(_selectGuildInfo->levelId, _circleRankIcon,
                             _rankLoad.Renew({DestroyToken()}));
}

// Answers and acts: when it returns true, the popup with the release time has already been asked
// for, so callers just return.
bool GuildTopPrefabsSceneController::IsJoinLimit() {
  const std::string releaseAt = ServerData::userGuild->JoinLimitReleaseAt();
  if (releaseAt.empty() || AppliDateTimeUtil::IsOver(releaseAt)) return false;
  ShowJoinLimit(JoinLimitDescription, releaseAt);
  return true;
}

void GuildTopPrefabsSceneController::ShowJoinLimit(std::string description,
                                                   std::string releaseTime) {
  // The texts are captured by value, because Show is not awaited here and may fill the popup after
  // this method has returned.
  AppliUiPopupManager::Show<GuildCommonLimitPopup>(
      GuildCommonLimitPopup::kPrefab, [description, releaseTime](GuildCommonLimitPopup& popup) {
        popup.Initialize(description, releaseTime);
      });
}

Task<> GuildTopPrefabsSceneController::SearchGuild(std::shared_ptr<GuildSearchInfo> conditions) {
  if (!conditions) co_return;
  // Kept for the whole page: OnClickRefresh asks again with the same conditions, and the next
  // search popup opens with them.
  _guildSearchInfo = *conditions;
  co_await GuildUtil::GuildListRequest(_guildSearchInfo);
  // The selection is left alone, unlike in OnClickRefresh: the details stay, and the circle is
  // marked again if the new list has it.
  SetGuildList(true);
}

void GuildTopPrefabsSceneController::SuccessJoin() {
  _userGuildRegistration = ServerData::userGuild->UserGuildRegistration();
  const auto membership = ServerData::userGuild->UserGuildInfo();
  // The store's membership decides, not the fact that a request went through: only a joined player
  // is taken to the home.
  if (membership && membership->IsJoin()) GuildUtil::ChangeSceneToHome(true);
  SetGuildInfo();
}

// Also serves withdrawals. After either, the `isApply` mark may belong to another circle or to
// none, so the list is rebuilt along with the buttons, without being sent to its top.
void GuildTopPrefabsSceneController::SuccessApply() {
  _userGuildRegistration = ServerData::userGuild->UserGuildRegistration();
  SetGuildList(false);
  SetGuildInfo();
}

Task<> GuildTopPrefabsSceneController::OnClickSearch() {
  const auto popup =
      co_await AppliUiPopupManager::Show<GuildSearchPopup>(GuildSearchPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(_guildSearchInfo, Bind(this, &GuildTopPrefabsSceneController::SearchGuild));
}

Task<> GuildTopPrefabsSceneController::OnClickRefresh() {
  _touchMaskObj->SetActive(true);
  // Lifts the mask on every way out, also when the request ends in an exception.
  const ScopeExit unmask(Bind(this, [this] { _touchMaskObj->SetActive(false); }));
  co_await GuildUtil::GuildListRequest(_guildSearchInfo);
  _selectGuildInfo = nullptr;
  UpdateUi(true);
}

// A circle that is gone meanwhile has no members to show: the refusal says so, and nothing opens.
Task<> GuildTopPrefabsSceneController::OnClickMember() {
  if (!_selectGuildInfo) co_return;
  const auto answer =
      co_await GuildUtil::PostChecked<GuildMemberListIdRequest>({.guildId = _selectGuildInfo->id});
  if (!answer) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildCommonMemberListPopup>(
      GuildCommonMemberListPopup::kPrefab);
  if (popup) popup->Initialize(answer->user_guild);
}

Task<> GuildTopPrefabsSceneController::OnClickCreate() {
  if (IsJoinLimit()) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildCommonCreateEditPopup>(
      GuildCommonCreateEditPopup::kPrefab);
  if (popup) popup->InitializeCreate(Bind(this, &GuildTopPrefabsSceneController::SuccessJoin));
}

Task<> GuildTopPrefabsSceneController::OpenJoin(bool isApply) {
  // The limit is checked first, so its popup appears even with nothing selected.
  if (IsJoinLimit() || !_selectGuildInfo) co_return;
  // `isApply` chooses only what happens afterwards; the request is the same for both, and its text
  // follows from the circle's joining type in Join.
  const auto onSuccess = isApply ? Bind(this, &GuildTopPrefabsSceneController::SuccessApply)
                                 : Bind(this, &GuildTopPrefabsSceneController::SuccessJoin);
  // With a registration already there, the player is shown the old circle as well as the new one
  // before confirming.
  if (_userGuildRegistration && !_userGuildRegistration->id.empty()) {
    const auto popup = co_await AppliUiPopupManager::Show<GuildTopJoinChangeConfirmPopup>(
        GuildTopJoinChangeConfirmPopup::kPrefab);
    if (popup) popup->Initialize(_selectGuildInfo, onSuccess);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<GuildTopJoinConfirmPopup>(
      GuildTopJoinConfirmPopup::kPrefab);
  if (popup) popup->Initialize(_selectGuildInfo, onSuccess);
}

Task<> GuildTopPrefabsSceneController::OnClickJoin() {
  co_await OpenJoin(false);
}

Task<> GuildTopPrefabsSceneController::OnClickJoinApply() {
  co_await OpenJoin(true);
}

Task<> GuildTopPrefabsSceneController::OnClickJoinCansel() {
  const auto popup = co_await AppliUiPopupManager::Show<GuildTopJoinCanselConfirmPopup>(
      GuildTopJoinCanselConfirmPopup::kPrefab);
  if (popup) {
    popup->Initialize(_selectGuildInfo, Bind(this, &GuildTopPrefabsSceneController::SuccessApply));
  }
}

// --- The join popups ---

void GuildTopJoinConfirmPopup::Initialize(Row<GuildModel> circle, Callback onSuccess) {
  if (!circle) return;
  _guildInfo = std::move(circle);
  _onSuccess = std::move(onSuccess);
  _descriptionJoin->SetActive(IsJoining(*_guildInfo, Joining::FREE));
  _descriptionApply->SetActive(IsJoining(*_guildInfo, Joining::APPROVAL));
  _circleTopCell->Initialize(_guildInfo);
}

Task<std::shared_ptr<GuildApplyResponse>> GuildTopJoinConfirmPopup::GuildApplyRequest(
    Row<GuildModel> circle) {
  // The qualifier is needed: inside the class the bare name means this method, not the request
  // type.
  co_return co_await GuildUtil::PostChecked<ostrel::GuildApplyRequest>({.guildId = circle->id});
}

// Shared by the join and change popups, so it takes all it needs as arguments. A refusal returns
// early and leaves the popup open for another try; success shows the text, runs the callback and
// only then closes.
Task<> GuildTopJoinConfirmPopup::Join(Ref<BasePopup> popup, Row<GuildModel> circle,
                                      Callback onSuccess) {
  if (!circle) co_return;
  const std::string text = IsJoining(*circle, Joining::FREE)
                               ? Format(JoinSuccessFormat, EscapeMarkup(circle->name))
                           : IsJoining(*circle, Joining::APPROVAL)
                               ? Format(ApplySuccessFormat, EscapeMarkup(circle->name))
                               : "";
  if (!co_await GuildApplyRequest(circle)) co_return;
  Tell(text);
  CallIfSet(onSuccess);
  if (popup) popup->Close(true);
}

Task<> GuildTopJoinConfirmPopup::OnClickPositive() {
  if (_isSending) co_return;
  // Released on every way out, so after a refusal the button works again.
  const ScopedFlag sending(_isSending);
  co_await Join(this, _guildInfo, _onSuccess);
}

void GuildTopJoinChangeConfirmPopup::Initialize(Row<GuildModel> circle, Callback onSuccess) {
  if (!circle) return;
  _afterGuildInfo = std::move(circle);
  // Read from the store when the popup is filled; if it is null, the cell falls back to default
  // texts.
  _beforeGuildInfo = ServerData::userGuild->UserRegisteringGuild();
  _onSuccess = std::move(onSuccess);
  _circleTopCell_before->Initialize(_beforeGuildInfo);
  _circleTopCell_after->Initialize(_afterGuildInfo);
}

Task<> GuildTopJoinChangeConfirmPopup::OnClickPositive() {
  if (_isSending) co_return;
  const ScopedFlag sending(_isSending);
  // No withdrawal is sent for the old circle: a single apply request for the new one is all that
  // goes out.
  co_await GuildTopJoinConfirmPopup::Join(this, _afterGuildInfo, _onSuccess);
}

void GuildTopJoinCanselConfirmPopup::Initialize(Row<GuildModel> circle, Callback onSuccess) {
  if (!circle) return;
  // Kept to show which circle is meant; the withdrawal itself is sent without a circle id.
  _guildInfo = std::move(circle);
  _onSuccess = std::move(onSuccess);
  _circleTopCell->Initialize(_guildInfo);
}

Task<std::shared_ptr<GuildApplyCancelResponse>>
GuildTopJoinCanselConfirmPopup::GuildApplyCancelRequest() {
  co_return co_await GuildUtil::PostChecked<ostrel::GuildApplyCancelRequest>();
}

// Like the join popups: a refused withdrawal tells why and leaves the popup open.
Task<> GuildTopJoinCanselConfirmPopup::OnClickPositive() {
  if (_isSending) co_return;
  const ScopedFlag sending(_isSending);
  if (!co_await GuildApplyCancelRequest()) co_return;
  Tell(ApplyCancelText);
  CallIfSet(_onSuccess);
  Close(true);
}

}  // namespace ostrel
