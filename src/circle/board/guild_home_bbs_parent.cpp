/*
 * Runs the tab switch and the footer of the circle board. One bbs type picks one of three
 * controllers; switching ends the current controller, activates the chosen one and initializes it
 * with the stored members and info callback. Enter, stamp and delete clicks go through
 * TermOfService, which runs the click's action as a callback. A text or stamp that has been
 * posted, and the delete action, hand the controller a callback that brings back the message tab.
 * CircleDoor::Board builds the whole thing from its prefab under a parent node.
 */
#include "circle/board/guild_home_bbs_parent.h"

#include "circle/board/guild_home_stamp_list.h"
#include "circle/board/terms_of_bbs_popup.h"
#include "circle/circle_doors.h"
#include "circle/facade/guild_requests.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_string_util.h"
#include "data/master/system_tables.h"
#include "data/saves/local_save_notation_version.h"
#include "engine/core/completion_source.h"
#include "engine/core/scoped.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/input_field.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/page/load_template.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsParent, _switchingButton, _enterButton, _noEnterButton,
                _bbsMessageController, _bbsTradeController, _bbsDonationController, _inputMessage,
                _stampParent, _stampListPrefab, OnClickSwitching, OnMessageValueChanged,
                OnClickEnter, OnClickStamp, OnClickDelete, OnClickUpdate);

namespace {

// Indexed by _bbsType, so the order must match ControllerOf: 0 message, 1 trade, 2 donation.
constexpr const char* kTabNames[] = {"メッセージ", "トレード", "寄付"};

void ShowTooltip(const char* text) {
  AppliTooltipManager::instance->ShowPopTooltip(text, true, AppliEnum::FontColorType::black);
}

}  // namespace

Task<> GuildHomeBbsParent::Initialize(Rows<GuildUserModel> guildUsers,
                                      GuildInfoUpdate onGuildInfoUpdate) {
  _guildUsers = std::move(guildUsers);
  _onGuildInfoUpdate = std::move(onGuildInfoUpdate);
  // Characters beyond the basic plane cannot be typed: the server keeps none of them. Nor can
  // control, format and direction characters, which would change how the members read the post.
  _inputMessage->SetValidator(StringUtil::ValidateNameInput);
  // The input starts without a text, so the disabled enter button is shown until a text or a stamp
  // arrives.
  ShowEnterButton(false);
  co_await SwitchingBbsType(false);
}

Ref<GuildHomeBbsBaseController> GuildHomeBbsParent::ControllerOf(int bbsType) const {
  switch (bbsType) {
    case 1:
      return _bbsTradeController;
    case 2:
      return _bbsDonationController;
    default:
      return _bbsMessageController;
  }
}

// Also serves as a reload: with an unchanged _bbsType the same controller is ended and then
// initialized again. That is how a new post gets the message tab to load afresh.
Task<> GuildHomeBbsParent::SwitchingBbsType(bool isDeleteMode) {
  if (_nowController) _nowController->End();
  if (_bbsType >= 0 && _bbsType <= 2) {
    for (int type = 0; type <= 2; ++type) ControllerOf(type)->SetActive(type == _bbsType);
    _nowController = ControllerOf(_bbsType);
    _switchingButton->SetCurrentValue(kTabNames[_bbsType]);
  }
  if (!_nowController) co_return;
  // The local copy keeps the awaited call on this controller even if another switch replaces
  // _nowController in the meantime.
  const auto controller = _nowController;
  co_await controller->Initialize(_guildUsers, _onGuildInfoUpdate, isDeleteMode);
}

void GuildHomeBbsParent::OnClickSwitching() {
  // Cycles 0 to 1 to 2 and back to 0.
  _bbsType = _bbsType == 0 ? 1 : _bbsType == 1 ? 2 : 0;
  SwitchingBbsType(false);
}

void GuildHomeBbsParent::SwitchingMessageType(bool isDeleteMode) {
  _bbsType = 0;
  SwitchingBbsType(isDeleteMode);
}

// Builds a deferred switch to the message tab and switches nothing itself; the controller that
// receives it decides when it runs.
std::function<void()> GuildHomeBbsParent::SwitchingMessage(bool isDeleteMode) {
  return Bind(this, [this, isDeleteMode] { SwitchingMessageType(isDeleteMode); });
}

void GuildHomeBbsParent::ShowEnterButton(bool isEnable) {
  _enterButton->SetActive(isEnable);
  _noEnterButton->SetActive(!isEnable);
}

void GuildHomeBbsParent::OnMessageValueChanged(std::string message) {
  ShowEnterButton(!message.empty());
}

