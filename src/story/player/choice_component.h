// The choices of a choice line, shown once its message has ended; each leads to the line its part
// of `gotoId` names.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/rules/story_data.h"
#include "story/player/base_story_component.h"

namespace ostrel {

class BaseRichTextButton;

class ChoiceComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(ChoiceComponent, BaseStoryComponent)

 public:
  void Initialize(const StoryPlaySceneContext& context) override;
  void PlayStory(const StoryData& line) override;
  void OnEndMessage() override;

  void SetChoiceStartCallback(std::function<void()> callback) {
    _onChoiceStartCallback = std::move(callback);
  }
  void SetChoicedCallback(std::function<void(int)> callback) {
    _onSelectedCallback = std::move(callback);
  }
  void OnClickChoice(int index);

 private:
  std::vector<Ref<BaseRichTextButton>> _choiceButtonList;
  std::optional<StoryData> _currentData;
  std::function<void()> _onChoiceStartCallback;
  std::function<void(int)> _onSelectedCallback;
};

// Shows the back button once a message has ended, from the second message of the script on.
class BackButtonComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(BackButtonComponent, BaseStoryComponent)

 public:
  void Initialize(const StoryPlaySceneContext& context) override;
  void AddLoadResource(const StoryData& line) override;
  void PlayStory(const StoryData& line) override;
  void OnEndMessage() override;
  // While the interface is hidden the button stays away.
  void SetShown(bool isShown);
  bool IsButtonShown() const { return _isOffered && _isShown; }

 private:
  Ref<Node> _button;
  std::optional<StoryData> _currentData;
  int _firstMessageId = 0;
  bool _isOffered = false;
  bool _isShown = true;
};

}  // namespace ostrel
