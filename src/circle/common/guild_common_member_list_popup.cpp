/*
 * Builds the rows of a circle's member list and routes the buttons on them. One Initialize shows a
 * circle without the controls of the own one, the other shows the own circle with them, and
 * _isJoin carries that choice into each row. SetMemberList joins the given members to the stored
 * users by player id and gives each record callbacks into the popup, through which a cell reports
 * its clicks. The management and application popups are handed OnUpdate, which fetches the members
 * again and rebuilds the rows.
 */
#include "circle/common/guild_common_member_list_popup.h"

#include <algorithm>

#include "circle/facade/guild_icons.h"
#include "circle/facade/guild_requests.h"
#include "circle/facade/guild_scenes.h"
#include "circle/facade/guild_texts.h"
#include "circle/home/guild_home_apply_list_popup.h"
#include "circle/home/guild_home_management_popups.h"
#include "data/common/appli_enum/circles.h"
#include "data/master/guild_tables.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_obverver.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/root_popup.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildCommonMemberCell, _cardUnit, _emptyIcon, _rankIcon, _userName, _contribute,
                _emblem1, _emblem2, _leaderRribbon, _subLeaderRribbon, _managementButton,
                _leaveButton, _profileButton, OnClickManagement, OnClickLeave, OnClickProfile);
OSTREL_REGISTER(GuildCommonMemberListPopup, _scrollRectView, _numPeopleParent, _numPeopleText,
                _applyManagementButton, _registrationBadge, OnClickApplyManagement);

namespace {

using Position = AppliEnum::GuildPosition;
// Role ids arrive as plain integers in the member rows, so the enum's values are converted once
// here for the comparisons below.
constexpr int kLeader = static_cast<int>(Position::LEADER);
constexpr int kSubLeader = static_cast<int>(Position::SUB_LEADER);

// The user behind a member may be unknown, in which case the row is still shown, with an empty
// name.
std::string NameOf(const GuildCommonMemberCellData& data) {
  return data.userInfo ? data.userInfo->nickName : "";
}

std::string PlayerIdOf(const GuildCommonMemberCellData& data) {
  return data.userInfo ? data.userInfo->playerId : "";
}

}  // namespace

void GuildCommonMemberCell::Show(const Data& data) {
  _userName->SetText(NameOf(data));
  _contribute->SetText(data.contribute);
  _leaderRribbon->SetActive(data.roleId == kLeader);
  _subLeaderRribbon->SetActive(data.roleId == kSubLeader);
  // Reads the cell's item() and not the argument, so it relies on both being the same record.
  SetManagementButton();
  _emblem1->SetActive(data.userInfo && !data.userInfo->emblem1.empty());
  _emblem2->SetActive(data.userInfo && !data.userInfo->emblem2.empty());
}

// The record is taken by value, so that the coroutine keeps its own copy while pictures load, even
// if the cell is given another member meanwhile.
Task<> GuildCommonMemberCell::LoadPictures(Data data) {
  co_await GuildUtil::SetUserPictures(data.userInfo, _cardUnit, _emptyIcon, _emblem1, _emblem2,
                                      _rankIcon);
}

// The leader manages the others and cannot leave from here; everybody else may leave, and looks
// at the others' profiles.
void GuildCommonMemberCell::SetManagementButton() {
  // Here userRoleId is the viewer's role, while roleId belongs to the member in the row. In the
  // own circle a leader gets the management button on other rows and no button on the own row; a
  // sub-leader gets the leave button on the own row and the profile button on the rest. In another
  // circle every row has the profile button. The conditions exclude each other, so no row shows
  // two.
  const Data& data = item();
  const bool isLeader = data.userRoleId == kLeader;
  _managementButton->SetActive(data.isJoin && isLeader && !data.isSelf);
  _leaveButton->SetActive(data.isJoin && !isLeader && data.isSelf);
  _profileButton->SetActive(!data.isJoin || (!isLeader && !data.isSelf));
}

void GuildCommonMemberCell::OnClickManagement() {
  const Data& data = item();
  if (data.onClickManagement) {
    // The index is passed along with the name and id, but the popup's handlers ignore it and work
    // by player id.
    data.onClickManagement(Index(), NameOf(data), PlayerIdOf(data), data.roleId);
  }
}

void GuildCommonMemberCell::OnClickLeave() {
  const Data& data = item();
  if (data.onClickLeave) data.onClickLeave(Index(), NameOf(data), PlayerIdOf(data), data.roleId);
}

void GuildCommonMemberCell::OnClickProfile() {
  const Data& data = item();
  if (data.onClickProfile) data.onClickProfile(Index(), NameOf(data), PlayerIdOf(data));
}

void GuildCommonMemberListPopup::Initialize(Rows<GuildUserModel> guildMembers) {
  _guildMembers = std::move(guildMembers);
  // An empty row in place of null, because SetSwitchingUi reads roleId from it without a check.
  // The other Initialize does the same for a missing row.
  _userGuildInfo = MakeRow(GuildUserModel());
  _onGuildUpdate = nullptr;
  _isJoin = false;
  SetSwitchingUi();
  SetMemberList();
}

void GuildCommonMemberListPopup::Initialize(Row<GuildUserModel> userGuildInfo,
                                            Rows<GuildUserModel> guildMembers,
                                            Rows<GuildUserRegistrationModel> guildRegistrations,
                                            Callback onGuildUpdate) {
  _userGuildInfo = userGuildInfo ? std::move(userGuildInfo) : MakeRow(GuildUserModel());
  _guildMembers = std::move(guildMembers);
  _guildRegistrations = std::move(guildRegistrations);
  _onGuildUpdate = std::move(onGuildUpdate);
  _isJoin = true;
  SetSwitchingUi();
  SetMemberList();
  SetRegistrationBadge();
  // Keeps the badge in step with the store while the popup is open, and also the list that
  // OnClickApplyManagement passes on, so that the next popup starts from the latest applications.
  ServerObverver::UserGuildRegistration::UpdateSubject.Subscribe(
      this, [this](const Rows<GuildUserRegistrationModel>& registrations) {
        _guildRegistrations = registrations;
        SetRegistrationBadge();
      });
}

