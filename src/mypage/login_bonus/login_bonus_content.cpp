/*
 * Builds the card of a login bonus and lets the player leave it. `Create` loads the backgrounds
 * and extras while the card is invisible, then starts the calendar, whose stamp reports back
 * through `AnimationEndStamp`. That unlocks the calendar and the touch mask, and on the daily card
 * also makes the member speak. Every way out ends in `OnEndLoginBonus`, which does nothing until
 * `Play` has supplied a callback.
 */
#include "mypage/login_bonus/login_bonus_content.h"

#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "engine/core/bind.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "mypage/face_code.h"
#include "mypage/login_bonus/login_bonus_rewards.h"
#include "shell/loaders/page_loaders.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

template <class T>
DtoPtr<T> AnyOf(const DtoVector<T>& rows) {
  return rows.empty() ? nullptr : rows[Random::Range(0, static_cast<int>(rows.size()))];
}

// The member that the day names, or else anyone who has made her debut.
int PickMember(int bonusId, int day) {
  const auto reward =
      Master::loginBonusReward.All(bonusId).First([&](const auto& row) { return row.id == day; });
  // A `memberId` of 0 names nobody. Such a day, or one without a row, falls through to the random
  // choice.
  if (reward && reward->memberId != 0) return reward->memberId;
  const auto member = AnyOf(Master::member.All().Where(
      [](const auto& row) { return AppliDateTimeUtil::IsOver(row.releaseAt); }));
  // 0 when no member's release date has passed; the card then copes with a missing member by
  // leaving the name blank.
  return member ? member->id : 0;
}

DtoPtr<DTOLoginBonusMessage> PickMessage(int bonusId, int memberId) {
  if (!Master::loginBonusMessage.IsExists(bonusId)) return nullptr;
  // The period is checked only when both dates are set; a message that lacks either one is open at
  // any time. Among several that fit, chance decides.
  return AnyOf(Master::loginBonusMessage.All(bonusId).Where([&](const auto& row) {
    return row.memberId == memberId && (row.startAt.empty() || row.endAt.empty() ||
                                        AppliDateTimeUtil::IsBetween(row.startAt, row.endAt));
  }));
}

}  // namespace

OSTREL_REGISTER(LoginBonusBaseContent, _canvasParent, _bgLow, _bgHigh, _bgEffect, _rewards,
                _touchMask, OnClickNext, OnClickSkip, OnEndLoginBonus);
OSTREL_REGISTER(LimitedLoginBonusContent);
OSTREL_REGISTER(DailyLoginBonusContent, _memberUnit, _messageParent, _memberName, _memberMessage,
                _totalLoginText);

Task<> LoginBonusBaseContent::Create(DtoPtr<DTOLoginBonus> dtoLoginBonus, int totalLogin) {
  _canvasParent->SetAlpha(0);
  _bgEffect->SetActive(dtoLoginBonus->isParticle != 0);
  // Stays off until the stamp lands. Its active state is also the flag that `OnClickBoard` reads.
  _touchMask->SetActive(false);
  co_await LoaderLoginBonus::LoadBgLow(dtoLoginBonus->id, _bgLow);
  co_await LoaderLoginBonus::LoadBgHigh(dtoLoginBonus->id, _bgHigh);
  // Has to finish before the stamp starts, because the daily card picks here the message that it
  // plays when the stamp lands.
  co_await CreateExtras(dtoLoginBonus, totalLogin);
  // Last, because it starts the stamp's clock: after a slow download it would have landed unseen.
  _rewards->Initialize(*dtoLoginBonus, totalLogin,
                       Bind(this, &LoginBonusBaseContent::AnimationEndStamp));
  _rewards->SetOnClickSpace(Bind(this, &LoginBonusBaseContent::OnClickBoard));
  _canvasParent->SetAlpha(1);
}

// Bound through a pointer to a virtual method, so the calendar's callback reaches the override of
// the daily card.
void LoginBonusBaseContent::AnimationEndStamp() {
  _rewards->OncallbackEndStamp();
  _touchMask->SetActive(true);
}

// As a tap beside the calendar, once the stamp has landed.
void LoginBonusBaseContent::OnClickBoard() {
  if (_touchMask->ActiveSelf()) OnEndLoginBonus();
}

void LoginBonusBaseContent::OnEndLoginBonus() {
  // The callback is kept after use, so a second tap calls it again; the page ignores that while it
  // is building the next card.
  if (_callback) _callback();
}

Task<> DailyLoginBonusContent::CreateExtras(DtoPtr<DTOLoginBonus> bonus, int totalLogin) {
  _totalLoginText->SetFormatText(TotalLoginFormat, totalLogin);
  // The bubble waits for `PlayMember`, so the message does not show before the stamp has landed.
  _messageParent->SetActive(false);
  return InitializeMember(bonus->id, totalLogin);
}

Task<> DailyLoginBonusContent::InitializeMember(int loginBonusId, int totalLogin) {
  const int memberId = PickMember(loginBonusId, totalLogin);
  const auto member = Master::member.Find(memberId);
  _memberName->SetText(member ? member->name : "");
  // Picked before the face is set, since the message carries the image code for costume, pose and
  // face as well as the words.
  _loginBonusMessage = PickMessage(loginBonusId, memberId);
  const FaceCode code = FaceCode::Parse(_loginBonusMessage ? _loginBonusMessage->img : "");
  return _memberUnit->ChangeFace(memberId, code.costume, code.pose, code.face);
}

void DailyLoginBonusContent::AnimationEndStamp() {
  // The base goes first, so the player can already leave the card while the member is speaking.
  LoginBonusBaseContent::AnimationEndStamp();
  PlayMember();
}

void DailyLoginBonusContent::PlayMember() {
  _memberUnit->SetLipSync(true);
  _messageParent->SetActive(true);
  if (!_loginBonusMessage) return;
  _memberMessage->Play(_loginBonusMessage->message);
  // The voice is optional; a message without one is still shown as text.
  if (!_loginBonusMessage->voice.empty())
    AppliSoundManager::instance->PlayVoice(_loginBonusMessage->voice);
}

}  // namespace ostrel
