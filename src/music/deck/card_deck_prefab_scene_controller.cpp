/*
 * Shows the decks in a scroll view and keeps the number of the focused one in the scene's context.
 * A change in the card or deck store rebuilds the view, which reopens at that number, so the
 * player stays on the same deck.
 */
#include "music/deck/card_deck_prefab_scene_controller.h"

#include "data/stores/server_obverver.h"
#include "engine/scene/register.h"
#include "music/card_deck_scheduler.h"
#include "music/deck/deck_cell.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

OSTREL_REGISTER(CardDeckPrefabSceneController, _scroll);

Task<> CardDeckPrefabSceneController::OnCreate() {
  _context = GetSceneContext<CardDeckSceneContext>();
  UpdateDeck();
  ServerObverver::UserCard::UpdateSubject.Subscribe(this, [this] { UpdateDeck(); });
  ServerObverver::UserDeck::UpdateSubject.Subscribe(this, [this] { UpdateDeck(); });
  return {};
}

void CardDeckPrefabSceneController::UpdateDeck() {
  _scroll->SetOnChangeCallback(Bind(this, &Self::OnChangeDeck));
  _scroll->Initialize(MakeDeckCellData(Bind(this, &Self::OnSelectedOtherDeck)),
                      DeckCellIndex(_context->deckNo));
}

// Coming back builds the page from the same context.
void CardDeckPrefabSceneController::OnChangeDeck(int index) {
  // Keeps the deck's number, not its place in the list; DeckCellIndex turns it back into an index.
  _context->deckNo = _scroll->ItemAt<DeckCell::Data>(index).userDeckModel->deckNo;
}

// Only scrolls. The context follows through OnChangeDeck.
void CardDeckPrefabSceneController::OnSelectedOtherDeck(int deckNo) {
  _scroll->SetSelectCell(DeckCellIndex(deckNo), FocusOnScrollView::ANIMATION_DURATION);
}

}  // namespace ostrel
