/*
 * Lets a leader change one member's standing, with each change asked once more before it goes to
 * the server. The first popup keeps the member's name, id and role, offers the buttons that suit
 * the role, and passes the chosen change on through Confirm. In the confirm popup Initialize shows
 * the matching question and stores the type, and the positive button has Send turn that type into
 * a request. An accepted change shows its text, then the callback runs the opener's update and
 * closes the first popup.
 */
#include "circle/home/guild_home_management_popups.h"

#include <optional>

#include "circle/facade/guild_requests.h"
#include "circle/facade/guild_texts.h"
#include "data/api/requests/guild_requests.h"
#include "data/common/appli_enum/circles.h"
#include "data/stores/guild_stores.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/markup.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeLeaderManagementPopup, _subLeaderButton, _subLeaderDisable,
                _subLeaderDismissalButton, _nameText, OnClickProfile, OnClickExpulsion,
                OnClickLeader, OnClickSubLeader, OnClickSubLeaderDismissal);
OSTREL_REGISTER(GuildHomeManagementConfirmPopup, _leaveParent, _leaveDescription, _expulsionParent,
                _expulsionDescription, _leaderParent, _leaderDescription, _subLeaderParent,
                _subLeaderDescription, _subLeaderDismissalParent, _subLeaderDismissalDescription);

namespace {

using ConfirmType = GuildHomeManagementConfirmPopup::ConfirmType;
using Position = AppliEnum::GuildPosition;

std::string CircleName() {
  const auto circle = ServerData::userGuild->GuildInfo();
  return circle ? circle->name : "";
}

void Tell(std::string text) {
  AppliTooltipManager::instance->ShowPopTooltip(std::move(text), true,
                                                AppliEnum::FontColorType::black);
}

// Posts one change; true only for an answer that the server accepted.
template <class Request>
Task<bool> PostChange(typename Request::Body body) {
  co_return co_await GuildUtil::PostChecked<Request>(std::move(body)) != nullptr;
}

}  // namespace

void GuildHomeLeaderManagementPopup::Initialize(std::string name, std::string playerId, int roleId,
                                                bool isMaxSubLeader, Callback onUpdate) {
  _name = std::move(name);
  _playerId = std::move(playerId);
  _roleId = roleId;
  _isMaxSubLeader = isMaxSubLeader;
  _onUpdate = std::move(onUpdate);
  // Only a plain member can be made sub-leader and only a sub-leader can be dismissed, so at most
  // one of these two buttons shows; for the leader's role id both stay hidden.
  _subLeaderButton->SetActive(roleId == static_cast<int>(Position::MEMBER));
  // This node follows `isMaxSubLeader` alone. It does not switch the button off, so
  // OnClickSubLeader checks the limit itself.
  _subLeaderDisable->SetActive(isMaxSubLeader);
  _subLeaderDismissalButton->SetActive(roleId == static_cast<int>(Position::SUB_LEADER));
  if (_nameText) _nameText->SetText(_name);
}

void GuildHomeLeaderManagementPopup::OnClickProfile() {
  Destination::PlayerProfile(_playerId);
}

