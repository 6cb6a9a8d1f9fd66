// The speaker and the message of a line: in the box, in its second style, or as a description of
// the scene without a box. The text is typed at the player's speed, and its end drives the player.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/rules/story_data.h"
#include "story/player/base_story_component.h"

namespace ostrel {

class Animator;
class BaseRichText;
class ImageColorSetting;
class MessageComponent;

class MessageBoxComponent : public BaseStoryComponent {
  OSTREL_COMPONENT(MessageBoxComponent, BaseStoryComponent)

 public:
  void Initialize(const StoryPlaySceneContext& context) override;
  void PlayStory(const StoryData& line) override;

  void SetMessageEndCallback(std::function<void()> callback) {
    _onEndMessage = std::move(callback);
  }
  void SetAutoModeView(bool isAutoMode);
  void PlayMessage(const Ref<MessageComponent>& messageComponent, const std::string& message);
  void ShowAllMessage();
  bool IsMessageComplete() const { return _isMessageComplete; }
  // Whether the line on stage shows the box or the description at all.
  bool HasText() const;

 private:
  Ref<Node> _boxWrapper;
  Ref<Node> _bgBoxType1;
  Ref<Node> _bgBoxType2;
  Ref<Animator> _boxAnimator;
  Ref<Node> _namePlate;
  Ref<BaseRichText> _textName;
  Ref<MessageComponent> _message;
  Ref<Node> _nextIcon;
  Ref<Node> _autoObj;
  Ref<ImageColorSetting> _autoImageColorSetting;
  Ref<Node> _situationDescription;
  Ref<MessageComponent> _messageSituationDescription;
  std::optional<StoryData> _currentData;
  bool _isMessageComplete = false;
  std::function<void()> _onEndMessage;
  bool _isMessageBox = true;
  bool _isAutoMode = false;
  // Counts the messages, so that only the latest reports its end.
  int _messageCount = 0;
};

}  // namespace ostrel
