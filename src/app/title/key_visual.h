// The title's picture, and what every such picture shares: the tap target, the id and the versions.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;

class KeyVisualCommon : public Component {
  OSTREL_COMPONENT(KeyVisualCommon, Component)

 public:
  void SetTouchmask(bool isActive) { _touchMask->SetActive(isActive); }
  void SetCallback(std::function<void()> callback) { _onClickCallback = std::move(callback); }
  void OnClickTouchMask();

  void SetPlayerId();
  void SetAppVer();
  void SetResourceVer(const std::string& version);
  void SetMasterVer(const std::string& version);

 private:
  // Registering, transferring and deleting all change the id while the title shows.
  void Update() override { SetPlayerId(); }

  Ref<Node> _touchMask;
  Ref<BaseRichText> _textPlayerId;
  Ref<BaseRichText> _textAppVer;
  Ref<BaseRichText> _textResourceVer;
  Ref<BaseRichText> _textMasterVer;
  std::function<void()> _onClickCallback;
};

class KeyVisual : public Component {
  OSTREL_COMPONENT(KeyVisual, Component)

 public:
  KeyVisualCommon& Common() const { return *_keyvisualCommon; }
  void SetTouchMaskActive(bool isActive) { Common().SetTouchmask(isActive); }
  void ShowAnimationStart();
  bool IsAnimationStarted() const { return _isAnimationStarted; }

 private:
  Ref<KeyVisualCommon> _keyvisualCommon;
  bool _isAnimationStarted = false;
};

}  // namespace ostrel
