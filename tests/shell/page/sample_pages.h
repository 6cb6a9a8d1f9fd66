// A game on its title page, with the pages "a", "b" and "c" and the view "view" to go to.
#pragma once

#include <string>
#include <vector>

#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "tests/fixtures/launch_test.h"

namespace ostrel {

class SampleScheduler : public BaseChangeSceneTaskScheduler<> {
 public:
  explicit SampleScheduler(std::string name) : _name(std::move(name)) {}
  SceneSettingData GetSceneSettingData() const override { return {_name}; }

  // Whether its task asks for "user/info".
  bool postsRequest = false;
  // The work of the page's OnCreate.
  std::function<Task<>()> onCreate;

 private:
  void Init() override;

  std::string _name;
};

class SamplePagesTest : public LaunchTest {
 public:
  SamplePagesTest();

  static std::shared_ptr<SampleScheduler> Page(std::string name) {
    return std::make_shared<SampleScheduler>(std::move(name));
  }
  void Open(SchedulerPtr page, PageOpening opening = PageOpening::Replace);
  void GoBack();
  static AppliUiChangeSceneManager& Pages() { return *AppliUiChangeSceneManager::instance; }
  static AppliPrefabsSceneController& Host() { return *Pages().GetController(); }

  // What has happened since the last call: "task a" and "create a".
  static std::vector<std::string> TakeEvents();
};

}  // namespace ostrel
