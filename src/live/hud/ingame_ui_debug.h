// A developer's view of a live: the song's time, the voltage and a log of the judgements.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "live/live_enums.h"

namespace ostrel {

class BaseRichText;
class ScrollRect;

// While it is hidden it only takes notes, so that it costs a live nothing.
class IngameUIDebug : public Component {
  OSTREL_COMPONENT(IngameUIDebug, Component)

 public:
  struct NotesData {
    int _notesId = 0;
    MusicGameUtil::NotesType _notesType{};
    int _score = 0;
    MusicGameUtil::JudgeType _judge{};
  };

  void SetVoltageText(int voltage, float percent);
  void SetNotesData(const NotesData& data);
  void SetTime(float time);
  void SetOnOff(bool isOn);
  // Room for the log of that many judgements, so that taking notes costs a live's frames nothing.
  void ReserveLog(int notesCount);

 private:
  void ShowVoltage();
  void ShowLog();

  Ref<BaseRichText> _voltage;
  Ref<BaseRichText> _notesData;
  Ref<ScrollRect> _scrollRect;
  Ref<Node> _parent;
  Ref<BaseRichText> _time;
  Ref<BaseRichText> _voltagePercent;

  std::string _notesDataTexts;
  int _lastChange = 0;
  float _lastPercent = 0;
};

}  // namespace ostrel