void GuildCommonMemberListPopup::SetSwitchingUi() {
  _numPeopleParent->SetActive(_isJoin);
  const auto role = MasterDataAccessor::guildRole.Find(_userGuildInfo->roleId);
  // The button needs both the own circle and a role whose table row allows judging requests; a
  // role that is not in the table hides it.
  _applyManagementButton->SetActive(_isJoin && role && role->isRequestJudg != 0);
}

void GuildCommonMemberListPopup::SetMemberList() {
  // The viewer's role is read from the store at each rebuild. Without a stored row it is 0.
  const auto own = ServerData::userGuild->UserGuildInfo();
  const int userRoleId = own ? own->roleId : 0;
  const auto& users = ServerData::userGuild->MembersInfo();
  std::vector<GuildCommonMemberCell::Data> records;
  for (const auto& member : _guildMembers) {
    auto& record = records.emplace_back();
    const auto user = std::ranges::find_if(
        users, [&](const auto& row) { return row->playerId == member->playerId; });
    // A member with no stored user gets null, which the cell's helpers turn into an empty name and
    // player id.
    record.userInfo = user == users.end() ? nullptr : *user;
    record.contribute = member->exp;
    record.userRoleId = userRoleId;
    record.roleId = member->roleId;
    record.isJoin = _isJoin;
    record.isSelf = ServerData::userInfo->IsSelf(member->playerId);
    record.onClickManagement = Bind(this, &GuildCommonMemberListPopup::OnClickManagement);
    record.onClickLeave = Bind(this, &GuildCommonMemberListPopup::OnClickLeave);
    record.onClickProfile = Bind(this, &GuildCommonMemberListPopup::OnClickProfile);
  }
  _scrollRectView->SetItems(std::move(records));
  // Each rebuild returns to the top, including the one after a management change.
  _scrollRectView->ScrollToTop();
  const auto circle = ServerData::userGuild->GuildInfo();
  // The count is the stored circle's own number and not the number of rows: 12 people with a
  // maximum of 30 read "12/30".
  _numPeopleText->SetText(
      Format("{0}/{1}", circle ? circle->numPeople : 0, GuildUtil::GetMaxMemberNum()));
}

void GuildCommonMemberListPopup::SetRegistrationBadge() {
  _registrationBadge->SetActive(!_guildRegistrations.empty());
}

Task<> GuildCommonMemberListPopup::OnClickManagement(int, std::string name, std::string playerId,
                                                     int roleId) {
  const auto subLeader = MasterDataAccessor::guildRole.Find(kSubLeader);
  // With a limit of 2, two sub-leaders make the flag passed below true and one leaves it false. If
  // the role's row is missing, the limit is 0 and the flag is true even with no sub-leader.
  const int maximum = subLeader ? subLeader->limit : 0;
  const auto count = std::ranges::count_if(
      _guildMembers, [](const auto& member) { return member->roleId == kSubLeader; });
  const auto popup = co_await AppliUiPopupManager::Show<GuildHomeLeaderManagementPopup>(
      GuildHomeLeaderManagementPopup::kPrefab);
  // The name and id are by-value parameters, so they are still valid here after the wait for the
  // popup.
  if (!popup) co_return;
  popup->Initialize(std::move(name), std::move(playerId), roleId, count >= maximum,
                    Bind(this, &GuildCommonMemberListPopup::OnUpdate));
}

Task<> GuildCommonMemberListPopup::OnClickLeave(int, std::string name, std::string playerId,
                                                int roleId) {
  const auto popup = co_await AppliUiPopupManager::Show<GuildHomeManagementConfirmPopup>(
      GuildHomeManagementConfirmPopup::kPrefab);
  if (!popup) co_return;
  // Leaving does not go through OnUpdate: the callback changes the scene and closes this window,
  // so there is no list left to rebuild.
  popup->Initialize(GuildHomeManagementConfirmPopup::ConfirmType::LEAVE, std::move(name),
                    std::move(playerId), roleId, Bind(this, [this] {
                      GuildUtil::ChangeSceneToTop(true);
                      if (rootPopup) rootPopup->CloseWindow(false);
                    }));
}

void GuildCommonMemberListPopup::OnClickProfile(int, std::string, std::string playerId) {
  Destination::PlayerProfile(playerId);
}

Task<> GuildCommonMemberListPopup::OnClickApplyManagement() {
  const auto popup =
      co_await AppliUiPopupManager::Show<GuildHomeApplyListPopup>(GuildHomeApplyListPopup::kPrefab);
  if (!popup) co_return;
  // Passes the list as last delivered by the subscription, not the one that this popup was opened
  // with.
  popup->Initialize(_guildRegistrations, Bind(this, &GuildCommonMemberListPopup::OnUpdate));
}

// After a change of positions or an approval. A refused reload keeps the rows shown.
Task<> GuildCommonMemberListPopup::OnUpdate() {
  SetSwitchingUi();
  // The rows are replaced only when the request yields a list. The rebuild and the outer callback
  // follow either way, so roles and the head count are read from the store again even after a
  // refusal.
  if (const auto members = co_await GuildUtil::GuildMemberListRequest()) _guildMembers = *members;
  SetMemberList();
  CallIfSet(_onGuildUpdate);
}

}  // namespace ostrel
