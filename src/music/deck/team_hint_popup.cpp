/*
 * Fills a popup of two tabs with rows of deck hints. Initialize picks tab 0, and a tab click takes
 * the same way through OnClickTab, which fetches the tab's answer if its slot in _responseList is
 * empty and then has UpdateData build the rows. A loaded tab is shown again without a new request.
 * Clicks on a row's profile run back through the callback that UpdateData put into the row.
 */
#include "music/deck/team_hint_popup.h"

#include "data/api/requests/quest_requests.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/tab_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(TeamHintCell, _nameText, _scoreText, _cardUnits, OnClickProfile);
OSTREL_REGISTER(TeamHintPopup, _tab, _scrollRectView, _noneObj);

void TeamHintCell::Show(const Data& data) {
  _nameText->SetText(data.deckHintData.user.nickName);
  _scoreText->SetText(data.deckHintData.score);
  SetCellData();
}

// Goes by the card units, not by the cards. With 5 units and 3 cards, units 3 and 4 are hidden, as
// is a unit whose card is null; cards beyond the last unit are not shown.
void TeamHintCell::SetCellData() {
  const Rows<UserCardModel>& cards = item().deckHintData.user_card;
  for (std::size_t i = 0; i < _cardUnits.size(); ++i) {
    const Row<UserCardModel> card = i < cards.size() ? cards[i] : nullptr;
    _cardUnits[i]->SetActive(card != nullptr);
    if (!card) continue;
    // The handler keeps its own copy of card, since the loop variable is gone by the time of a
    // click.
    _cardUnits[i]->SetData(
        {.userCardModel = card, .onClick = Bind(this, [this, card] { OnClickCard(card); })});
  }
}

void TeamHintCell::OnClickCard(Row<UserCardModel> cardModel) {
  AppliUiPopupManager::ShowItemDetailPopup(
      {.rewardType = RewardType::CARD, .masterId = cardModel->cardId, .userCardModel = cardModel});
}

void TeamHintPopup::Initialize(Data data) {
  _data = data;
  // Must come before the first OnClickTab, which would take a filled slot for this song's answer.
  _responseList = {};
  _tab->Initialize({.onClickTab = Bind(this, &Self::OnClickTab)});
  // Not awaited, so Initialize does not wait for the answer.
  OnClickTab(0);
}

Task<> TeamHintPopup::OnClickTab(int index) {
  // A reference, so that the fetched answer stays in the array. Only 0 and 1 are valid; at()
  // throws for others.
  auto& response = _responseList.at(index);
  // If no answer comes, the slot stays null: the list is left as it was, and the next click on the
  // tab asks again.
  if (!response) response = co_await FetchData(index != 0);
  // A slow answer must not appear under the other tab.
  if (response && index == _tab->CurrentIndex()) UpdateData(*response);
}

Task<std::shared_ptr<DeckHintResponse>> TeamHintPopup::FetchData(bool isSameArtistRank) const {
  DeckHintPostData body;
  body.musicId = _data.musicId;
  body.difficult = _data.difficult;
  // Grade 0 asks for players of all ranks.
  body.grade = isSameArtistRank ? ServerData::userInfo->user->rank : 0;
  return PostRequest<DeckHintRequest>(body);
}

void TeamHintPopup::UpdateData(const DeckHintResponse& response) {
  std::vector<TeamHintCell::Data> rows;
  for (const DeckHintData& hint : response.deck_hint_list) {
    TeamHintCell::Data& row = rows.emplace_back();
    row.deckHintData = hint;
    row.onClickProfile = Bind(this, &Self::OnClickProfile);
  }
  // Has to be read before rows is moved into the list.
  _noneObj->SetActive(rows.empty());
  _scrollRectView->SetItems(std::move(rows));
  _scrollRectView->ScrollToTop();
}

// In place of the deck page, which is built anew on the way back; the change closes this popup.
void TeamHintPopup::OnClickProfile(const TeamHintCell& cell) {
  Destination::PlayerProfile(cell.item().deckHintData.user.playerId, PageOpening::Replace);
}

}  // namespace ostrel
