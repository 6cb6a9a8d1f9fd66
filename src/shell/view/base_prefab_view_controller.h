// The controller at the root of every view: a full-screen panel that opens over the page.
#pragma once

#include <functional>
#include <memory>

#include "data/common/appli_enum/pages.h"
#include "engine/core/reactive_value.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Panel;
class RootView;

struct BaseUIViewContext {
  virtual ~BaseUIViewContext() = default;
};

class BasePrefabViewController : public Component {
  OSTREL_COMPONENT(BasePrefabViewController, Component)

 public:
  static constexpr float OPEN_ANIMATION_DURATION = 0.2f;
  static constexpr float CLOSE_ANIMATION_DURATION = 0.2f;

  using Status = AppliEnum::ViewCallBackStatus;
  using CloseAction = std::function<void(Status)>;

  Task<> Create(std::shared_ptr<BaseUIViewContext> context);
  void Show();
  // Only the first call counts.
  void Close(Status status = Status::SUCCESS_CLOSE);
  void SetCloseAction(CloseAction callback) { _closeAction = std::move(callback); }
  // A tap outside the view's content.
  virtual void OnClickBlockLayer();

  // Null when the context is of another type.
  template <class T>
  std::shared_ptr<T> GetViewContext() const {
    return std::dynamic_pointer_cast<T>(viewContext);
  }

  AppliEnum::ImageFilterType GetBlurType() const { return _imageFilterType; }
  AppliEnum::ImageFilterColorType GetImageColorType() const { return _imageFilterColorType; }
  Color BackFadeColor() const { return _backFadeColor; }
  float BackFadeAlpha() const { return _backFadeAlpha; }
  bool EnableClickSpaceClose() const { return _enableClickSpaceClose; }
  bool IsCloseByEsc() const { return _isCloseByEsc; }
  void SetCloseByEsc(bool isCloseByEsc) { _isCloseByEsc = isCloseByEsc; }
  // From the end of the opening to the start of the closing.
  ReactiveValue<bool>& isOpened() { return _isOpened; }

  AppliEnum::SceneSafeAreaType safeAreaType = AppliEnum::SceneSafeAreaType::ALL_ZERO;
  std::shared_ptr<BaseUIViewContext> viewContext;
  Ref<RootView> rootView;

 protected:
  virtual Task<> OnCreate() { return {}; }
  virtual void DoFade(std::function<void()> finishCallback);
  void DoScale(bool open, std::function<void()> callback);

  AppliEnum::ViewOpenType _openType = AppliEnum::ViewOpenType::NONE;
  bool _enableClickSpaceClose = false;
  bool _isCloseByEsc = true;
  AppliEnum::ImageFilterType _imageFilterType = AppliEnum::ImageFilterType::BLUR;
  AppliEnum::ImageFilterColorType _imageFilterColorType = AppliEnum::ImageFilterColorType::WHITE;
  // The layer that dims the page.
  Color _backFadeColor{0, 0, 0, 1};
  float _backFadeAlpha = 0.4f;
  // The flash with which a FADE view opens.
  Color _fadeColor{1, 1, 1, 1};
  float _transitionTime = 0.5f;
  float _transitionInitAlpha = 0.8f;

 private:
  Ref<Panel> _transitionImage;
  CloseAction _closeAction;
  ReactiveValue<bool> _isOpened;
  bool _isClosing = false;
};

}  // namespace ostrel
