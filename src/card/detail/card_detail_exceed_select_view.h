// Chooses which of its reached stages a card shows: the card at each of its five stages, the
// chosen one large.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/api/models/card_models.h"
#include "engine/core/task.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class CardUnit;

class CardDetailExceedSelectCell : public Component {
  OSTREL_COMPONENT(CardDetailExceedSelectCell, Component)

 public:
  void Initialize(int cardId, int exceed, bool isRelease, std::function<void(int)> onCallback);
  void OnClickCell();
  void SetSelect(bool isSelected);

  bool IsDisable() const { return _isDisable; }

 private:
  friend class CardDetailExceedSelectPrefabViewController;

  Ref<CardUnit> _cardUnit;
  Ref<Node> _disableObj;
  Ref<Node> _selectedObj;
  int _exceed = 0;
  bool _isDisable = false;
  std::function<void(int)> _onCallback;
};

class CardDetailExceedSelectPrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(CardDetailExceedSelectPrefabViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/detail/views/carddetailexceedselectviewcontent_prefab";

  void Initialize(std::shared_ptr<const UserCardModel> userCard, std::function<void()> onCallback);
  Task<> OnClickChange();
  void OnClickClose();

  int SelectedExceed() const { return _selectExceed; }
  static constexpr int Exceed_0() { return 0; }
  static constexpr int Exceed_1() { return 1; }
  static constexpr int Exceed_2() { return 2; }
  static constexpr int Exceed_3() { return 3; }
  static constexpr int Exceed_4() { return 4; }

 private:
  Task<> OnCreate() override { return {}; }
  void OnCallbackExceed(int exceed);
  void UpdateSelectExceed();

  Ref<CardUnit> _cardUnit;
  std::vector<Ref<CardDetailExceedSelectCell>> _exceedSelectCells;

  std::shared_ptr<const UserCardModel> _userCard;
  std::function<void()> _onCallback;
  int _selectExceed = 0;
  bool _isSending = false;
};

// A card drawn at one stage, as the tables have it and with nothing else of the player's.
std::shared_ptr<const UserCardModel> CardAtStage(int cardId, int exceed);

}  // namespace ostrel
