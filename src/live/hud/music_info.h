// The banner that announces the song before a live starts.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class CanvasGroup;
class Image;
class ImageColorSetting;
struct InGameParameters;

class MusicInfo : public Component {
  OSTREL_COMPONENT(MusicInfo, Component)

 public:
  // `endInfo` runs `delayTime` seconds after the banner has appeared, as it begins to fade.
  Task<> Initialize(std::shared_ptr<const InGameParameters> context, float delayTime,
                    std::function<void()> endInfo);
  // `action` runs when the banner appears, or at once if it is already there.
  void showCallBack(std::function<void()> action);
  void FadeInfo();
  bool IsShow() const { return _isShow; }

 private:
  void SetTexts(const InGameParameters& context);

  Ref<Image> _imageJacket;
  Ref<BaseRichText> _difficulty;
  Ref<BaseRichText> _subtitle;
  Ref<BaseRichText> _another;
  Ref<CanvasGroup> _parent;
  Ref<BaseRichText> _musicName;
  Ref<ImageColorSetting> _difficultImageColor;

  bool _isShow = false;
  std::function<void()> _action;
};

}  // namespace ostrel
