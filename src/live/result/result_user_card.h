// One card of the deck on the result's card page, with its gauges of experience and of fans.
#pragma once

#include <memory>

#include "data/rules/card_util.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class CommonGauge;

class ResultUserCard : public Component {
  OSTREL_COMPONENT(ResultUserCard, Component)

 public:
  using Card = std::shared_ptr<const UserCardModel>;

  // The card after the live and before it. This comes first.
  void SetCard(Card userCardModel, const Card& prevCardData);
  ResultUserCard& SetFan(int fan, int addFun);
  ResultUserCard& SetLevel();
  ResultUserCard& SetNextExp(int addExp);
  void HideAddCounter();

  Task<> FanGaugeAnim(int fan);
  Task<> CardGaugeAnim(Card prevCardData);

 private:
  void ShowLevel(int level);

  Ref<BaseRichText> _level;
  Ref<BaseRichText> _addExp;
  Ref<BaseRichText> _addFun;
  Ref<CardUnit> _cardUnit;
  Ref<CommonGauge> _expGauge;
  Ref<CommonGauge> _funGauge;
  Ref<Node> _levelAnim;

  int _rarityIndex = 0;
  Card _userCard;
  CardUtil::ExpData _expData;
  int _maxFan = 0;
};

}  // namespace ostrel
