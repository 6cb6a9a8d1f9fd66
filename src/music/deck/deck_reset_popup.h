// Empties a deck, and can give it its first name back.
#pragma once

#include "data/api/models/card_models.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseToggleButton;

class DeckResetPopup : public BasePopup {
  OSTREL_COMPONENT(DeckResetPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/deck/deckresetpopup_prefab";

  // The callback follows the server's answer, when the popup has long closed.
  void Initialize(Row<UserDeckModel> userDeckModel, Callback callback);

 private:
  Task<> OnClickPositive() override;

  Ref<BaseToggleButton> _toggleButton;

  Row<UserDeckModel> _userDeckModel;
  Callback _callback;
};

}  // namespace ostrel
