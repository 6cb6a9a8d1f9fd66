#include "widgets/icon/count_units.h"

#include "data/common/appli_enum/controls.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "service/core/string_util.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

using AppliEnum::FontColorType;

OSTREL_REGISTER(ItemCountUnit, _icon, _textCount);
OSTREL_REGISTER(IconBeforeAfterUnit, _iconImage, _beforeText, _afterText);
OSTREL_REGISTER(PossessionInfoUnit, _icon, _textCurrentValue, _typeConsum, _textConsum, _typeUp,
                _textAfterValueUp, _typeDown, _textAfterValueDown);

Task<> ItemCountUnit::UpdateView(Data data) {
  _textCount->SetText(Vyn::StringUtil::IntToAmountString(data.count));
  co_await LoaderReward::LoadIconUnitImage(data.rewardData, _icon);
}

Task<> IconBeforeAfterUnit::SetData(std::string assetPath, int beforeCount, int afterCount) {
  SetBeforeCount(beforeCount);
  SetAfterCount(afterCount);
  return SetIconImage(std::move(assetPath));
}

Task<> IconBeforeAfterUnit::SetIconImage(std::string assetPath) {
  if (assetPath.empty()) co_return;
  _iconImage->SetActive(false);
  co_await SpriteLoader::LoadImageFromAssetBundlePath(assetPath, _iconImage);
  _iconImage->SetActive(true);
}

void IconBeforeAfterUnit::SetBeforeCount(int count) {
  _beforeCount = count;
  _beforeText->SetText(Vyn::StringUtil::IntToAmountString(count));
}

void IconBeforeAfterUnit::SetAfterCount(int count) {
  _afterCount = count;
  _afterText->SetText(Vyn::StringUtil::IntToAmountString(count));
}

void IconBeforeAfterUnit::SetBeforeTextColor(FontColorType type) {
  _beforeText->SetFontColor(type);
}

void IconBeforeAfterUnit::SetAfterTextColor(FontColorType type) {
  _afterText->SetFontColor(type);
}

void PossessionInfoUnit::SetView(Data data) {
  _data = std::move(data);
  _icon->SetData(_data.iconUnitData);
  _textCurrentValue->SetText(Vyn::StringUtil::IntToAmountString(_data.possessionValue));
  _textCurrentValue->SetFontColor(FontColorType::black);
  for (const Ref<Node>& kind : {_typeConsum, _typeUp, _typeDown}) kind->SetActive(false);
  _data.consumValue >= 0 ? SetViewConsum(_data.consumValue) : SetViewAfter(_data.afterValue);
}

void PossessionInfoUnit::SetViewConsum(int consumValue) {
  _typeConsum->SetActive(true);
  _textConsum->SetText(Vyn::StringUtil::IntToAmountString(consumValue));
  const bool isShort = _data.possessionValue < consumValue;
  _textCurrentValue->SetFontColor(isShort ? FontColorType::pink : FontColorType::black);
}

void PossessionInfoUnit::SetViewAfter(int afterValue) {
  const bool isDown = afterValue < _data.possessionValue;
  _typeDown->SetActive(isDown);
  _typeUp->SetActive(!isDown);
  (isDown ? _textAfterValueDown : _textAfterValueUp)
      ->SetText(Vyn::StringUtil::IntToAmountString(afterValue));
}

}  // namespace ostrel
