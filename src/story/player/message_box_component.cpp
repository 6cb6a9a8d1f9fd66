/*
 * Shows a line's speaker and text and reports when the text has been typed out. PlayStory chooses
 * between box and description and hands the text to PlayMessage, whose end callback marks the
 * message complete and calls the listener. A line with neither name nor message hides the
 * component and counts as complete at once, without a call to the listener.
 */
#include "story/player/message_box_component.h"

#include <fmt/format.h>

#include "data/rules/story_script.h"
#include "data/rules/story_text.h"
#include "engine/anim/animator.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "widgets/card/card_marks.h"
#include "widgets/text/base_rich_text.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

constexpr int kSituation = 2;
constexpr int kSecondStyle = 3;
// Equal to kSecondStyle by value only: this one is compared with messageAction, the other two with
// messageType.
constexpr int kShake = 3;

}  // namespace

OSTREL_REGISTER(MessageBoxComponent, _boxWrapper, _bgBoxType1, _bgBoxType2, _boxAnimator,
                _namePlate, _textName, _message, _nextIcon, _autoObj, _autoImageColorSetting,
                _situationDescription, _messageSituationDescription);

void MessageBoxComponent::Initialize(const StoryPlaySceneContext& /*context*/) {
  Hide();
  _isMessageComplete = false;
}

void MessageBoxComponent::SetAutoModeView(bool isAutoMode) {
  _isAutoMode = isAutoMode;
  _autoObj->SetActive(isAutoMode);
  _autoImageColorSetting->SetColor(isAutoMode ? AppliEnum::ColorType::blue
                                              : AppliEnum::ColorType::gray);
}

bool MessageBoxComponent::HasText() const {
  return _currentData && !(_currentData->name.empty() && _currentData->message.empty());
}

void MessageBoxComponent::PlayStory(const StoryData& line) {
  _currentData = line;
  // Counted before the check for text, so that a line without text also outdates the message still
  // being typed.
  ++_messageCount;
  if (!HasText()) {
    Hide();
    _isMessageComplete = true;
    return;
  }
  Show();
  _isMessageComplete = false;
  // In auto mode the icon is there from the start; otherwise it appears when the message ends.
  _nextIcon->SetActive(_isAutoMode);
  _isMessageBox = line.messageType != kSituation;
  _boxWrapper->SetActive(_isMessageBox);
  _situationDescription->SetActive(!_isMessageBox);
  _bgBoxType1->SetActive(line.messageType != kSecondStyle);
  _bgBoxType2->SetActive(line.messageType == kSecondStyle);

  const std::string message = StoryScript::SizedMessage(line);
  if (!_isMessageBox) return PlayMessage(_messageSituationDescription, message);

  _namePlate->SetActive(!line.name.empty());
  _textName->SetText(StoryUtil::ReplaceUserName(line.name));
  PlayMessage(_message, message);
  if (line.messageAction == kShake) _boxAnimator->SetTrigger("vibe");
}

void MessageBoxComponent::PlayMessage(const Ref<MessageComponent>& messageComponent,
                                      const std::string& message) {
  // The colours come first, as a name's brackets would be taken for theirs; the typewriter fills
  // in the names.
  const auto ground = _isMessageBox ? StoryUtil::TextGround::LIGHT : StoryUtil::TextGround::DARK;
  const std::string text =
      StoryUtil::ReplaceImportantKeyCode(StoryUtil::ReplaceNewWordKeyCode(message, ground), ground);
  // The callback keeps the number of its own message. If message 5 reports its end after 6 has
  // begun, 5 no longer equals _messageCount and the report is dropped.
  const int count = _messageCount;
  messageComponent->Play(text, Bind(this, [this, count] {
                           if (count != _messageCount || _isMessageComplete) return;
                           _nextIcon->SetActive(true);
                           // Set before the listener is called, because the listener may start the
                           // next line, and setting it afterwards would mark that new message
                           // complete.
                           _isMessageComplete = true;
                           if (const auto callback = _onEndMessage) callback();
                         }));
}

void MessageBoxComponent::ShowAllMessage() {
  (_isMessageBox ? _message : _messageSituationDescription)->ShowImmediately();
}

}  // namespace ostrel
