/*
 * Fills three name fields with the given names or a random suggestion, copies them into _data as
 * the player edits, and hands that copy to a callback when the popup closes. SetData has to run
 * before OnOpen, which reads the names it left. From then on OnValueChangeWrap carries the fields
 * into _data and decides whether the positive button is enabled. The confirmation popup just shows
 * the names and reports the answer through its callbacks.
 */
#include "account/tutorial/user_register_popups.h"

#include <algorithm>

#include "account/account_screens.h"
#include "data/common/appli_string_util.h"
#include "data/master/message_tables.h"
#include "engine/core/bind.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "engine/ui/input_field.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr int kNoInputMessageId = 2001;

// The text of a blank field is replaced by the suggestion.
std::string OrSuggestion(const std::optional<std::string>& text, const std::string& suggestion) {
  // An unset name counts as blank, so the text is dereferenced only when there is one.
  return IsBlankName(text) ? suggestion : *text;
}

}  // namespace

bool IsBlankName(const std::optional<std::string>& text) {
  // The test for a missing value comes first, because *text on an empty optional is undefined.
  return !text || !StringUtil::IsFitName(*text);
}

OSTREL_REGISTER(UserRegisterConfirmPopup, _nicknameText, _lastNameText, _firstNameText);

void UserRegisterConfirmPopup::SetData(std::string firstName, std::string lastName,
                                       std::string nickname) {
  _nicknameText->SetText(std::move(nickname));
  _lastNameText->SetText(std::move(lastName));
  _firstNameText->SetText(std::move(firstName));
}

Task<> UserRegisterConfirmPopup::OnClickPositive() {
  // The callback runs while the popup is still open, and may be unset.
  if (callBackUserConfirm) callBackUserConfirm();
  Close(true);
  co_return;
}

Task<> UserRegisterConfirmPopup::OnClickClose() {
  if (callBackUserCancel) callBackUserCancel();
  co_return;
}

OSTREL_REGISTER(UserRegisterPopup, _inputFieldLastName, _inputFieldFirstName, _inputFieldNickname,
                _inputFullNameLimit, _inputNicknameLimit, OnClickRandomNickname,
                OnClickRandomFullName);

DtoPtr<DTOUserName> UserRegisterPopup::GetRandomUserName() {
  // The table must hold at least one row. Two calls may draw different rows, so names that belong
  // together have to come from one call.
  const auto names = MasterDataAccessor::userName.All();
  return names[Random::Range(0, static_cast<int>(names.size()))];
}

Task<> UserRegisterPopup::OnOpen() {
  SetDefaultName();
  const std::pair<Ref<InputField>, int> fields[] = {{_inputFieldLastName, _inputFullNameLimit},
                                                    {_inputFieldFirstName, _inputFullNameLimit},
                                                    {_inputFieldNickname, _inputNicknameLimit}};
  for (const auto& [field, limit] : fields) {
    field->SetValidator(StringUtil::ValidateNameInput);
    field->change.Subscribe(Owner(this), Bind(this, &Self::OnValueChangeWrap));
    // The field and its limit are captured by copy, because the array ends with OnOpen and an edit
    // may end much later. The length is checked when an edit ends, so a name may run over its
    // limit while it is typed.
    field->endEdit.Subscribe(Owner(this), Bind(this, [field, limit] {
                               if (field) CheckLimit(*field, limit);
                             }));
  }
  co_await BasePopup::OnOpen();
}

void UserRegisterPopup::SetDefaultName() {
  // One row serves all three fields: if just the family name was given, it stays, and the given
  // name and nickname come from the same suggestion.
  const auto name = GetRandomUserName();
  _inputFieldLastName->SetTextWithoutNotify(OrSuggestion(_data.lastName, name->lastName));
  _inputFieldFirstName->SetTextWithoutNotify(OrSuggestion(_data.firstName, name->firstName));
  _inputFieldNickname->SetTextWithoutNotify(OrSuggestion(_data.nickname, name->nickName));
  // The fields were set without notifying, so _data and the button are brought up to date by hand.
  OnValueChangeWrap();
}

void UserRegisterPopup::OnValueChangeWrap() {
  _data.lastName = _inputFieldLastName->GetText();
  _data.firstName = _inputFieldFirstName->GetText();
  _data.nickname = _inputFieldNickname->GetText();
  SetPositiveButtonEnable(!IsBlankName(_data.lastName) && !IsBlankName(_data.firstName) &&
                          !IsBlankName(_data.nickname));
}

void UserRegisterPopup::CheckLimit(InputField& field, int limit) {
  CutToLimit(field, limit);
}

void UserRegisterPopup::OnClickRandomNickname() {
  _inputFieldNickname->SetText(GetRandomUserName()->nickName);
}

void UserRegisterPopup::OnClickRandomFullName() {
  // Drawn once for both fields, so that the pair comes from one row.
  const auto name = GetRandomUserName();
  _inputFieldFirstName->SetText(name->firstName);
  _inputFieldLastName->SetText(name->lastName);
}

Task<> UserRegisterPopup::OnClickPositiveDisabled() {
  co_await AppliTooltipManager::instance->ShowPopTooltip(
      MessageClientMasterAccessor::GetMessage(kNoInputMessageId), false);
}

Task<> UserRegisterPopup::OnClose(CloseType closeType) {
  // A positive close without callBackUserRegister does not fall through to callbackCancel; every
  // other close type counts as a cancel.
  if (closeType == CloseType::POSITIVE) {
    if (callBackUserRegister) callBackUserRegister(_data);
  } else if (callbackCancel) {
    callbackCancel();
  }
  co_await BasePopup::OnClose(closeType);
}

Task<Ref<UserRegisterConfirmPopup>> ShowUserRegisterConfirmPopup(std::string firstName,
                                                                 std::string lastName,
                                                                 std::string name) {
  // Here name is the nickname. All three are strings, so a swapped order would compile and show
  // the names in the wrong places.
  co_return co_await AppliUiPopupManager::Show<UserRegisterConfirmPopup>(
      UserRegisterConfirmPopup::kPrefab,
      [=](UserRegisterConfirmPopup& popup) { popup.SetData(firstName, lastName, name); });
}

Task<Ref<UserRegisterPopup>> ShowUserRegisterPopup(UserRegisterPopup::Data data) {
  co_return co_await AppliUiPopupManager::Show<UserRegisterPopup>(
      UserRegisterPopup::kPrefab, [data](UserRegisterPopup& popup) { popup.SetData(data); });
}

}  // namespace ostrel
