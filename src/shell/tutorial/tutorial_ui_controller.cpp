/*
 * Shows the steps of a running tutorial over the page: a message from the navigator, or an object
 * of the page lifted above the dark mask. OnPlayDataStart clears what the last row left, then
 * PlayNaviMessage or Focus puts up the new one and stores a callback. The player's tap takes that
 * callback out and runs it, so a step answers once. Page figures put aside for a message come back
 * with the next row that is no message, or when the overlay goes.
 */
#include "shell/tutorial/tutorial_ui_controller.h"

#include "data/master/member_tables.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/lift.h"
#include "shell/loaders/picture_load.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/tutorial/tutorial_rows.h"
#include "widgets/button/base_button.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/message_component.h"

namespace ostrel {

OSTREL_REGISTER(TutorialFocusTarget, _key, _isOriginalEvent, _arrowFrom, _riderHeight);

OSTREL_REGISTER(TutorialUIController, _unitRoot, _touchLimitMask, _blackMask, _memberObj,
                _memberUnit, _messageObj, _textName, _messageComponent, _nextIcon, _buttonVoice,
                _smallTips, _focusObj, _focusParent, _dummyButton, _tapBackEffect,
                _dummyButtonFocusOnly, OnClickNextMessageMask, OnClickVoice, OnClickFocusObject);

void TutorialUIController::Initialize() {
  _blackMask->SetActive(false);
  _smallTips->SetActive(false);
  _memberObj->SetActive(false);
  _messageObj->SetActive(false);
  _focusObj->SetActive(false);
  _dummyButton->SetActive(false);
  _dummyButtonFocusOnly->SetActive(false);
}

void TutorialUIController::OnPlayDataStart(const DTOTutorial& row) {
  // Between two messages the mask and the navigator stay up, and PlayNaviMessage changes their
  // contents.
  if (row.actionType == static_cast<int>(TutorialDefine::ActionType::Navi)) return;
  _blackMask->SetActive(false);
  _smallTips->SetActive(false);
  _memberObj->SetActive(false);
  _messageObj->SetActive(false);
  BringPageFiguresBack();
}

void TutorialUIController::PutPageFiguresAside() {
  for (const auto& figure : Scene::FindAll<MemberUnit>()) {
    // Figures already hidden are left out, so a second message doesn't record them twice, and one
    // the page hid itself is not shown later.
    if (figure.Get() == _memberUnit.Get() || !figure->IsActiveAndEnabled()) continue;
    Node& node = figure->GetNode();
    node.SetActive(false);
    _pageFigures.push_back(Ref<Node>(node));
  }
}

void TutorialUIController::BringPageFiguresBack() {
  // The list is emptied first, so a second call does nothing; a figure destroyed meanwhile is
  // passed over.
  for (const Ref<Node>& node : std::exchange(_pageFigures, {})) {
    if (node) node->SetActive(true);
  }
}

void TutorialUIController::SetMaskActive(bool isActive) {
  _touchLimitMask->SetActive(isActive);
}

bool TutorialUIController::IsMaskActive() const {
  return _touchLimitMask->ActiveSelf();
}

Task<> TutorialUIController::PlayNaviMessage(DtoPtr<DTOTutorial> row, Callback callback) {
  // A row whose numbers do not parse shows nothing, and leaves the tutorial at that row.
  const NaviFigure figure = ParseNaviFigure(row->chara);
  // Empty text means no tips picture, and must be caught here because ParseDecimal throws on it.
  const std::optional<int> tipsId =
      row->actionValue.empty() ? std::nullopt : std::optional(ParseDecimal(row->actionValue));

  _master = row;
  _callback = std::move(callback);
  _blackMask->SetActive(true);

  if (!tipsId) {
    _smallTips->SetActive(false);
  } else {
    // The picture of the last tips is reused. Its number is stored only after the load, so a load
    // that throws is tried again by the next row with that number.
    if (*tipsId != _preSmallTipsId) {
      _smallTips->SetActive(false);
      co_await SpriteLoader::LoadImageFromAssetBundlePath(
          Format("misc/textures/page/tutorial/tips/{0}_png", *tipsId), _smallTips);
    }
    _smallTips->SetActive(true);
    _preSmallTipsId = *tipsId;
  }

  co_await _memberUnit->ChangeFace(figure.memberId, figure.costumeId, figure.poseId, figure.face);
  const auto member = MasterDataAccessor::member.Find(figure.memberId);
  _textName->SetText(member ? member->name : "");

  // A figure of the page under her, such as the home's favourite, steps aside until she goes.
  PutPageFiguresAside();
  _memberObj->SetActive(true);
  _messageObj->SetActive(true);
  _nextIcon->SetActive(false);
  // The lambda holds the icon rather than `this`, and checks it, as the overlay may be gone when
  // the typing ends.
  _messageComponent->Play(row->text, [next = _nextIcon] {
    if (next) next->SetActive(true);
  });

  if (row->voice.empty()) {
    _buttonVoice->SetActive(false);
  } else {
    _buttonVoice->SetActive(true);
    co_await AppliSoundManager::instance->PlayVoice(row->voice, true);
  }
}

void TutorialUIController::OnClickNextMessageMask() {
  if (!_messageComponent->IsPlayEnd()) return;
  // Taken out before the call, because the callback may start a row that stores its own.
  if (const Callback taken = std::exchange(_callback, nullptr)) taken();
}

Task<> TutorialUIController::OnClickVoice() {
  if (!_master || _master->voice.empty()) co_return;
  co_await AppliSoundManager::instance->PlayVoice(_master->voice, true);
}

void TutorialUIController::Focus(const DTOTutorial& row, FocusType focusType, Callback callback) {
  _callback = std::move(callback);
  _blackMask->SetActive(true);
  _focusObj->SetActive(true);

  Ref<TutorialFocusTarget> target;
  for (const auto& candidate : Scene::FindAll<TutorialFocusTarget>()) {
    if (candidate->IsActiveAndEnabled() && candidate->Key() == row.actionValue) {
      target = candidate;
      break;
    }
  }
  if (!target) return;

  Node& object = target->GetNode();
  if (_focusTargetObject.Get() == &object) {
    // Already lifted, by a highlight: only its cover changes.
    if (_dummyButtonClone) _dummyButtonClone->Destroy();
  } else {
    // An object that is still lifted from the last focus goes; one that was put back is no longer
    // ours, and stays.
    if (_focusTargetObject) _focusTargetObject->Destroy();
    _focusTargetObject = Ref<Node>(object);
    _focusTargetOriginalParent = object.Parent();
    // It goes on standing in its place while it is lifted, however that place moves.
    LiftedNode::Lift(object, _focusParent);
  }
  const Vec3 lifted = object.LocalPosition();
  object.SetLocalPosition({lifted.x, lifted.y, 0});

  const Ref<Node>& original =
      focusType == FocusType::FocusOnly ? _dummyButtonFocusOnly : _dummyButton;
  // The cover is a child of the lifted object, so it follows when the object moves.
  _dummyButtonClone = original->Clone(_focusTargetObject);
  _dummyButtonClone->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  _dummyButtonClone->SetPivot({0.5f, 0.5f});
  const float rider = target->RiderHeight();
  // With an object 80 high and a rider of 24, the cover is 104 high and sits 12 higher: it spans
  // -40 to 64 where it would span -40 to 40 without the rider, so its lower edge stays put.
  _dummyButtonClone->SetLocalPosition({0, rider / 2, 0});
  _dummyButtonClone->SetSizeDelta({object.Size().x, object.Size().y + rider});
  if (const Ref<Node> above = _dummyButtonClone->Find("arrowAbove")) {
    above->SetActive(!target->IsArrowFromLeft());
  }
  if (const Ref<Node> left = _dummyButtonClone->Find("arrowLeft")) {
    left->SetActive(target->IsArrowFromLeft());
  }
  _dummyButtonClone->SetActive(true);
}

// Puts the object back and takes the dark mask off before the object's own button runs, so its
// handlers meet the page in its usual state; the tutorial's callback comes last. With nothing
// lifted, it still clears the mask and runs the callback.
void TutorialUIController::OnClickFocusObject() {
  if (_dummyButtonClone) _dummyButtonClone->Destroy();
  _dummyButtonClone = nullptr;
  const Ref<Node> object = std::exchange(_focusTargetObject, nullptr);
  if (object) {
    LiftedNode::PutBack(*object);
    const Vec3 back = object->LocalPosition();
    object->SetLocalPosition({back.x, back.y, 0});
  }
  _blackMask->SetActive(false);
  _focusObj->SetActive(false);

  if (object) {
    const auto marker = object->GetComponent<TutorialFocusTarget>();
    const auto button = object->GetComponent<BaseButton>();
    if (marker && marker->IsOriginalEvent() && button) button->onClick.Emit();
  }
  if (const Callback taken = std::exchange(_callback, nullptr)) taken();
}

void TutorialUIController::DestroyController() {
  // Only this list knows which figures were put aside, so they must come back before the overlay
  // is destroyed.
  BringPageFiguresBack();
  GetNode().Destroy();
}

}  // namespace ostrel
