// The player's cards in a grid, filtered and sorted: <card-list>. It follows the card store, and
// its page keeps the setting; see also CardListSwitchingButtonsComponent.
#pragma once

#include <memory>
#include <optional>

#include "data/saves/card_list_state.h"
#include "widgets/card/card_list_cell.h"

namespace ostrel::AppliEnum {
enum class OrderBy;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class CardListComponent : public Component {
  OSTREL_COMPONENT(CardListComponent, Component)

 public:
  struct InitData {
    // With 0, as many as fit.
    int axisCellCount = 0;
    CardListCell::Callback onClick;
    CardListCell::Callback onLongTap;
    // User card ids: those in the deck that is being edited, and the one about to leave it.
    std::vector<std::string> setedCardIdList;
    std::string removeCardId;
  };

  // Only the first call counts.
  void Initialize(InitData initData);
  // Lists the cards anew from the top, unless the setting is the one that is shown: the same sort
  // and filter records, compared by identity, and the same order. The popups hand back new records,
  // so a setting that was confirmed again is listed anew.
  void UpdateCardList(std::shared_ptr<const CardSortInfo> sort,
                      std::shared_ptr<const CardFilterInfo> filter, AppliEnum::OrderBy orderBy,
                      bool isForce = false);
  // With records of its own, so always anew.
  void UpdateCardList(CardSortInfo sort, CardFilterInfo filter, AppliEnum::OrderBy orderBy,
                      bool isForce = false);
  void ChangeDisplayParam(AppliEnum::CardDisplayParamType type, bool isForce = false);
  // Master card ids.
  void SetSelectedCard(std::vector<int> selectedCardIdList);
  // In the order shown.
  Rows<UserCardModel> GetUserCardModelList() const;

 private:
  struct Setting {
    std::shared_ptr<const CardSortInfo> sort;
    std::shared_ptr<const CardFilterInfo> filter;
    AppliEnum::OrderBy orderBy;

    bool operator==(const Setting&) const = default;
  };

  void Rebuild();
  // After an answer: the cards anew where the player is, and nothing when none of them changed.
  void OnUserCardUpdated();
  Rows<UserCardModel> Listed() const;
  Rows<UserCardModel> Sort(const Rows<UserCardModel>& list) const;
  CardListCell::Data MakeCellData(const Row<UserCardModel>& card) const;
  std::vector<Ref<CardListCell>> VisibleCells() const;

  Ref<GridView> _gridView;

  std::optional<InitData> _initData;
  std::optional<Setting> _current;
  AppliEnum::CardDisplayParamType _currentDisplayParamType =
      AppliEnum::CardDisplayParamType::TYPE_1;
  std::vector<int> _selectedCardIdList;
};

}  // namespace ostrel
