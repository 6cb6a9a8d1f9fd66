// The card tab of a home page's design: the player's cards, each stage with a picture of its own
// listed apart, sorted and filtered like the card list. Each tap reports the card and its stage.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/api/models/home_models.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/card_tables.h"
#include "data/saves/card_list_state.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class CardUnit;
class SwitchingButton;

struct MypageSettingSelectCardCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  // At the entry's stage, in `selectedExceed`.
  std::shared_ptr<const UserCardModel> userCard;
  std::function<void(int index, const UserCardModel& userCard)> callBack;
  bool isSetting = false;
  bool isSelect = false;
};

class MypageSettingSelectCardCell : public GridCell<MypageSettingSelectCardCellData> {
  OSTREL_COMPONENT(MypageSettingSelectCardCell, GridViewCell)

 public:
  using Data = MypageSettingSelectCardCellData;

  void OnClickCell();

 private:
  void Show(const Data& data) override;
  void SetCardUnitImage(const Ref<CardUnit>& cardUnit,
                        std::shared_ptr<const UserCardModel> userCard);

  Ref<CardUnit> _cardUnit;
  Ref<Node> _selectedImage;
  Ref<Node> _settingImage;
};

class MypageSettingSelectCard : public Component {
  OSTREL_COMPONENT(MypageSettingSelectCard, Component)

 public:
  struct CardSortCell {
    // The card and stage that the page held when the tab opened.
    bool isSelect = false;
    DtoPtr<DTOCard> card;
    // At the entry's stage, in `selectedExceed`.
    std::shared_ptr<const UserCardModel> userCard;
  };
  using Callback = std::function<void(MypageSettingSetCard)>;

  static constexpr int _ExceedMin = 0;
  static constexpr int _ExceedMax = 1;

  // `selectCard` is the choice to mark, when it is not the page's own.
  void Initialize(MypageSettingSetCard setCard, Callback onCallback,
                  std::optional<MypageSettingSetCard> selectCard = {});

  void OnClickSort();
  void OnClickFilter();
  void OnClickOrder();
  void OnSelectedCard(int index, const UserCardModel& userCard);

  bool IsExistsRarities(const std::function<bool(int)>& predicate) const;
  bool IsExistsCharacters(const std::function<bool(int)>& predicate) const;

  // One entry for each stage whose picture differs from the one before.
  static std::vector<CardSortCell> Expand(const UserCardModel& userCard,
                                          const MypageSettingSetCard& setCard);
  // Filtered by rarity and member only, then sorted.
  static std::vector<CardSortCell> Arrange(std::vector<CardSortCell> entries,
                                           const CardFilterInfo& filter, const CardSortInfo& sort,
                                           AppliEnum::OrderBy order);

 private:
  void UpdateButtons();
  void UpdateCardList();

  Ref<GridView> _gridView;
  Ref<SwitchingButton> _sortButton;
  Ref<SwitchingButton> _filterButton;
  Ref<SwitchingButton> _orderButton;

  MypageSettingSetCard _setCard;
  // The card tapped last, which keeps its mark through every rebuild.
  MypageSettingSetCard _selectCard;
  Callback _onCallback;
  CardFilterInfo _filterInfo;
  CardSortInfo _sortInfo;
  AppliEnum::OrderBy _orderInfo = AppliEnum::OrderBy::ASC;
  std::vector<CardSortCell> _cardSortList;
};

}  // namespace ostrel
