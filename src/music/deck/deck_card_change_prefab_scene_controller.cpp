/*
 * Exchanges the card at one position of a deck. The page shows the present card beside the chosen
 * one, with the four attributes of both, above a list sorted and filtered by a saved setting. A
 * tap in the list only changes the preview; the deck is sent when the player decides, and success
 * leads back to the previous page. The deck and the present card are looked up first, since the
 * slots, the attributes and the list all depend on them.
 */
#include "music/deck/deck_card_change_prefab_scene_controller.h"

#include <array>

#include "data/rules/card_util.h"
#include "data/rules/deck_util.h"
#include "data/saves/local_save_card_list_setting.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "music/deck/change_card_unit.h"
#include "music/deck/deck_update.h"
#include "music/deck/parameter_change_unit.h"
#include "music/deck_card_change_scheduler.h"
#include "shell/destinations.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "widgets/card/card_list_component.h"
#include "widgets/card/card_list_switching_buttons_component.h"

namespace ostrel {
namespace {

constexpr int kCardsPerRow = 5;

// Zeros for no card.
std::array<int, 4> AttributesOf(const Row<UserCardModel>& card) {
  if (!card) return {};
  const auto status = CardUtil::GetStatus(*card);
  return {status.attribute1, status.attribute2, status.attribute3, status.attribute4};
}

}  // namespace

OSTREL_REGISTER(DeckCardChangePrefabSceneController, _beforeChangeCardUnit, _afterChangeCardUnit,
                _paramChangeUnitList, _cardListComponent, _listSetting, OnClickDeside);

Task<> DeckCardChangePrefabSceneController::OnCreate() {
  _context = GetSceneContext<DeckCardChangeSceneContext>();
  _userDeckModel = ServerData::userDeck->GetByDeckNo(_context->deckNo);
  // Null when the position is empty. The page then starts from a blank slot and zeros.
  _beforeUserCardModel = DeckUtil::GetUserCardModel(*_userDeckModel, _context->position);

  co_await _beforeChangeCardUnit->SetView(_beforeUserCardModel);
  co_await _afterChangeCardUnit->SetView(nullptr);
  for (int i = 0; const int value : AttributesOf(_beforeUserCardModel)) {
    // The list needs a unit for each of the four attributes, or at() throws. The same order is
    // used for the later values in OnClickCard.
    _paramChangeUnitList.at(i++)->Initialize(value);
  }
  InitializeCardList();
}

void DeckCardChangePrefabSceneController::InitializeCardList() {
  const auto& saved = LocalSaveCardListSetting::Instance();
  // Must precede UpdateCardList, which reads sorting, filter and order from this component and not
  // from the save.
  _listSetting->Initialize(saved.sort, saved.filter, saved.orderBy, saved.displayParamType,
                           Bind(this, &Self::OnChangeCardListSetting));

  std::vector<std::string> inDeck;
  for (const std::string& id : DeckUtil::GetCardIds(*_userDeckModel)) {
    // Empty positions have an empty id and are left out: a deck with three cards in five positions
    // marks three.
    if (!id.empty()) inDeck.push_back(id);
  }
  _cardListComponent->Initialize(
      {.axisCellCount = kCardsPerRow,
       .onClick = Bind(this, &Self::OnClickCard),
       .onLongTap = Bind(this, &Self::OnLongTapCard),
       .setedCardIdList = std::move(inDeck),
       .removeCardId = _beforeUserCardModel ? _beforeUserCardModel->id : ""});
  UpdateCardList();
}

void DeckCardChangePrefabSceneController::UpdateCardList() {
  _cardListComponent->UpdateCardList(_listSetting->sortInfo(), _listSetting->filterInfo(),
                                     _listSetting->orderBy());
  _cardListComponent->ChangeDisplayParam(_listSetting->displayParamType());
}

// The other card lists share the setting.
void DeckCardChangePrefabSceneController::OnChangeCardListSetting() {
  auto& saved = LocalSaveCardListSetting::Instance();
  // The component hands out pointers, so the values themselves are copied into the save. The list
  // is redrawn from the component afterwards.
  saved.sort = *_listSetting->sortInfo();
  saved.filter = *_listSetting->filterInfo();
  saved.orderBy = _listSetting->orderBy();
  saved.displayParamType = _listSetting->displayParamType();
  saved.Save();
  UpdateCardList();
}

void DeckCardChangePrefabSceneController::OnClickCard(CardListCell& cell) {
  // The remove cell stands for no card. Null then runs through the rest: the later attributes
  // become 0, no card is marked and the slot turns blank.
  _afterUserCardModel = cell.data().isRemove ? nullptr : cell.GetUserCardModel();
  for (int i = 0; const int value : AttributesOf(_afterUserCardModel)) {
    _paramChangeUnitList.at(i++)->SetAfterValue(value);
  }
  std::vector<int> selection;
  if (_afterUserCardModel) selection.push_back(_afterUserCardModel->cardId);
  // The list marks by `cardId`, the master's id, while the deck's cards were given to it by the
  // player's own card ids.
  _cardListComponent->SetSelectedCard(std::move(selection));
  // Not awaited, so the next card can be tapped while this picture is still loading.
  _afterChangeCardUnit->SetView(_afterUserCardModel);
}

void DeckCardChangePrefabSceneController::OnLongTapCard(CardListCell& cell) {
  Destination::CardDetail(cell.GetUserCardModel()->cardId);
}

Task<> DeckCardChangePrefabSceneController::OnClickDeside() {
  // A second tap while the deck is being sent is dropped.
  if (_isSending) co_return;
  const ScopedFlag sending(_isSending);
  // Builds the deck with the new card at this position and sends it. If that fails, the page stays
  // open with the choice intact.
  if (!co_await PostDeck(WithCardAt(*_userDeckModel, _context->position, _afterUserCardModel)))
    co_return;
  // The player may have gone back already.
  DestroyToken().ThrowIfCancelled();
  // Without the check above, this would go back once more from whatever page is open by then.
  co_await AppliUiChangeSceneManager::instance->BackScene();
}

}  // namespace ostrel
