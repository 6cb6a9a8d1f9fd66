/*
 * Shows a card or a blank in one deck slot and reports taps with the slot's index. A tap on the
 * blank takes the same path as one on the card, while a long tap is wired only through the card,
 * so a blank reports none.
 */
#include "music/deck/deck_card_unit.h"

#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

OSTREL_REGISTER(DeckCardUnit, _cardUnit, _blankObj, OnClickBlank);

Task<> DeckCardUnit::Initialize(int position, Row<UserCardModel> userCardModel, Callback onClick,
                                Callback onLongTap) {
  _position = position;
  _userCardModel = std::move(userCardModel);
  _onClick = std::move(onClick);
  _onLongTap = std::move(onLongTap);

  _blankObj->SetActive(!_userCardModel);
  _cardUnit->SetActive(_userCardModel != nullptr);
  if (!_userCardModel) return {};
  return _cardUnit->SetData({.userCardModel = _userCardModel,
                             .onClick = Bind(this, &Self::OnClickCard),
                             .onLongTap = Bind(this, &Self::OnLongTap)});
}

void DeckCardUnit::ChangeDsiplayParam(AppliEnum::CardDisplayParamType type) {
  // A blank slot passes nothing on: its card unit is hidden and was given no data for it.
  if (_userCardModel) _cardUnit->ChangeDsiplayParam(type);
}

void DeckCardUnit::OnClickCard() {
  if (_onClick) _onClick(_position);
}

void DeckCardUnit::OnLongTap() {
  if (_onLongTap) _onLongTap(_position);
}

}  // namespace ostrel
