/*
 * Shows the circle's profile to a member and leads on to its rank rewards, its editing and its
 * dissolution. Initialize stores the rows and UpdateUi draws them, with the buttons set by the
 * member's role. After an edit the circle is read again from the store, redrawn, and the opener is
 * told. Dissolving goes through a second popup, which posts the request and, on success, calls
 * back to open the plaza and close the profile.
 */
#include "circle/home/guild_home_info_popup.h"

#include "circle/common/guild_common_create_edit_popup.h"
#include "circle/facade/guild_requests.h"
#include "circle/facade/guild_scenes.h"
#include "circle/facade/guild_texts.h"
#include "circle/home/guild_home_rank_reward_popup.h"
#include "data/api/requests/guild_requests.h"
#include "data/master/guild_tables.h"
#include "data/stores/guild_stores.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeInfoPopup, _rankImage, _gauge, _guildNameText, _idText, _joinPolicyText,
                _activePolicyText, _joinNumText, _messageText, _deleteButtonObj, _editButtonObj,
                OnClickReward, OnClickDelete, OnClickEdit);
OSTREL_REGISTER(GuildHomeDeleteConfirmPopup, _description);
OSTREL_REGISTER(GuildHomeRewardPopup);
OSTREL_REGISTER(GuildHomeProfilePopup);

namespace {

void Tell(std::string text) {
  AppliTooltipManager::instance->ShowPopTooltip(std::move(text), true,
                                                AppliEnum::FontColorType::black);
}

}  // namespace

// Finds the first level not yet reached and measures from the one before it. With totals of 0, 100
// and 300, an experience of 150 passes 0 and 100 and stops at 300: the maximum is 200, the value
// 50 and the label says 150 remain. This relies on the table giving its levels by rising total.
GuildHomeInfoPopup::Progress GuildHomeInfoPopup::LevelProgress(int exp) {
  int prev = 0;
  for (const auto& level : MasterDataAccessor::guildLevel.All()) {
    // Meeting a total exactly counts as reaching that level: 100 in the example above gives 0 of
    // 200, not a full gauge.
    if (exp >= level->totalExperience) {
      prev = level->totalExperience;
      continue;
    }
    return {.min = 0,
            .max = level->totalExperience - prev,
            .current = exp - prev,
            .label = Format(ExpNumFormat, level->totalExperience - exp)};
  }
  // Past the last level, or with an empty table, the gauge is full at 1 of 1; a maximum of 0 would
  // leave it no range.
  return {.min = 0, .max = 1, .current = 1, .label = ExpMaxFormat};
}

void GuildHomeInfoPopup::Initialize(Row<GuildUserModel> userGuildInfo, Row<GuildModel> guildInfo,
                                    Rows<GuildUserModel> guildMembers, Callback onUpdate) {
  // Without either row nothing is stored or drawn, and the callback is not kept.
  if (!userGuildInfo || !guildInfo) return;
  _userGuildInfo = std::move(userGuildInfo);
  _guildInfo = std::move(guildInfo);
  _guildMembers = std::move(guildMembers);
  _onUpdate = std::move(onUpdate);
  UpdateUi();
}

Task<> GuildHomeInfoPopup::UpdateUi() {
  if (!_guildInfo) co_return;
  // Refers into the row held by _guildInfo. Don't read it after a wait, since an edit can replace
  // that row meanwhile.
  const GuildModel& circle = *_guildInfo;
  _guildNameText->SetText(circle.name);
  const Progress progress = LevelProgress(circle.exp);
  _gauge->SetValue(progress.min, progress.max, progress.current);
  _gauge->SetText(progress.label);
  _idText->SetText(circle.guildViewId);
  _joinPolicyText->SetText(GuildUtil::GetJoinTypeText(circle.joiningId));
  _activePolicyText->SetText(GuildUtil::GetActivityPolicyText(circle.policyId));
  _joinNumText->SetText(Format("{0}/{1}", circle.numPeople, GuildUtil::GetMaxMemberNum()));
  _messageText->SetText(circle.description);
  // A missing membership looks up role 0; when no role is found, both buttons are hidden.
  const auto role = MasterDataAccessor::guildRole.Find(_userGuildInfo ? _userGuildInfo->roleId : 0);
  _deleteButtonObj->SetActive(role && role->isDelete != 0);
  // One of the four rights is enough to offer editing.
  _editButtonObj->SetActive(role && (role->isNameUpdate != 0 || role->isPolicyUpdate != 0 ||
                                     role->isJoinUpdate != 0 || role->isIntroductionUpdate != 0));
  // Comes last, so that the texts and buttons are set before the wait for the picture.
  co_await LoaderGuild::LoadImageRank(circle.levelId, _rankImage);
}

Task<> GuildHomeInfoPopup::OnClickReward() {
  const auto popup = co_await AppliUiPopupManager::Show<GuildHomeRankRewardPopup>(
      GuildHomeRankRewardPopup::kPrefab);
  if (popup) popup->Initialize(_guildInfo);
}

Task<> GuildHomeInfoPopup::OnClickDelete() {
  // The list counts the player too: one row means nobody else is left, while two or more stop here
  // without a request.
  if (_guildMembers.size() >= 2) {
    Tell(CanNotDeleteMessage);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<GuildHomeDeleteConfirmPopup>(
      GuildHomeDeleteConfirmPopup::kPrefab);
  if (!popup) co_return;
  // Runs once the server has dissolved the circle, while the confirm popup is still open.
  popup->Initialize(Bind(this, [this] {
    GuildUtil::ChangeSceneToTop(true);
    Close(true);
  }));
}

Task<> GuildHomeInfoPopup::OnClickEdit() {
  const auto popup = co_await AppliUiPopupManager::Show<GuildCommonCreateEditPopup>(
      GuildCommonCreateEditPopup::kPrefab);
  if (!popup) co_return;
  popup->InitializeEdit(Bind(this, [this] {
    // The row from Initialize still has the old values, so the store's row must replace it before
    // the redraw.
    _guildInfo = ServerData::userGuild->GuildInfo();
    UpdateUi();
    CallIfSet(_onUpdate);
  }));
}

void GuildHomeDeleteConfirmPopup::Initialize(Callback callback) {
  const auto circle = ServerData::userGuild->GuildInfo();
  // Kept in a member because the success message needs the name after the circle is dissolved.
  _guildName = circle ? circle->name : "";
  _callback = std::move(callback);
  _description->SetText(Format(DeleteRequestFormat, _guildName));
}

// Closes as positive whether or not the server agreed.
Task<> GuildHomeDeleteConfirmPopup::OnClickPositive() {
  // Drops a second tap while the first request is under way; the flag below is held until the
  // coroutine ends.
  if (_isSending) co_return;
  const ScopedFlag sending(_isSending);
  // Null after a refusal, which PostChecked has told already; the success text and the callback
  // are then skipped.
  if (co_await GuildUtil::PostChecked<GuildDeleteRequest>()) {
    Tell(Format(DeleteSuccessFormat, EscapeMarkup(_guildName)));
    CallIfSet(_callback);
  }
  Close(true);
}

}  // namespace ostrel
