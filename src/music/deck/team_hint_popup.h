// Shows the decks with which other players have played a song.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "data/api/endpoints/quest_endpoints.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class TabController;
class TeamHintCell;

// One row of the list. It holds the hint itself, so that a cell can draw it and handle clicks
// without going back to the response.
struct TeamHintCellData : ScrollRectViewItemData {
  DeckHintData deckHintData;
  // Must be set in each row, as the cell calls it without a check.
  std::function<void(const TeamHintCell&)> onClickProfile;
};

class TeamHintCell : public ListCell<TeamHintCellData> {
  OSTREL_COMPONENT(TeamHintCell, ScrollRectViewCell)

 public:
  using Data = TeamHintCellData;

 private:
  void Show(const Data& data) override;
  void SetCellData();
  void OnClickCard(Row<UserCardModel> cardModel);
  // Hands over the whole cell; the popup then reads the player's id from its item().
  void OnClickProfile() { item().onClickProfile(*this); }

  Ref<BaseRichText> _nameText;
  Ref<BaseRichText> _scoreText;
  // Its length is the number of cards that a row can show.
  std::vector<Ref<CardUnit>> _cardUnits;
};

class TeamHintPopup : public BasePopup {
  OSTREL_COMPONENT(TeamHintPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/teamhintpopup/teamhintpopup_prefab";

  struct Data {
    int musicId = 0;
    int difficult = 0;
  };

  void Initialize(Data data);

 private:
  // The first tab has all players, and the second those of the player's artist rank.
  Task<> OnClickTab(int index);
  // False leaves the rank out of the request. The method changes no member; OnClickTab stores the
  // result.
  Task<std::shared_ptr<DeckHintResponse>> FetchData(bool isSameArtistRank) const;
  void UpdateData(const DeckHintResponse& response);
  void OnClickProfile(const TeamHintCell& cell);

  Ref<TabController> _tab;
  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _noneObj;

  // Kept after Initialize, because the second tab's request is first built when that tab is
  // clicked.
  Data _data;
  // Indexed by tab. Null means that the tab has no answer yet.
  std::array<std::shared_ptr<DeckHintResponse>, 2> _responseList;
};

}  // namespace ostrel
