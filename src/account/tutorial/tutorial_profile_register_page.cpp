/*
 * Runs the page on which a new player enters three names. The fields start with a random
 * suggestion, and each edit decides whether the OK button works. OnClickOk screens the names, then
 * ConfirmPopup, Save and Post pass them on in that order, and TutorialManager goes on after the
 * save.
 */
#include "account/tutorial/tutorial_profile_register_page.h"

#include "account/account_screens.h"
#include "account/tutorial/user_register_popups.h"
#include "data/api/appli_request.h"
#include "data/api/requests/profile_requests.h"
#include "data/common/appli_string_util.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/anim/animator.h"
#include "engine/core/bind.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/input_field.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/member/member_unit.h"

namespace ostrel {
OSTREL_REGISTER(TutorialProfileRegisterPrefabSceneController, _animator, _memberUnit, _memberId,
                _costumeId, _poseId, _face, _voice, _voiceSuccess, _inputFieldNickname,
                _inputFieldLastName, _inputFieldFirstName, _buttonOk, _alertObj,
                OnClickNickNameRecommend, OnClickNameRecommend, OnClickOk);

DtoPtr<DTOUserName> TutorialProfileRegisterPrefabSceneController::GetRandomUserName() {
  const auto names = MasterDataAccessor::userName.All();
  return names[Random::Range(0, static_cast<int>(names.size()))];
}

Task<> TutorialProfileRegisterPrefabSceneController::OnCreate() {
  const auto name = GetRandomUserName();
  // The first texts go in before the subscription, so they do not run OnChangeInputValue.
  _inputFieldNickname->SetText(name->nickName);
  _inputFieldLastName->SetText(name->lastName);
  _inputFieldFirstName->SetText(name->firstName);
  for (const auto& field : {_inputFieldNickname, _inputFieldLastName, _inputFieldFirstName}) {
    field->SetValidator(StringUtil::ValidateNameInput);
    field->change.Subscribe(Owner(this), Bind(this, &Self::OnChangeInputValue));
  }
  // Awaited before the greeting and the entrance, so both start with the member's face already
  // changed.
  co_await _memberUnit->ChangeFace(_memberId, _costumeId, _poseId, _face);
  // Not awaited: the entrance below does not wait for the voice.
  if (!_voice.empty()) PlayGreeting();
  co_await NextFrame(DestroyToken());
  _animator->SetTrigger("in");
}

Task<> TutorialProfileRegisterPrefabSceneController::PlayGreeting() {
  // Unscaled time keeps the pause at 0.3 s whatever the time scale is.
  co_await Delay(0.3, Clock::Unscaled, DestroyToken());
  _memberUnit->SetLipSync(true);
  co_await AppliSoundManager::instance->PlayVoice(
      _voice, true, Bind(this, [this] { _memberUnit->SetLipSync(false); }));
}

void TutorialProfileRegisterPrefabSceneController::OnChangeInputValue() {
  // A name that shows nothing counts as an empty one.
  const bool filled = StringUtil::IsFitName(_inputFieldNickname->GetText()) &&
                      StringUtil::IsFitName(_inputFieldLastName->GetText()) &&
                      StringUtil::IsFitName(_inputFieldFirstName->GetText());
  // All three names must pass: with a nickname and a last name but a blank first name the button
  // is off. The check has read the texts as they were before the cuts below.
  _buttonOk->SetEnable(filled);
  CutToLimit(*_inputFieldNickname, kNicknameLimit);
  CutToLimit(*_inputFieldLastName, kNameLimit);
  CutToLimit(*_inputFieldFirstName, kNameLimit);
}

void TutorialProfileRegisterPrefabSceneController::OnClickNickNameRecommend() {
  _inputFieldNickname->SetText(GetRandomUserName()->nickName);
}

void TutorialProfileRegisterPrefabSceneController::OnClickNameRecommend() {
  // Last and first name come from one row, so they belong together; the nickname is drawn on its
  // own.
  const auto name = GetRandomUserName();
  _inputFieldLastName->SetText(name->lastName);
  _inputFieldFirstName->SetText(name->firstName);
}

Task<> TutorialProfileRegisterPrefabSceneController::OnClickOk() {
  std::string lastName = _inputFieldLastName->GetText();
  std::string firstName = _inputFieldFirstName->GetText();
  std::string nickName = _inputFieldNickname->GetText();
  // Checks nickname, last name and first name in turn. The first forbidden word stops the whole
  // attempt: the tooltip is shown, then the alert, and no popup opens.
  for (const std::string* text : {&nickName, &lastName, &firstName}) {
    if (!StringUtil::IsNgWord(*text)) continue;
    co_await AppliTooltipManager::instance->ShowPopTooltip(
        MessageClientMasterAccessor::GetMessage(MessageId::kNgWord));
    _alertObj->SetActive(true);
    co_return;
  }
  ConfirmPopup(std::move(nickName), std::move(lastName), std::move(firstName));
}

Task<> TutorialProfileRegisterPrefabSceneController::ConfirmPopup(std::string nickName,
                                                                  std::string lastName,
                                                                  std::string firstName) {
  // The popup takes first name, last name, nickname, the reverse of the order used in this class;
  // all are strings, so the compiler would not notice a swap.
  const Ref<UserRegisterConfirmPopup> popup =
      co_await ShowUserRegisterConfirmPopup(firstName, lastName, nickName);
  if (!popup) co_return;
  // Holds its own copies of the names, because this coroutine has ended by the time the player
  // confirms.
  popup->callBackUserConfirm =
      Bind(this, [this, nickName, lastName, firstName] { Save(nickName, lastName, firstName); });
}

// The names must be posted before the tutorial moves on; a post that throws skips both the voice
// and PlayNext.
Task<> TutorialProfileRegisterPrefabSceneController::Save(std::string nickName,
                                                          std::string lastName,
                                                          std::string firstName) {
  co_await Post(std::move(nickName), std::move(lastName), std::move(firstName));
  if (!_voiceSuccess.empty()) co_await AppliSoundManager::instance->PlayVoice(_voiceSuccess, true);
  co_await TutorialManager::instance->PlayNext();
}

Task<> TutorialProfileRegisterPrefabSceneController::Post(std::string nickName,
                                                          std::string lastName,
                                                          std::string firstName) {
  // The fields are set by name, so their order may differ from that of the parameters.
  co_await PostRequest<ProfileEditNameRequest>({.nickName = std::move(nickName),
                                                .firstName = std::move(firstName),
                                                .lastName = std::move(lastName)});
}

}  // namespace ostrel
