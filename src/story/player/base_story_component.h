// The base of the scenario player's stage components. The player calls each of them in play order:
// once with every line before play to gather what they load, then with each line put on stage.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

struct StoryData;
struct StoryPlaySceneContext;

class BaseStoryComponent : public Component {
  OSTREL_COMPONENT(BaseStoryComponent, Component)

 public:
  virtual void Initialize(const StoryPlaySceneContext& /*context*/) {}
  // Called for every line of the script, before play.
  virtual void AddLoadResource(const StoryData& /*line*/) {}
  virtual Task<> LoadResources() { co_return; }
  // What was to be loaded and could not be found.
  virtual std::vector<std::string> MissingResources() const { return {}; }
  // Builds the stage from what was loaded.
  virtual void ReadyStory() {}
  virtual void PlayStory(const StoryData& /*line*/) {}
  // The line's message has been shown whole.
  virtual void OnEndMessage() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
  virtual void SetAutoPlayStatus(bool isAutoPlay) { _isAuto = isAutoPlay; }

 protected:
  bool _isAuto = false;
};

}  // namespace ostrel