// Ends once the confirm popup is set up, not once the player has answered; the outcome arrives
// through the bound callback. Name and id are copied rather than moved, because this popup stays
// open after a refusal and can ask again.
Task<> GuildHomeLeaderManagementPopup::Confirm(int type) {
  const auto popup = co_await AppliUiPopupManager::Show<GuildHomeManagementConfirmPopup>(
      GuildHomeManagementConfirmPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(static_cast<ConfirmType>(type), _name, _playerId, _roleId, Bind(this, [this] {
                      CallIfSet(_onUpdate);
                      Close(false);
                    }));
}

Task<> GuildHomeLeaderManagementPopup::OnClickExpulsion() {
  co_await Confirm(static_cast<int>(ConfirmType::EXPULSION));
}

Task<> GuildHomeLeaderManagementPopup::OnClickLeader() {
  co_await Confirm(static_cast<int>(ConfirmType::LEADER));
}

Task<> GuildHomeLeaderManagementPopup::OnClickSubLeader() {
  if (_isMaxSubLeader) {
    Tell(MaxSubLeaderText);
    co_return;
  }
  co_await Confirm(static_cast<int>(ConfirmType::SUB_LEADER));
}

Task<> GuildHomeLeaderManagementPopup::OnClickSubLeaderDismissal() {
  co_await Confirm(static_cast<int>(ConfirmType::SUB_LEADER_DISMISSAL));
}

void GuildHomeManagementConfirmPopup::Initialize(ConfirmType type, std::string name,
                                                 std::string playerId, int nowRoleId,
                                                 Callback callback) {
  _type = type;
  _name = std::move(name);
  _playerId = std::move(playerId);
  _nowRoleId = nowRoleId;
  _callback = std::move(callback);
  // All five parents are set on each call, so one block shows even when the popup is filled a
  // second time. Only that block's description is written.
  _leaveParent->SetActive(type == ConfirmType::LEAVE);
  _expulsionParent->SetActive(type == ConfirmType::EXPULSION);
  _leaderParent->SetActive(type == ConfirmType::LEADER);
  _subLeaderParent->SetActive(type == ConfirmType::SUB_LEADER);
  _subLeaderDismissalParent->SetActive(type == ConfirmType::SUB_LEADER_DISMISSAL);
  switch (type) {
    case ConfirmType::LEAVE:
      // Leaving concerns the player's own circle, so the name comes from the store; `_name` and
      // `_playerId` go unused for this type, here and in Send.
      _leaveDescription->SetText(Format(LeaveRequestFormat, CircleName()));
      break;
    case ConfirmType::EXPULSION:
      _expulsionDescription->SetText(Format(ExpulsionRequestFormat, _name));
      break;
    case ConfirmType::LEADER:
      _leaderDescription->SetText(
          Format(AppointmentRequestFormat, _name, GuildUtil::GetPositionName(Position::LEADER)));
      break;
    case ConfirmType::SUB_LEADER:
      _subLeaderDescription->SetText(Format(AppointmentRequestFormat, _name,
                                            GuildUtil::GetPositionName(Position::SUB_LEADER)));
      break;
    case ConfirmType::SUB_LEADER_DISMISSAL:
      _subLeaderDismissalDescription->SetText(
          Format(DismissalRequestFormat, _name, GuildUtil::GetPositionName(Position::SUB_LEADER)));
      break;
  }
}

// The request is chosen by `_type`, which Initialize must have set. The answer is awaited before
// the text is built, so a returned text means that the server accepted the change.
Task<std::optional<std::string>> GuildHomeManagementConfirmPopup::Send() {
  switch (_type) {
    case ConfirmType::LEAVE:
      if (!co_await PostChange<GuildLeaveRequest>({})) co_return std::nullopt;
      co_return Format(LeaveSuccessFormat, EscapeMarkup(CircleName()));
    case ConfirmType::EXPULSION:
      if (!co_await PostChange<GuildExpulsionRequest>({.targetPlayerId = _playerId})) {
        co_return std::nullopt;
      }
      co_return Format(ExpulsionSuccessFormat, EscapeMarkup(_name));
    // The three role changes share one request and differ only in the target role: LEADER and
    // SUB_LEADER name themselves, and a dismissal sends MEMBER, the role the player falls back to.
    default: {
      const Position role = _type == ConfirmType::LEADER       ? Position::LEADER
                            : _type == ConfirmType::SUB_LEADER ? Position::SUB_LEADER
                                                               : Position::MEMBER;
      if (!co_await PostChange<GuildChangeRoleRequest>(
              {.targetPlayerId = _playerId, .roleId = static_cast<int>(role)})) {
        co_return std::nullopt;
      }
      // MEMBER can only stem from a dismissal, so the text names the position that was lost,
      // `_nowRoleId`, instead of the new one. A sub-leader is thus reported as removed from
      // sub-leader, not as appointed to member.
      if (role == Position::MEMBER) {
        co_return Format(DismissalSuccessFormat, EscapeMarkup(_name),
                         GuildUtil::GetPositionName(_nowRoleId));
      }
      co_return Format(AppointmentSuccessFormat, EscapeMarkup(_name),
                       GuildUtil::GetPositionName(role));
    }
  }
}

// Closes as positive whether or not the server agreed; only a change runs the callback.
Task<> GuildHomeManagementConfirmPopup::OnClickPositive() {
  // ScopedFlag keeps `_isSending` set until the coroutine ends, so a second tap while the server
  // is being asked returns here and sends nothing.
  if (_isSending) co_return;
  const ScopedFlag sending(_isSending);
  if (const auto success = co_await Send()) {
    Tell(*success);
    CallIfSet(_callback);
  }
  Close(true);
}

}  // namespace ostrel
