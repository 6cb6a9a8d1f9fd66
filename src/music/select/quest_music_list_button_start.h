// The start button, which first offers to download a song that is not on the device.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ostrel {

class BaseButton;

class QuestMusicListButtonStart : public Component {
  OSTREL_COMPONENT(QuestMusicListButtonStart, Component)

 public:
  void SetOnClickCallback(std::function<void()> callback) { _callback = std::move(callback); }
  void SetView(bool isDownloadMode);
  void SetEnable(bool isEnable);
  void OnClick();

 private:
  Ref<BaseButton> _button;
  Ref<Node> _startObj;
  Ref<Node> _downloadObj;
  std::function<void()> _callback;
};

}  // namespace ostrel
