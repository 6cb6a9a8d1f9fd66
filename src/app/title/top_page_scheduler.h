// Opens the title page.
#pragma once

#include "shell/page/scene_scheduler.h"
#include "shell/tutorial/tutorial_manager.h"

namespace ostrel {

// Names the title as the page to open and, when a tutorial manager exists, has it destroy its
// tutorial first.
class TopPageScheduler : public BaseChangeSceneTaskScheduler<> {
  SceneSettingData GetSceneSettingData() const override { return {PageName::kTitle}; }
  void Init() override {
    if (TutorialManager::exists()) TutorialManager::instance->DestroyTutorial();
  }
};

}  // namespace ostrel
