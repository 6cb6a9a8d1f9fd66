// Asks before a draw: what it takes, what is left afterwards, and what comes with it. A player who
// is short is offered the currency shop in its place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;

class GachaDrawConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GachaDrawConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/gacha/top/popup/gachadrawconfirmpopup_prefab";

  struct Data {
    std::string gachaName;
    int times = 0;
    int consumeTicketId = 0;
    int consumeTicketCount = 0;
    int consumeCurrencyCount = 0;
    bool isPaid = false;
    int gachaCoinMasterId = 0;
    int gachaCoinCount = 0;
    std::string rewards;
    std::function<void()> drawCallback;
    std::function<void()> shopCallback;
  };

  void SetData(Data data);
  void OnClickLow();
  bool IsConsumeItemEnough() const;

 private:
  Task<> OnClickPositive() override;
  int CurrencyHeld() const;

  Ref<BaseRichText> _messageText;
  Ref<BaseRichText> _gachaNameText;
  Ref<Node> _ticketRoot;
  Ref<IconUnitComponent> _ticketIcon;
  Ref<BaseRichText> _ticketBeforeText;
  Ref<BaseRichText> _ticketAfterText;
  Ref<Node> _ticketDownGameObj;
  Ref<Node> _currencyRoot;
  Ref<IconUnitComponent> _currencyIcon;
  Ref<Node> _currencyIsPaidObj;
  Ref<BaseRichText> _currencyBeforeText;
  Ref<BaseRichText> _currencyAfterText;
  Ref<Node> _currencyDownObj;
  // What the draw costs, said also when the player is short of it.
  Ref<Node> _costRoot;
  Ref<BaseRichText> _costText;
  Ref<BaseRichText> _cautionText;
  std::vector<Ref<IconUnitComponent>> _rewardIcons;
  Ref<Node> _noRewardObj;

  Data _data;
};

}  // namespace ostrel
