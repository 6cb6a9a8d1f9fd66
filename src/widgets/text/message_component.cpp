#include "widgets/text/message_component.h"

#include "data/rules/story_text.h"
#include "data/saves/local_save_setting.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "engine/text/markup.h"
#include "engine/text/utf.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// One character on, or one whole tag, so that no half of a tag is ever shown.
std::size_t NextStop(std::string_view message, std::size_t length) {
  for (const std::string_view opener : {"<color=", "<size=", "</", "<b>"}) {
    if (!message.substr(length).starts_with(opener)) continue;
    if (const auto end = message.find('>', length); end != message.npos) return end + 1;
  }
  NextCodePoint(message, length);
  return length;
}

}  // namespace

OSTREL_REGISTER(MessageComponent, _textComponent);

BaseRichText& MessageComponent::Label() {
  if (!_textComponent) _textComponent = GetComponent<BaseRichText>();
  return *_textComponent;
}

void MessageComponent::Play(std::string_view message, std::function<void()> callback) {
  _callback = std::move(callback);
  _isPlayEnd = false;
  _message = StoryUtil::ReplaceBreak(StoryUtil::ReplaceUserName(message));
  _length = 0;
  // The whole message is laid out from the start, so that no word that is being typed at the end
  // of a line jumps to the next when the line is complete.
  Label().SetText(_message);
  Label().SetVisibleCharacters(0);

  const float interval = StoryUtil::GetMessageSpeed(LocalSaveSetting::Instance().messageSpeed);
  _ticks.Cancel();
  _ticks = Timer::Every(this, interval, [this] { Tick(); });
}

void MessageComponent::Tick() {
  if (_length >= _message.size()) {
    _ticks.Cancel();
    Label().SetVisibleCharacters(Text::kAllCharacters);
    return OnMessagePlayEnd();
  }
  _length = NextStop(_message, _length);
  const std::string_view shown = std::string_view(_message).substr(0, _length);
  Label().SetVisibleCharacters(static_cast<int>(ParseMarkup(shown, 1).characters.size()));
}

void MessageComponent::ShowImmediately() {
  _length = _message.size();
  Label().SetText(_message);
  Label().SetVisibleCharacters(Text::kAllCharacters);
  OnMessagePlayEnd();
}

void MessageComponent::OnMessagePlayEnd() {
  _isPlayEnd = true;
  if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace ostrel
