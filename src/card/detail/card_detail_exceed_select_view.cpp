/*
 * Lets the player pick a reached stage for a card to show and sends the choice to the server.
 * Initialize sets up one cell per stage and gives each a callback; a tap on an open cell arrives
 * in OnCallbackExceed, which moves the mark and redraws the large card. The choice stays local in
 * _selectExceed until OnClickChange sends it.
 */
#include "card/detail/card_detail_exceed_select_view.h"

#include "card/detail/card_growth_request.h"
#include "data/api/requests/card_requests.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

std::shared_ptr<const UserCardModel> CardAtStage(int cardId, int exceed) {
  auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  // Both stages are set alike, so the picture is the same whichever of them the drawing reads.
  card->exceed = card->selectedExceed = exceed;
  return card;
}

OSTREL_REGISTER(CardDetailExceedSelectCell, _cardUnit, _disableObj, _selectedObj, OnClickCell);

void CardDetailExceedSelectCell::Initialize(int cardId, int exceed, bool isRelease,
                                            std::function<void(int)> onCallback) {
  // Leaves the cell without a callback, so OnClickCell ignores taps on it.
  if (cardId == 0) return;
  _exceed = exceed;
  _isDisable = !isRelease;
  _onCallback = std::move(onCallback);
  _disableObj->SetActive(_isDisable);
  _cardUnit->SetData({.userCardModel = CardAtStage(cardId, exceed)});
}

void CardDetailExceedSelectCell::OnClickCell() {
  if (_isDisable || !_onCallback) return;
  _onCallback(_exceed);
}

void CardDetailExceedSelectCell::SetSelect(bool isSelected) {
  _selectedObj->SetActive(isSelected);
}

OSTREL_REGISTER(CardDetailExceedSelectPrefabViewController, _cardUnit, _exceedSelectCells,
                OnClickChange, OnClickClose);

void CardDetailExceedSelectPrefabViewController::Initialize(
    std::shared_ptr<const UserCardModel> userCard, std::function<void()> onCallback) {
  if (!userCard) return;
  _userCard = std::move(userCard);
  _onCallback = std::move(onCallback);
  for (int stage = 0; const auto& cell : _exceedSelectCells) {
    // The position in the list is the stage: a card with exceed 2 opens cells 0 to 2 and disables
    // the rest.
    cell->Initialize(_userCard->cardId, stage, _userCard->exceed >= stage,
                     Bind(this, &Self::OnCallbackExceed));
    ++stage;
  }
  _selectExceed = _userCard->selectedExceed;
  UpdateSelectExceed();
}

void CardDetailExceedSelectPrefabViewController::OnCallbackExceed(int exceed) {
  if (exceed == _selectExceed) return;
  _selectExceed = exceed;
  UpdateSelectExceed();
}

void CardDetailExceedSelectPrefabViewController::UpdateSelectExceed() {
  for (int stage = 0; const auto& cell : _exceedSelectCells) {
    cell->_selectedObj->SetActive(stage++ == _selectExceed);
  }
  _cardUnit->SetData({.userCardModel = CardAtStage(_userCard->cardId, _selectExceed)});
}

// Also sends a stage that is already shown. A refusal keeps the view open and calls nobody.
Task<> CardDetailExceedSelectPrefabViewController::OnClickChange() {
  if (!_userCard || _isSending) co_return;
  // Up during the wait for the server, so a second tap returns above and doesn't send again.
  const ScopedFlag sending(_isSending);
  if (!co_await PostCardGrowth<CardExceedSelectRequest>(
          {.userCardId = _userCard->id, .exceed = _selectExceed})) {
    co_return;
  }
  if (_onCallback) _onCallback();
  Close(Status::SUCCESS_CLOSE);
}

void CardDetailExceedSelectPrefabViewController::OnClickClose() {
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
