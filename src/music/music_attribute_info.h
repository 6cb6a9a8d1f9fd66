// Sums up a song at one difficulty, with the attributes that a deck for it should have:
// <music-attribute-info>.
#pragma once

#include "data/master/music_tables.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AttributeMeter;
class AutoScrollText;
class BaseRichText;
class Image;
class ImageColorSetting;

class MusicAttributeInfo : public Component {
  OSTREL_COMPONENT(MusicAttributeInfo, Component)

 public:
  // Ends when the jacket has loaded.
  Task<> Initialize(DtoPtr<DTOMusic> dtoMusic, int difficult);

 private:
  void ShowDifficulty(int musicId, int difficult);

  Ref<Image> _jacket;
  Ref<ImageColorSetting> _difficultImageColor;
  Ref<BaseRichText> _textDifficult;
  Ref<BaseRichText> _textLevel;
  Ref<AutoScrollText> _textTitle;
  Ref<BaseRichText> _textRateAttribute1;
  Ref<BaseRichText> _textRateAttribute2;
  Ref<BaseRichText> _textRateAttribute3;
  Ref<BaseRichText> _textRateAttribute4;
  Ref<AttributeMeter> _attributeMeter;
  CancellationSource _jacketLoad;
};

}  // namespace ostrel
