// Presents the members one at a time, each with her voice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class BaseRichText;

class MemberIntroductionUnit : public Component {
  OSTREL_COMPONENT(MemberIntroductionUnit, Component)

 public:
  // Both call back at the end of their animation.
  void Show(std::function<void()> callback);
  void Hide(std::function<void()> callback);
  void OnClickVoice();
  // Her next line, in turn.
  void PlayVoice();

  int memberId = 0;

 private:
  void Awake() override;

  Ref<BaseRichText> _name;
  Ref<BaseRichText> _reading;
  Ref<BaseRichText> _catchphrase;
  Ref<AnimationController> _animCtrl;
  std::vector<std::string> _voiceList;
  std::size_t _voiceIndex = 0;
};

class MemberIntroduction : public Component {
  OSTREL_COMPONENT(MemberIntroduction, Component)

 public:
  // Ends when every voice is loaded.
  Task<> Initialize();
  void StartAnimation();

  void OnClickNext() { Step(1); }
  void OnClickPrev() { Step(-1); }
  void OnFlickLeft() { OnClickNext(); }
  void OnFlickRight() { OnClickPrev(); }

 private:
  void Update() override;
  void Step(int direction);
  void ChangeMember(int nextIndex);
  void ShowUnit(int index);

  Ref<Node> _memberListParent;
  // The seconds after which the next member comes by herself.
  float _autoScrollTime = 0;

  std::vector<Ref<MemberIntroductionUnit>> _unitList;
  int _currentIndex = 0;
  float _timer = 0;
  bool _isInitialized = false;
  bool _isAnimating = false;
};

}  // namespace ostrel
