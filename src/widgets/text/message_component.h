// Types a message out at the speed that the player has chosen: <text with="MessageComponent"/>.
#pragma once

#include <functional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;

class MessageComponent : public Component {
  OSTREL_COMPONENT(MessageComponent, Component)

 public:
  // Fills in the player's names. `callback` runs once, when the whole message is shown.
  void Play(std::string_view message, std::function<void()> callback = {});
  void ShowImmediately();
  void OnMessagePlayEnd();
  bool IsPlayEnd() const { return _isPlayEnd; }
  // The whole message, as it reads once it is typed out.
  const std::string& Message() const { return _message; }

 private:
  BaseRichText& Label();
  void Tick();

  // Unless the template names one, the text on the same node.
  OptionalRef<BaseRichText> _textComponent;

  Subscription _ticks;
  std::string _message;
  // The bytes of `_message` that are shown.
  std::size_t _length = 0;
  std::function<void()> _callback;
  bool _isPlayEnd = false;
};

}  // namespace ostrel
