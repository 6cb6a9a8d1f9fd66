// The tab of the rotation, the notifications and the story's speeds, which a sample message shows.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "mypage/settings/setting_base.h"

namespace ostrel {

class BaseRichText;
class MessageComponent;
class SoundValueSetting;

class SettingSystem : public SettingBase {
  OSTREL_COMPONENT(SettingSystem, SettingTab)

 public:
  void Initialize() override;
  // Types the sample from its start, and again after each page's pause.
  void PlayMessage();

 private:
  void EditSpeed(SoundValueSetting& row, int& field, float sampleInterval);
  Task<> TurnPage(CancellationToken token);

  Ref<OnOffButton> _displayRotation;
  Ref<OnOffButton> _stamina;
  Ref<OnOffButton> _talk;
  Ref<OnOffButton> _midnight;
  Ref<SoundValueSetting> _messageSpeed;
  Ref<SoundValueSetting> _paginationSpeed;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textSerif;
  Ref<MessageComponent> _messageComponent;
  Ref<Node> _nextIcon;

  std::string _sampleMessage;
  CancellationSource _cancellation;
};

}  // namespace ostrel
