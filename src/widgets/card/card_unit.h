// One card, wherever it is shown: <card-unit> (S), <card-unit-m>, <card-unit-l>, <card-unit-ll>.
//
//   _card->SetData({.userCardModel = card, .onClick = Bind(this, &DeckPage::OnClickCard)});
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "data/common/appli_enum/cards.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AttributeUnit;
class BaseAsyncImage;
class BaseRichText;
class CommonGauge;
class ExceedLevelUnit;
class Image;
class ImageColorSetting;
class RarityUnit;
class StatusRankIcon;
struct DTOCard;
struct UserCardModel;

class CardUnit : public Component {
  OSTREL_COMPONENT(CardUnit, Component)

 public:
  struct Data {
    std::shared_ptr<const UserCardModel> userCardModel;
    AppliEnum::CardDisplayParamType displayParamType = AppliEnum::CardDisplayParamType::TYPE_1;
    std::function<void()> onClick;
    std::function<void()> onLongTap;
  };

  // Cancels the loads of the card before. A card that the tables lack leaves the unit as it is.
  Task<> SetData(Data data, CancellationToken ct = {});
  void ChangeDsiplayParam(AppliEnum::CardDisplayParamType type);
  void SetBlackMask(bool isActive);

  void OnClick();
  void OnLongTap();

 private:
  void Awake() override { UpdateTouches(); }
  void UpdateTouches();

  // In card_unit_overlays.cpp.
  void FillOverlay(AppliEnum::CardDisplayParamType type);
  void FillBaseMarks();
  void FillGrowth();
  void FillStatus();

  Task<> LoadSign(int sign, CancellationToken ct);
  void ClearEffects();
  Task<> LoadEffect(int layer, Ref<Node> holder, CancellationToken ct);
  void LoadPicture(const std::string& fileName, const CancellationToken& ct);
  Task<> LoadLayers(std::string fileName, CancellationToken ct);

  AppliEnum::CardSizeType _cardSizyType = AppliEnum::CardSizeType::S;
  OptionalRef<RarityUnit> _cardBase;
  OptionalRef<BaseAsyncImage> _cardImageBg;
  OptionalRef<BaseAsyncImage> _cardImage;
  // Background, member and effect.
  OptionalRef<Image> _cardImageLL_1;
  OptionalRef<Image> _cardImageLL_2;
  OptionalRef<Image> _cardImageLL_3;
  OptionalRef<Image> _signImage;
  OptionalRef<Node> _effect_1;
  OptionalRef<Node> _effect_2;
  OptionalRef<Node> _blackMask;

  // The marks below, which make way for an overlay.
  OptionalRef<Node> _displayType1;
  OptionalRef<RarityUnit> _rarityIcon;
  OptionalRef<RarityUnit> _rarityBand;
  OptionalRef<ImageColorSetting> _attributeColor;
  OptionalRef<AttributeUnit> _attributeIcon;
  OptionalRef<BaseRichText> _textLevel;

  OptionalRef<Node> _displayType2;
  OptionalRef<ExceedLevelUnit> _exceedLevelIamge;
  std::vector<Ref<Node>> _exceedIconList;
  OptionalRef<CommonGauge> _gaugeFan;

  OptionalRef<Node> _displayType3;
  // In the order of the attributes.
  std::vector<Ref<BaseRichText>> _textAttributes;
  std::vector<Ref<StatusRankIcon>> _statusRankIcons;

  OptionalRef<Node> _displayType4;
  OptionalRef<BaseRichText> _textCenterSkillDetail;

  OptionalRef<Node> _displayType5;
  OptionalRef<BaseRichText> _textLiveSkillLevel;
  OptionalRef<BaseRichText> _textLiveSkillDetail;

  Data _data;
  CancellationSource _cancellation;
  std::shared_ptr<const DTOCard> _dtoCard;
  // The overlays that have been filled for `_data`.
  std::set<AppliEnum::CardDisplayParamType> _setedParamTypeList;
};

}  // namespace ostrel
