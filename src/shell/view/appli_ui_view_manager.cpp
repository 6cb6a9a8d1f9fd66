/*
 * Builds a view in two steps, first a root under the controller's node and then the view's own
 * template inside it, and hands the result to the controller's stack. The calls that close views
 * or ask about them go straight to the controller, and do nothing, or answer no, while none is
 * set.
 */
#include "shell/view/appli_ui_view_manager.h"

#include "engine/scene/register.h"
#include "shell/page/load_template.h"
#include "shell/view/appli_view_controller.h"
#include "shell/view/root_view.h"

namespace ostrel {
namespace {

constexpr char kRootView[] = "common/prefabs/views/rootview_prefab";

}  // namespace

OSTREL_REGISTER(AppliUiViewManager);

Task<Ref<BasePrefabViewController>> AppliUiViewManager::OpenAny(std::string prefabPath,
                                                                ContextPtr viewContext,
                                                                CloseAction callBackClose) {
  const auto view = co_await InstantiateView(std::move(prefabPath));
  view->SetCloseAction(std::move(callBackClose));
  // Create isn't awaited; the close action is set first, since the view may close itself while it
  // is being created.
  view->Create(std::move(viewContext));
  co_return view;
}

Task<Ref<BasePrefabViewController>> AppliUiViewManager::InstantiateView(
    std::string assetBundleName) {
  const auto root =
      (co_await LoadTemplate(kRootView))->Instantiate<RootView>(_controller->GetRoot());
  try {
    const auto source = co_await LoadTemplate(std::move(assetBundleName));
    // The root can be destroyed while the template loads.
    if (!root) throw Cancelled("the views were closed");

    const auto view = source->Instantiate<BasePrefabViewController>(root->contentParent());
    // SetCurrentView reads `rootView`, so it must be set before that call.
    view->rootView = root;
    root->SetContent(view);
    _controller->SetCurrentView(view);
    co_return view;
  } catch (...) {
    // An empty root would swallow every tap.
    if (root) root->GetNode().Destroy();
    throw;
  }
}

bool AppliUiViewManager::HasOpen() const {
  return _controller && _controller->HasOpen();
}

void AppliUiViewManager::CloseView(const Ref<BasePrefabViewController>& targetView,
                                   AppliEnum::ViewCallBackStatus) {
  if (_controller) _controller->CloseTargetView(targetView);
}

void AppliUiViewManager::CloseAllView() {
  if (_controller) _controller->CloseAllView();
}

void AppliUiViewManager::CloseTopView() {
  if (_controller) _controller->CloseTopView();
}

}  // namespace ostrel
