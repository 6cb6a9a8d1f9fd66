// The combo's number, made of digit pictures so that counting shapes no text.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Sprite;

// One place of the number.
class TextCountNum : public Component {
  OSTREL_COMPONENT(TextCountNum, Component)

 public:
  void SetCount(AssetPtr<Sprite> sprite);
  void SetColor(Color color);

 private:
  Ref<Image> _textCountImage;
};

class TextureCounter : public Component {
  OSTREL_COMPONENT(TextureCounter, Component)

 public:
  static int Digit(int num);
  // `digit` is 1 for the ones.
  static int GetDigitNum(int num, int digit);

  Task<> Initialize();
  // 0 shows nothing, and a count with too many digits all nines.
  void SetCount(int count);
  void SetColor(Color color);

 private:
  void SetTexture(int digits, int count);
  void ShowPlaces(int digits);

  // The ones come first. The second number is the echo that swells and fades.
  std::vector<Ref<TextCountNum>> _textCountNums;
  std::vector<Ref<TextCountNum>> _textCountFadeNums;

  std::vector<AssetPtr<Sprite>> _spriteList;
  int _currentDigit = 0;
};

}  // namespace ostrel
