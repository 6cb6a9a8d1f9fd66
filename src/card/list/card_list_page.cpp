/*
 * Ties the card grid to its sort, filter and display buttons. On opening, the saved setting fills
 * the buttons, and the grid takes its sort, filter and order from them. On a change, the buttons'
 * state is saved first and the grid is then updated from it. A tap on a card opens its detail with
 * the list as shown.
 */
#include "card/list/card_list_page.h"

#include "card/card_detail_scheduler.h"
#include "data/saves/local_save_card_list_setting.h"
#include "engine/scene/register.h"
#include "widgets/card/card_list_component.h"
#include "widgets/card/card_list_switching_buttons_component.h"

namespace ostrel {
namespace {

constexpr int kCardsPerRow = 7;

}  // namespace

OSTREL_REGISTER(CardListPrefabSceneController, _cardListComponent, _listSetting);

Task<> CardListPrefabSceneController::OnCreate() {
  const auto& saved = LocalSaveCardListSetting::Instance();
  _listSetting->Initialize(saved.sort, saved.filter, saved.orderBy, saved.displayParamType,
                           Bind(this, &Self::OnChangeCardListSetting));
  _cardListComponent->Initialize(
      {.axisCellCount = kCardsPerRow, .onClick = Bind(this, &Self::OnClickCard)});
  // Both components must be initialized by now: the sort, filter and order are read back from the
  // buttons.
  _cardListComponent->UpdateCardList(_listSetting->sortInfo(), _listSetting->filterInfo(),
                                     _listSetting->orderBy(), false);
  _cardListComponent->ChangeDisplayParam(saved.displayParamType, false);
  return {};
}

// The deck's card change page shares the setting, so it is saved on every change.
void CardListPrefabSceneController::OnChangeCardListSetting() {
  auto& saved = LocalSaveCardListSetting::Instance();
  saved.sort = *_listSetting->sortInfo();
  saved.filter = *_listSetting->filterInfo();
  saved.orderBy = _listSetting->orderBy();
  saved.displayParamType = _listSetting->displayParamType();
  saved.Save();
  _cardListComponent->UpdateCardList(_listSetting->sortInfo(), _listSetting->filterInfo(),
                                     _listSetting->orderBy(), false);
  _cardListComponent->ChangeDisplayParam(_listSetting->displayParamType(), false);
}

void CardListPrefabSceneController::OnClickCard(CardListCell& cell) {
  ShowCardDetail(cell);
}

// Stacked over the list, so that going back returns to it; the detail leafs through the cards in
// the order shown.
void CardListPrefabSceneController::ShowCardDetail(CardListCell& cell) {
  // The id and the list are taken before the page opens. The function below refers to these locals
  // and moves the list out, so it has to run once, within OpenPage.
  const int cardId = cell.GetUserCardModel()->cardId;
  auto list = _cardListComponent->GetUserCardModelList();
  OpenPage<CardDetailScheduler>(
      [&](CardDetailSceneContext& context) {
        context.cardId = cardId;
        context.userCardModelList = std::move(list);
      },
      PageOpening::Stack);
}

}  // namespace ostrel
