// One way of drawing the focused gacha: how many cards, what it costs, what is left of it.
#pragma once

#include "data/master/gacha_tables.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;

class GachaDrawButton : public Component {
  OSTREL_COMPONENT(GachaDrawButton, Component)

 public:
  static constexpr char COUNT_TEXT_FORMAT[] = "<size=36>{0}</size>回引く";

  struct Data {
    DtoPtr<DTOGacha> dtoGacha;
    DtoPtr<BaseDtoGachaDetail> dtoGachaDetail;
  };

  // Ignored without an option.
  void SetData(Data data);
  void OnClickButton();

  bool IsDisabled() const { return _isDisable; }

 private:
  void UpdateButton();
  void UpdateBalloon();
  void UpdateDisableAndBadge();
  int DrawCount() const;
  int FreeDrawCount() const;

  Ref<Node> _button;
  Ref<BaseRichText> _drawCountText;
  Ref<Node> _currencyIconObj;
  Ref<Node> _currencyPaidIconObj;
  Ref<IconUnitComponent> _ticketIcon;
  Ref<BaseRichText> _priceText;
  // The tickets of a draw that also spends currency, shown before its price.
  Ref<BaseRichText> _ticketCountText;
  Ref<Node> _priceFreeTextObj;
  Ref<Node> _balloonObj;
  Ref<BaseRichText> _balloonText;
  Ref<Node> _disableObj;
  Ref<BaseRichText> _disableText;
  Ref<Node> _badgeObj;
  Ref<Node> _normalButtonSprite;
  Ref<Node> _paidButtonSprite;

  Data _data;
  bool _isDisable = false;
  int _consumeCurrencyCount = 0;
  int _consumeTicketCount = 0;
};

}  // namespace ostrel
