/*
 * Shows one member card at a time: the old card plays its closing animation, then the new one
 * plays its opening animation and speaks. Initialize must fill the unit list before StartAnimation
 * can show the first card. The buttons, the flicks and the auto-scroll timer all go through Step,
 * and `_isAnimating` turns further steps away until the new card is fully shown.
 */
#include "account/download/member_introduction.h"

#include "data/master/member_tables.h"
#include "data/master/system_tables.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Uses the first row of the member: "a||b" gives two voices, a and b, and a member without a row
// gives an empty list.
std::vector<std::string> VoicesOf(int memberId) {
  for (const auto& row : MasterDataAccessor::download.All()) {
    if (row->memberId == memberId) return Split(row->voiceIds, "|", EmptyPieces::Drop);
  }
  return {};
}

}  // namespace

OSTREL_REGISTER(MemberIntroductionUnit, memberId, _name, _reading, _catchphrase, OnClickVoice);

void MemberIntroductionUnit::Awake() {
  _animCtrl = GetComponent<AnimationController>();
  _voiceList = VoicesOf(memberId);
  if (const auto member = MasterDataAccessor::member.Find(memberId)) {
    _name->SetText(member->name);
    _reading->SetText(member->hiragana);
    _catchphrase->SetText(member->catchphrase);
  }
}

void MemberIntroductionUnit::Show(std::function<void()> callback) {
  SetActive(true);
  _animCtrl->AnimationStart([this, callback] {
    PlayVoice();
    callback();
  });
}

void MemberIntroductionUnit::Hide(std::function<void()> callback) {
  _animCtrl->AnimationStart("end", [this, callback] {
    SetActive(false);
    callback();
  });
}

void MemberIntroductionUnit::OnClickVoice() {
  if (!_animCtrl->IsAnimating()) PlayVoice();
}

void MemberIntroductionUnit::PlayVoice() {
  if (_voiceList.empty()) return;
  AppliSoundManager::instance->PlayVoice(_voiceList[_voiceIndex]);
  // With three voices the index runs 0, 1, 2, 0.
  _voiceIndex = (_voiceIndex + 1) % _voiceList.size();
}

OSTREL_REGISTER(MemberIntroduction, _memberListParent, _autoScrollTime, OnClickNext, OnClickPrev,
                OnFlickLeft, OnFlickRight);

Task<> MemberIntroduction::Initialize() {
  _isInitialized = false;
  _unitList = _memberListParent->GetComponentsInChildren<MemberIntroductionUnit>(true);
  for (const auto& unit : _unitList) unit->SetActive(false);

  // The loads are gathered first and awaited together; Update stays idle until the flag is set
  // after them.
  std::vector<Task<>> loads;
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    for (const std::string& voice : VoicesOf(member->id)) {
      loads.push_back(AppliSoundManager::instance->Load("voice/" + voice));
    }
  }
  co_await WhenAll(std::move(loads));
  _isInitialized = true;
}

void MemberIntroduction::StartAnimation() {
  if (!_unitList.empty()) ShowUnit(_currentIndex);
}

void MemberIntroduction::Update() {
  // A scroll time of zero or less turns the automatic change off.
  if (!_isInitialized || _isAnimating || _autoScrollTime <= 0) return;
  _timer += Time::Delta();
  if (_timer >= _autoScrollTime) OnClickNext();
}

void MemberIntroduction::Step(int direction) {
  if (_isAnimating || _unitList.empty()) return;
  const int count = static_cast<int>(_unitList.size());
  // Adding the count keeps a step back from going negative: with 3 units, index 0 and direction -1
  // give (0 - 1 + 3) % 3 = 2.
  ChangeMember((_currentIndex + direction + count) % count);
}

void MemberIntroduction::ChangeMember(int nextIndex) {
  _isAnimating = true;
  _unitList[_currentIndex]->Hide([this, nextIndex] {
    AppliSoundManager::instance->StopVoice();
    ShowUnit(nextIndex);
  });
}

void MemberIntroduction::ShowUnit(int index) {
  _isAnimating = true;
  _timer = 0;
  _unitList[index]->Show([this, index] {
    _isAnimating = false;
    // The index moves only now, so during the change it still names the unit that ChangeMember
    // hid.
    _currentIndex = index;
  });
}

}  // namespace ostrel
