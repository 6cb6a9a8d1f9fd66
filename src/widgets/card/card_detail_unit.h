// The panel that presents one card, owned or not: <card-detail-unit>.
#pragma once

#include <memory>
#include <vector>

#include "data/api/models/card_models.h"
#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class CommonGauge;
class Template;
struct DTOCard;

// Shows a card's level, status and skills in `panel`, which holds the card screens' template of
// them. The card screens define it.
void UpdateCardDetailBaseInfo(const Ref<Node>& panel, const DTOCard& card,
                              const UserCardModel& userCard);

class CardDetailUnit : public Component {
  OSTREL_COMPONENT(CardDetailUnit, Component)

 public:
  struct CardData {
    std::shared_ptr<const DTOCard> dtoCard;
    std::string seriesName;
    std::string charaName;
    // A copy, so that leafing through the pictures leaves the player's own choice alone.
    UserCardModel userCardModel;
    // The exceed steps that have a picture of their own.
    std::vector<int> displayExceeds;
    int maxFan = 0;
  };

  // The card at its maximum.
  void UpdateView(int cardId);
  void UpdateView(const UserCardModel& userCardModel);
  // Shows the next picture.
  void OnClickSwitchingButton();

 private:
  void SetData(const UserCardModel& model);
  void Redraw();
  void ShowCard();

  Ref<BaseRichText> _seriesNameText;
  Ref<BaseRichText> _charaNameText;
  // In the order of the attributes.
  std::vector<Ref<Node>> _attributeIcons;
  Ref<Node> _iconStory;
  Ref<Node> _iconVoice;
  Ref<Node> _iconMovie;
  Ref<CardUnit> _cardUnit;
  Ref<CommonGauge> _fanGauge;
  Ref<Node> _cardDetailBaseIndo;
  // What fills `_cardDetailBaseIndo`.
  AssetPtr<Template> _baseInfoPrefab;
  // Says that the figures are those of a fully grown card.
  Ref<Node> _cautionObj;

  CardData _cardData;
  int _currentDisplayIndex = 0;
};

}  // namespace ostrel
