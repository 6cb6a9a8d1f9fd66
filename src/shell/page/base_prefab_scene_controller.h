// The controller at the root of every page. Its template says what the page wants of the header.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shell/page/scene_context.h"

namespace ostrel {

class BasePrefabSceneController : public Component {
  OSTREL_COMPONENT(BasePrefabSceneController, Component)

 public:
  // Runs behind the curtain: the header, the music, `OnCreate`, `OnCreateComplete`.
  Task<> Create(std::shared_ptr<BaseUISceneContext> context, SceneSettingData settingData);
  // At once, and not at the end of the frame. Its memory is freed in the frame after `made` ends.
  Task<> Destroy(Task<> made = {});

  virtual Task<> OnClickHelp();
  // The header's back button and the back key.
  virtual Task<> OnClickBack();
  // The page that was stacked over this one has been removed.
  virtual void FromBackScenePopup();

  void SetHeader();
  void SetHeader(bool isShow);
  void SetMenuButton(bool isShow);
  void SetPadding();
  void SetNotification(bool isShow) { _showNotification = isShow; }
  // Calls back when the tips have been closed, or at once when there are none to show.
  Task<> ShowFirstTransitionTips(std::function<void()> onCloseCallback = {});

  bool IsShowBackButton() const { return _showBack; }
  AppliEnum::SceneSafeAreaType SafeAreaType() const { return _safeAreaType; }
  bool showNotification() const { return _showNotification; }

  // Null when the context is of another type.
  template <class T>
  std::shared_ptr<T> GetSceneContext() const {
    return std::dynamic_pointer_cast<T>(_sceneContext);
  }

 protected:
  // The page builds itself from its context.
  virtual Task<> OnCreate() = 0;
  virtual Task<> OnCreateComplete() { return ShowFirstTransitionTips(); }
  virtual Task<> PlayBgm();

  // Makes a node at the scene's root, outside the page, part of it, as a room is with its camera:
  // it shows only while the page does, so not under a page stacked over this one, and goes with
  // the page.
  void KeepWithPage(Node& node);
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  AppliEnum::HeaderType _headerType = AppliEnum::HeaderType::NONE;
  bool _showBack = true;
  // 0 for none, as is the category of the help. The help button needs both.
  int _pageTitleImageId = 0;
  int _tipsCategoryId = 0;
  bool _isShowFirstTransitionTips = false;
  bool _showMenuButton = true;
  bool _showNotification = true;
  // Blank for the common page music.
  std::string _bgmName;
  AppliEnum::SceneSafeAreaType _safeAreaType = AppliEnum::SceneSafeAreaType::LEFT_RIGHT_BOTTOM;

  std::shared_ptr<BaseUISceneContext> _sceneContext;
  SceneSettingData _sceneSettingData;

 private:
  void ShowKeptNodes(bool isShown);

  std::vector<Ref<Node>> _keptNodes;
};

}  // namespace ostrel
