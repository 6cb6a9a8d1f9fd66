// Renames a deck. It stays open until the server has stored a valid name.
#pragma once

#include "data/api/models/card_models.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class InputField;

class DeckNameEditPopup : public BasePopup {
  OSTREL_COMPONENT(DeckNameEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/deck/decknameeditpopup_prefab";

  void Initialize(Row<UserDeckModel> model, Callback callback);

 private:
  Task<> OnClickPositive() override;
  Task<bool> Validate();

  Ref<InputField> _inputField;

  Row<UserDeckModel> _model;
  Callback _callback;
  bool _isSending = false;
};

}  // namespace ostrel
