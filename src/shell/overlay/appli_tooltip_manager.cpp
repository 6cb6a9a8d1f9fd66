/*
 * Creates toasts and tooltips from prefabs under one root, hosts views that callers bring along,
 * and places a tooltip beside its icon. Info tooltips and custom views announce the blur when they
 * open, and DoCanvasFadeOut announces its end. Both fades work on the same canvas group and leave
 * it opaque.
 */
#include "shell/overlay/appli_tooltip_manager.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "shell/page/load_template.h"
#include "widgets/button/base_button.h"
#include "widgets/tooltip/info_tooltip.h"
#include "widgets/tooltip/pop_tooltip.h"

namespace ostrel {
namespace {

constexpr float kFadeSeconds = 0.2f;

// On one axis. A box that is pushed back from an edge keeps half its length as a margin.
float CentreBeside(float icon, float iconLength, float length, float screen, float separate) {
  const float distance = length / 2 + iconLength / 2;
  // At this distance the two edges just touch. On a screen of 1000 with a share of 0.5, an icon of
  // 100 at 300 and a box of 200 give a distance of 150 and a centre of 450: the box starts at 350,
  // where the icon ends.
  float centre = icon < separate * screen ? icon + distance : icon - distance;
  // On the same screen, an icon of 100 at 450 and a box of 600 give a centre of 800 and an end at
  // 1100. The centre moves to 400, so the box ends at 700 and leaves 300 free.
  if (centre + length / 2 >= screen) centre = screen - length;
  if (centre - length / 2 <= 0) centre = length;
  return centre;
}

template <class T>
Task<Ref<T>> Make(Ref<Node> parent) {
  const auto prefab = co_await LoadTemplate(T::kPrefab);
  co_return prefab->template Instantiate<T>(parent);
}

}  // namespace

OSTREL_REGISTER(AppliTooltipManager, _root, _canvasGroup, _iconRoot, imageFilter, button,
                verticalBottomSeparate, horizontalLeftSeparate);

Task<Ref<InfoTooltip>> AppliTooltipManager::ShowInfoTooltip(std::string title, std::string desc) {
  const auto tooltip = co_await Make<InfoTooltip>(_root);
  tooltip->SetData(std::move(title), std::move(desc));
  blurNotifierObservable.Emit(true);
  co_return tooltip;
}

Task<Ref<PopTooltip>> AppliTooltipManager::ShowPopTooltip(std::string desc, bool autoClose,
                                                          AppliEnum::FontColorType fontColorType,
                                                          std::function<void()> onCloseCallback) {
  const auto toast = co_await Make<PopTooltip>(_root);
  toast->SetData(std::move(desc), autoClose, fontColorType, std::move(onCloseCallback));
  co_return toast;
}

void AppliTooltipManager::DismissPopTooltips() {
  for (const Ref<Node>& child : _root->Children()) {
    // The root holds other overlays and its own default children too, so those without a
    // PopTooltip are passed over.
    if (const auto toast = child->GetComponent<PopTooltip>()) toast->Dismiss();
  }
}

Task<> AppliTooltipManager::ShowCustomView(Ref<Node> customGo,
                                           std::function<Task<>()> initCallback) {
  customGo->SetParent(_root, true);
  // Awaited first, so that the filter, the blur and the fade start only when the view is set up.
  if (initCallback) co_await initCallback();
  imageFilter->SetActive(true);
  blurNotifierObservable.Emit(true);
  co_await DoCanvasFadeIn();
}

Task<> AppliTooltipManager::DoCanvasFadeIn() {
  _canvasGroup->SetAlpha(0);
  co_await TweenAlpha(_canvasGroup, 1, kFadeSeconds).Unscaled();
}

Task<> AppliTooltipManager::DoCanvasFadeOut(std::function<void()> callback) {
  co_await TweenAlpha(_canvasGroup, 0, kFadeSeconds).Unscaled();
  // Runs while the group is fully transparent, so the caller can remove its view unseen. After the
  // alpha is back at 1 the view would flash up again.
  if (callback) RunGuarded(callback);
  blurNotifierObservable.Emit(false);
  imageFilter->SetActive(false);
  _canvasGroup->SetAlpha(1);
  _iconRoot->DestroyChildren();
}

void AppliTooltipManager::SetPosition(Node& obj, Vec2 pos, Vec2 iconSize) const {
  const auto canvas = GetComponent<Canvas>();
  const Vec2 screen = Screen::Size();
  // The icon's position and the screen size are in screen units, so both sizes are scaled to match
  // before the places are compared.
  const Vec2 size = obj.Size() * canvas->ScaleFactor();
  const Vec2 icon = iconSize * canvas->ScaleFactor();
  const Vec2 world = canvas->ScreenToWorld(
      {CentreBeside(pos.x, icon.x, size.x, screen.x, horizontalLeftSeparate),
       CentreBeside(pos.y, icon.y, size.y, screen.y, verticalBottomSeparate)});
  obj.SetWorldPosition({world.x, world.y, 0});
}

void ShowToast(std::string text) {
  // The layer must exist by now. The task is not awaited, so the caller goes on without waiting
  // for the toast.
  AppliTooltipManager::instance->ShowPopTooltip(std::move(text));
}

}  // namespace ostrel
