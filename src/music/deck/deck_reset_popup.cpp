/*
 * Posts a deck with the same number but no cards, and calls back only if the server accepted it.
 */
#include "music/deck/deck_reset_popup.h"

#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "music/deck/deck_update.h"
#include "widgets/button/base_toggle_button.h"

namespace ostrel {

OSTREL_REGISTER(DeckResetPopup, _toggleButton);

void DeckResetPopup::Initialize(Row<UserDeckModel> userDeckModel, Callback callback) {
  _userDeckModel = std::move(userDeckModel);
  _callback = std::move(callback);
}

Task<> DeckResetPopup::OnClickPositive() {
  // Starts from a blank model, which leaves all five card ids empty. The name must be filled in
  // either way, since PostDeck stores it along with the slots.
  UserDeckModel deck;
  deck.deckNo = _userDeckModel->deckNo;
  deck.name =
      _toggleButton->IsOn()
          ? Format(ConstantMasterAccessor::GetStrValue(ConstantId::kDeckNameFormat), deck.deckNo)
          : _userDeckModel->name;
  if (co_await PostDeck(deck)) CallIfSet(_callback);
}

}  // namespace ostrel
