// Opens and closes views:
//
//   co_await OpenView<PresentViewController>("common/prefabs/views/present_prefab", context);
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/api/models/reward_models.h"
#include "engine/core/completion_source.h"
#include "engine/scene/singleton_component.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AppliViewController;

class AppliUiViewManager : public SingletonComponent<AppliUiViewManager> {
  OSTREL_COMPONENT(AppliUiViewManager, Component)

 public:
  using ContextPtr = std::shared_ptr<BaseUIViewContext>;
  using CloseAction = BasePrefabViewController::CloseAction;

  // Ends when the view's creation has started. Empty when its controller is no T.
  template <class T = BasePrefabViewController>
  Task<Ref<T>> Open(std::string prefabPath, ContextPtr viewContext = {},
                    CloseAction callBackClose = {}) {
    const auto view =
        co_await OpenAny(std::move(prefabPath), std::move(viewContext), std::move(callBackClose));
    co_return view.template As<T>();
  }

  // Puts the view on the stack without creating it. Cancelled when the page changes meanwhile.
  Task<Ref<BasePrefabViewController>> InstantiateView(std::string assetBundleName);

  bool HasOpen() const;
  // Removes the view without its animation or its callback; see BasePrefabViewController::Close.
  void CloseView(const Ref<BasePrefabViewController>& targetView,
                 AppliEnum::ViewCallBackStatus status);
  void CloseAllView();
  void CloseTopView();

  // Each of these ends when the player has seen it all, the list of rewards included.
  static Task<> MemberRankUp();
  // Without `beforeRank` it starts from the rank before the last burst of answers.
  static Task<> ArtistRankUp(std::optional<int> beforeRank = {});
  // Only for the cards among the rewards.
  static Task<> ShowCardRewardAnimationView(Rows<RewardModel> rewards);

  Ref<AppliViewController> GetController() const { return _controller; }
  void SetController(Ref<AppliViewController> controller) { _controller = std::move(controller); }

 private:
  Task<Ref<BasePrefabViewController>> OpenAny(std::string prefabPath, ContextPtr viewContext,
                                              CloseAction callBackClose);

  Ref<AppliViewController> _controller;
};

// Short for AppliUiViewManager::Open.
template <class T = BasePrefabViewController>
Task<Ref<T>> OpenView(std::string prefabPath, AppliUiViewManager::ContextPtr viewContext = {},
                      AppliUiViewManager::CloseAction callBackClose = {}) {
  return AppliUiViewManager::instance->Open<T>(std::move(prefabPath), std::move(viewContext),
                                               std::move(callBackClose));
}

// Opens the view whose template is `T::kPrefab`, and ends when it calls its context's `onClose`.
template <class T>
Task<> RunView(std::shared_ptr<typename T::Context> context) {
  const CompletionSource<> closed;
  context->onClose = [closed] { closed.SetResult(); };
  co_await OpenView(T::kPrefab, std::move(context));
  co_await closed.GetTask();
}

}  // namespace ostrel
