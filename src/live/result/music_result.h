// The first result page: the song, the score, the judgements and the ranks that were reached.
#pragma once

#include <vector>

#include "live/result/result_base.h"

namespace ostrel {

class BaseRichText;
class Image;
class ImageColorSetting;

class MusicResult : public ResultBase {
  OSTREL_COMPONENT(MusicResult, ResultBase)

 public:
  Task<> Initialize(ContextPtr context, int musicId, bool isEvent) override;

 private:
  void ShowSong(int musicId, int difficulty);
  void ShowFigures(const IngameResultSceneContext& result);
  void ShowBadge(const IngameResultSceneContext& result);

  Ref<BaseRichText> _musicLevel;
  Ref<BaseRichText> _musicTitle;
  Ref<BaseRichText> _musicDifficult;
  Ref<BaseRichText> _musicHighScore;
  Ref<BaseRichText> _musicScore;
  Ref<BaseRichText> _musicCombo;
  Ref<BaseRichText> _perfect;
  Ref<BaseRichText> _great;
  Ref<BaseRichText> _good;
  Ref<BaseRichText> _bad;
  Ref<BaseRichText> _miss;
  // The marks for C to SS and for no rank, and the areas that hold all but the last.
  std::vector<Ref<Node>> _scoreRanks;
  std::vector<Ref<Node>> _comboRanks;
  Ref<Node> _parentScore;
  Ref<Node> _scoreCelebration;
  Ref<Node> _parentCombo;
  Ref<Node> _comboAnimation;
  Ref<Node> _fullComboImage;
  Ref<Node> _perfectFullCombo;
  Ref<Node> _newRecord;
  Ref<Node> _notKept;
  Ref<ImageColorSetting> _difficultImageColor;
  Ref<Image> _jacket;
};

}  // namespace ostrel
