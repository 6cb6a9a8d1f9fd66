// The overlay over the page while a tutorial runs: the navigator with her typed-out message, the
// dark mask, one object of the page lifted above it, and the mask that blocks the page while a step
// is being prepared.
#pragma once

#include <functional>

#include "data/master/system_tables.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shell/tutorial/tutorial_manager.h"

namespace ostrel {

class BaseRichText;
class Image;
class MemberUnit;
class MessageComponent;

// Marks an object of a page that a tutorial row may point at with its `actionValue`:
// with="TutorialFocusTarget" key="home_gacha". The object must be active when the row starts, be
// the only active one with its key, have a size of its own, and be no cell of a recycled list.
class TutorialFocusTarget : public Component {
  OSTREL_COMPONENT(TutorialFocusTarget, Component)

 public:
  const std::string& Key() const { return _key; }
  // A tap on the lifted object also runs the object's own button.
  bool IsOriginalEvent() const { return _isOriginalEvent; }
  // Whether the arrow that points at the object comes from its left rather than from above, for
  // an object that carries something on its top edge (arrowFrom="left").
  bool IsArrowFromLeft() const { return _arrowFrom == "left"; }
  // How far what rides on the object's top edge stands above it (riderHeight="24"): the ring
  // and its catcher take it in, rather than running across it.
  float RiderHeight() const { return _riderHeight; }

 private:
  std::string _key;
  bool _isOriginalEvent = true;
  std::string _arrowFrom = "above";
  float _riderHeight = 0;
};

class TutorialUIController : public Component {
  OSTREL_COMPONENT(TutorialUIController, Component)

 public:
  using Callback = std::function<void()>;
  using FocusType = TutorialDefine::FocusType;

  void Initialize();
  // Every row but a message takes the last message away.
  void OnPlayDataStart(const DTOTutorial& row);
  void SetMaskActive(bool isActive);
  bool IsMaskActive() const;

  Task<> PlayNaviMessage(DtoPtr<DTOTutorial> row, Callback callback);
  void OnClickNextMessageMask();
  Task<> OnClickVoice();

  // Lifts the object whose marker has the row's key above the dark mask.
  void Focus(const DTOTutorial& row, FocusType focusType, Callback callback);
  void OnClickFocusObject();

  void DestroyController();

  const Ref<Node>& FocusTargetObject() const { return _focusTargetObject; }
  const Ref<Node>& DummyButtonClone() const { return _dummyButtonClone; }
  bool HasPendingCallback() const { return static_cast<bool>(_callback); }
  int PreSmallTipsId() const { return _preSmallTipsId; }

 private:
  Ref<Node> _unitRoot;
  Ref<Node> _touchLimitMask;
  Ref<Node> _blackMask;
  Ref<Node> _memberObj;
  Ref<MemberUnit> _memberUnit;
  Ref<Node> _messageObj;
  Ref<BaseRichText> _textName;
  Ref<MessageComponent> _messageComponent;
  Ref<Node> _nextIcon;
  Ref<Node> _buttonVoice;
  Ref<Image> _smallTips;
  Ref<Node> _focusObj;
  Ref<Node> _focusParent;
  Ref<Node> _dummyButton;
  OptionalRef<Node> _tapBackEffect;
  Ref<Node> _dummyButtonFocusOnly;
  Ref<Node> _focusTargetOriginalParent;
  Ref<Node> _focusTargetObject;
  Ref<Node> _dummyButtonClone;
  DtoPtr<DTOTutorial> _master;
  Callback _callback;
  int _preSmallTipsId = 0;
  // The page's own figures, put aside while the navigator stands so that she is the only one.
  std::vector<Ref<Node>> _pageFigures;

  void PutPageFiguresAside();
  void BringPageFiguresBack();
};

}  // namespace ostrel