void GuildHomeBbsParent::OnClickEnter() {
  TermOfService(Bind(this, &GuildHomeBbsParent::SendMessage));
}

void GuildHomeBbsParent::OnClickStamp() {
  TermOfService(Bind(this, [this] {
    // A second tap keeps the list that is already open. Nothing here resets _stampList, so
    // reopening relies on the ref testing empty once the list has destroyed its node.
    if (_stampList) return;
    _stampList = _stampListPrefab->Instantiate<GuildHomeStampList>(_stampParent);
    _stampList->Initialize(Bind(this, &GuildHomeBbsParent::OnSelectStamp), Bind(this, [this] {
                             if (_nowController)
                               _nowController->OnSuccessStamp(SwitchingMessage(false));
                           }));
  }));
}

void GuildHomeBbsParent::OnSelectStamp(int index) {
  // The list reports -1 when it closes. With -1 and a typed text the enter button stays on; with
  // -1 and no text it goes off.
  _isSelectStamp = index != -1;
  ShowEnterButton(_isSelectStamp || !_inputMessage->GetText().empty());
}

void GuildHomeBbsParent::OnClickDelete() {
  TermOfService(Bind(this, [this] {
    if (_nowController) _nowController->OnClickDelete(SwitchingMessage(true));
  }));
}

void GuildHomeBbsParent::OnClickUpdate() {
  if (_nowController) _nowController->OnClickUpdate();
}

Task<> GuildHomeBbsParent::TermOfService(std::function<void()> confirmed) {
  const int id = NotationId::kCircleBoardTerms;
  const int current = NotationMasterAccessor::GetVersion(id);
  const auto& agreed = LocalSaveNotationVersion::Instance();
  // A saved version of 0 means no agreement yet, so the popup is needed. A saved version also
  // stops counting once the master data carries a newer one.
  if (agreed.GetVersion(id) != 0 && !agreed.HasNewVersion(id, current)) {
    confirmed();
    co_return;
  }
  // Both popup callbacks hold copies of this source, and completing either copy ends the wait at
  // the bottom. Show returns once the popup is up, not when the player has decided.
  CompletionSource<bool> decided;
  const auto popup = co_await AppliUiPopupManager::Show<TermsOfBbsPopup>(
      TermsOfBbsPopup::kPrefab, [decided](TermsOfBbsPopup& terms) {
        terms.Initialize([decided] { decided.SetResult(true); },
                         [decided] { decided.SetResult(false); });
      });
  if (!popup) {
    confirmed();
    co_return;
  }
  if (co_await decided.GetTask()) confirmed();
}

Task<> GuildHomeBbsParent::SendMessage() {
  // A selected stamp goes before a typed text, which stays in the input for a later send.
  if (_isSelectStamp && _stampList) {
    co_await _stampList->OnClickEnter();
    co_return;
  }
  const std::string text = _inputMessage->GetText();
  if (text.empty()) {
    ShowTooltip(NoInputMessage);
    co_return;
  }
  if (StringUtil::IsNgWord(text)) {
    ShowTooltip(NgWordMessage);
    co_return;
  }
  // Checked after the text tests, with no wait between the check and the raising of the flag, so a
  // second tap during a request posts nothing.
  if (_isSending) co_return;
  std::shared_ptr<GuildBbsTalkResponse> answer;
  {
    // The inner scope lowers the flag as soon as the request ends, before the controller is told.
    const ScopedFlag sending(_isSending);
    answer = co_await GuildUtil::PostChecked<GuildBbsTalkRequest>(
        {.bbsType = static_cast<int>(AppliEnum::GuildBbsType::MESSAGE), .message = text});
  }
  // A refused text stays in the input, so that nothing that was typed is lost.
  if (!answer) co_return;
  if (_nowController) _nowController->OnSuccessEnter(SwitchingMessage(false));
  _inputMessage->SetText("");
}

}  // namespace ostrel

namespace ostrel::CircleDoor {

Task<> Board(Ref<Node> parent, Rows<GuildUserModel> guildUsers,
             std::function<void(Row<GuildModel>)> onGuildInfoUpdate) {
  const auto prefab = co_await LoadTemplate(GuildHomeBbsParent::kPrefab);
  // The parent may have been destroyed while the template was loading, so it is tested after the
  // wait and before its children are removed.
  if (!parent) co_return;
  // In place of what the home shows while the board loads.
  parent->DestroyChildren();
  const auto board = prefab->Instantiate<GuildHomeBbsParent>(parent);
  co_await board->Initialize(std::move(guildUsers), std::move(onGuildInfoUpdate));
}

}  // namespace ostrel::CircleDoor
