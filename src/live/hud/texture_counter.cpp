/*
 * Shows a number by giving each decimal place a digit sprite, with a fading twin that gets the
 * same one. Initialize loads the ten sprites, and until then SetCount shows nothing.
 */
#include "live/hud/texture_counter.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "live/music_game_asset_loader.h"

namespace ostrel {
namespace {

constexpr int kBase = 10;

}  // namespace

OSTREL_REGISTER(TextCountNum, _textCountImage);

void TextCountNum::SetCount(AssetPtr<Sprite> sprite) {
  _textCountImage->SetSprite(std::move(sprite));
}

void TextCountNum::SetColor(Color color) {
  _textCountImage->SetColor(color);
}

OSTREL_REGISTER(TextureCounter, _textCountNums, _textCountFadeNums);

// 345 becomes 34 and then 3, which gives 3 digits; 0 counts as one digit.
int TextureCounter::Digit(int num) {
  return num < kBase ? 1 : 1 + Digit(num / kBase);
}

// For 345 and place 2, one division leaves 34, whose last digit is 4.
int TextureCounter::GetDigitNum(int num, int digit) {
  return digit > 1 ? GetDigitNum(num / kBase, digit - 1) : num % kBase;
}

Task<> TextureCounter::Initialize() {
  std::vector<AssetPtr<Sprite>> sprites;
  for (int digit = 0; digit < kBase; ++digit) {
    sprites.push_back(co_await MusicGameAssetLoader::LoadComboSprite(digit));
  }
  // The list is filled in one step after the last load, so SetCount cannot meet a partial set.
  _spriteList = std::move(sprites);
  ShowPlaces(0);
}

void TextureCounter::SetCount(int count) {
  const bool isShown = count > 0 && !_spriteList.empty();
  const int digits = isShown ? std::min<int>(Digit(count), _textCountNums.size()) : 0;
  // The sprites are set before a new place is shown, so it never appears with an old digit.
  SetTexture(digits, count);
  if (digits != _currentDigit) ShowPlaces(digits);
}

void TextureCounter::SetColor(Color color) {
  for (const auto& place : _textCountNums) place->SetColor(color);
  for (const auto& place : _textCountFadeNums) place->SetColor(color);
}

void TextureCounter::SetTexture(int digits, int count) {
  // With three places, 1234 has four digits and shows as 999.
  const bool overflows = Digit(count) > digits;
  for (int place = 0; place < digits; ++place) {
    const auto& sprite = _spriteList[overflows ? kBase - 1 : GetDigitNum(count, place + 1)];
    _textCountNums[place]->SetCount(sprite);
    _textCountFadeNums.at(place)->SetCount(sprite);
  }
}

void TextureCounter::ShowPlaces(int digits) {
  _currentDigit = digits;
  for (int place = 0; place < std::ssize(_textCountNums); ++place) {
    _textCountNums[place]->SetActive(place < digits);
    _textCountFadeNums.at(place)->SetActive(place < digits);
  }
}

}  // namespace ostrel
