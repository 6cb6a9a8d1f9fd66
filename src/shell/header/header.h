// One variant of the header: those of the player's values that its template binds.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "widgets/icon/count_units.h"

namespace ostrel {

class BaseRichText;
class CommonGauge;
class Image;

// Holds no subscription: whoever owns the variant has to call the updates again when a store
// changes.
class Header : public Component {
  OSTREL_COMPONENT(Header, Component)

 public:
  void UpdateUserInfo();
  void UpdateStamina();
  void UpdateCurrency();
  void UpdateCoin();

  void SetGachaTicketActive(bool isActive);
  void SetGachaTicketValue(int value);
  void SetGachaPtActive(bool isActive);
  void SetGachaPtValue(int value);
  // Items beyond the variant's units are not shown.
  void SetItemCount(const std::vector<ItemCountUnit::Data>& list);

 private:
  // Needs _imageArtistRank to be bound, which UpdateUserInfo tests before the call.
  Task<> ShowArtistRank(int rank);
  void OnClickCurrency();
  void OnClickStaminaBuy();
  void OnClickGradeIcon();

  // An empty reference means that the variant does not show the value, so test it before use.
  OptionalRef<Image> _imageArtistRank;
  OptionalRef<BaseRichText> _textUserLevel;
  OptionalRef<BaseRichText> _textUserExp;
  // Filled only when _textUserExp is bound, and then without a test of its own, so bind the two
  // together.
  OptionalRef<CommonGauge> _gaugeUserExp;
  OptionalRef<BaseRichText> _textCurrencyTotal;
  OptionalRef<BaseRichText> _textCurrencyPaid;
  OptionalRef<BaseRichText> _textCurrencyFree;
  OptionalRef<BaseRichText> _textCoin;
  OptionalRef<Node> _gachaTicketRoot;
  OptionalRef<BaseRichText> _textGachaTicket;
  OptionalRef<Node> _gachaPtRoot;
  OptionalRef<BaseRichText> _textGachaPt;
  OptionalRef<BaseRichText> _textStamina;
  OptionalRef<BaseRichText> _textStaminaRecoverTime;
  OptionalRef<Node> _staminaAddButton;
  // Kept in display order: unit i takes item i of the list.
  std::vector<Ref<ItemCountUnit>> _itemCountUnitList;
  CancellationSource _rankLoad;
};

}  // namespace ostrel
