/*
 * Lets the player type a new deck name and posts it with the deck's unchanged cards. Confirming
 * checks the length, sends, and only on success closes the popup and calls back; a failure at
 * either step leaves it open for another try.
 */
#include "music/deck/deck_name_edit_popup.h"

#include "data/common/appli_string_util.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "engine/ui/input_field.h"
#include "music/deck/deck_update.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {

OSTREL_REGISTER(DeckNameEditPopup, _inputField);

void DeckNameEditPopup::Initialize(Row<UserDeckModel> model, Callback callback) {
  _model = std::move(model);
  _callback = std::move(callback);
  _inputField->SetText(_model->name);
  // Blanks may be typed; control, format and direction characters, which change how a name shows,
  // may not.
  _inputField->SetValidator(StringUtil::ValidateNameInput);
}

Task<> DeckNameEditPopup::OnClickPositive() {
  if (_isSending) co_return;
  // Held until the coroutine ends, through the tooltip and the request alike, so a second tap
  // meanwhile does nothing.
  const ScopedFlag sending(_isSending);
  if (!co_await Validate()) co_return;

  // A copy, so the shared row keeps its old name if the server refuses.
  UserDeckModel deck = *_model;
  deck.name = _inputField->GetText();
  if (!co_await PostDeck(deck)) co_return;
  Close(true);
  CallIfSet(_callback);
}

Task<bool> DeckNameEditPopup::Validate() {
  // Counts UTF-16 units, so an emoji beyond the basic plane takes two of the limit. An empty name
  // is refused.
  const int length = Utf16Length(_inputField->GetText());
  if (length > 0 && length <= _inputField->CharacterLimit()) co_return true;
  co_await AppliTooltipManager::instance->ShowPopTooltip(
      MessageClientMasterAccessor::GetMessage(MessageId::kInvalidName), false);
  co_return false;
}

}  // namespace ostrel
