// Chooses the five cards of the player's own profile: a slot above, then a card of the grid below,
// which lists every owned card once for each picture that it has reached.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rules/user_util.h"
#include "engine/text/date_format.h"
#include "shell/popup/base_popup.h"
#include "widgets/filter/filter_info.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel::AppliEnum {
enum class CardSortType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;
class CardUnit;
class SwitchingButton;

struct ProfileTopCardEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int cardId = 0;
  std::string cardServerId;
  int exceed = 0;
  int currentEditIndex = -1;
  int assignedIndex = -1;  // -1: in no slot.
  DateTime createdAt{};
  int rarity = 0;
  int memberId = 0;
  std::function<void(int, int)> onClick;
};

class ProfileTopCardEditUnit : public GridCell<ProfileTopCardEditUnitData> {
  OSTREL_COMPONENT(ProfileTopCardEditUnit, GridViewCell)

 public:
  using Data = ProfileTopCardEditUnitData;

  void Initialize() override;
  void OnClickCard();

 private:
  void Show(const Data& data) override;

  Ref<CardUnit> _cardUnit;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
  Ref<BaseRichText> _lockText;
  std::string removeString;
  std::string alreadySetFormat;
  int _shownCardId = 0;
  int _shownExceed = -1;
};

class ProfileTopCardEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopCardEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopcardeditpopup_prefab";

  struct EditableCard {
    Ref<CardUnit> _cardUnit;
    Ref<Node> _selected;
    Ref<Node> _notSet;
    int cardId = 0;
    int exceed = 0;
    bool isSelected = false;

    void SetSelected(bool selected);
    Task<> SetCard(int newCardId, int newExceed, CancellationToken cancel);
  };

  // Every owned card, once for each distinct picture up to its stage.
  std::vector<ProfileTopCardEditUnitData> GetCardListItemList() const;
  // The chosen cards first, by slot; then by the sort, which keeps the list's order among equals.
  static std::vector<ProfileTopCardEditUnitData> Ordered(
      std::vector<ProfileTopCardEditUnitData> entries, AppliEnum::CardSortType sortType,
      bool isAscending);
  int GetCurrentEditIndex() const;
  int GetAssignedIndex(int cardId, int exceed) const;
  AppliEnum::CardSortType GetCurrentSortType() const;
  void UpdateCardList();
  void UpdateSortButton();
  void UpdateFilterButton();
  void UpdateOrderButton();
  void UpdatePositiveButton();

  void OnClickEditableCard(int index);
  void OnClickListCard(int cardId, int exceed);
  Task<> OnClickFilterButton();
  Task<> OnClickSortButton();
  void OnClickOrderButton();

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  std::vector<EditableCard> _editableCards;
  Ref<SwitchingButton> _sortButton;
  Ref<SwitchingButton> _filterButton;
  Ref<SwitchingButton> _orderButton;
  Ref<Node> _orderIcon;
  Ref<GridView> _cardList;
  std::vector<ProfileTopCardEditUnitData> _cardListItemList;
  std::optional<FilterInfo> _sortInfo;
  std::optional<FilterInfo> _filterInfo;
  bool _isAscending = false;
  UserUtil::ProfileCards _originalProfileCardInfo{};
};

}  // namespace ostrel
