// One deck in a pager, with everything that the player can do to it: <deck-cell>.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/common/appli_enum/cards.h"
#include "data/master/music_tables.h"
#include "data/master/quest_records.h"
#include "data/rules/deck_util.h"
#include "widgets/filter/filter_info.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class AttributeStatusUnit;
class BaseRichText;
class DeckCardUnit;
class Image;
class Slider;
class SwitchingButton;

// A page shows this many, numbered from 1.
inline constexpr int kDeckCellCount = 10;

// The first cell for a number that no deck has.
constexpr int DeckCellIndex(int deckNo) {
  return deckNo >= 1 && deckNo <= kDeckCellCount ? deckNo - 1 : 0;
}

struct DeckCellData : FocusOnCellItemData {
  Row<UserDeckModel> userDeckModel;
  // Asks the page to bring the deck of that number into focus.
  std::function<void(int)> onSelectedOtherDeck;

  // The rest is given only before a live.
  DtoPtr<DTOMusic> dtoMusic;
  int difficult = 0;
  QuestStageMasterData questStageMaster;
  DeckUtil::DeckScoreData deckScoreData;
  int scoreAbout = 0;
};

// The player's decks as they are stored now.
std::vector<DeckCellData> MakeDeckCellData(const std::function<void(int)>& onSelectedOtherDeck);

class DeckCell : public PagerCell<DeckCellData> {
  OSTREL_COMPONENT(DeckCell, FocusOnCell)

 public:
  using Data = DeckCellData;

 private:
  void Show(const Data& data) override;
  const UserDeckModel& Deck() const { return *item().userDeckModel; }

  void UpdateDeckName();
  void UpdateButtonChange();
  void UpdateCardList();
  void UpdateCardDisplayParam();
  void UpdateAttributes();
  void UpdateScoreMeter();

  void OnClickDisplayChange();
  void OnClickCard(int position);
  void OnLongTapCard(int position);
  void OnClickDeckNameEdit();
  void OnClickReset();
  void OnClickUnitChange();
  void OnClickRecommend();
  void OnClickSkill();
  void OnClickHint();

  void OnRenamed();
  void OnReset(int deckNo);
  void OnUnitSelected(int deckNo);
  void Recommend(const FilterInfo& filter);

  Ref<BaseRichText> _textDeckNo;
  OptionalRef<BaseRichText> _textDeckName;
  OptionalRef<SwitchingButton> _switchingButtonDisplayParam;
  std::vector<Ref<DeckCardUnit>> _deckCardUnitList;
  std::vector<Ref<AttributeStatusUnit>> _attributeStatusUnitList;
  OptionalRef<BaseRichText> _textCenterSkillDescription;
  OptionalRef<BaseRichText> _textScoreAbout;
  // The score meter is there whole, or not at all.
  OptionalRef<Image> _gaugeStatus;
  OptionalRef<Image> _gaugeSkill;
  OptionalRef<Image> _gaugeArtistRankBonus;
  OptionalRef<Image> _gaugeAchievementBonus;
  OptionalRef<Slider> _sliderRankC;
  OptionalRef<Slider> _sliderRankB;
  OptionalRef<Slider> _sliderRankA;
  OptionalRef<Slider> _sliderRankS;
  OptionalRef<Node> _scoreSsEffect;

  // These two stay with the cell when it is given another deck.
  AppliEnum::CardDisplayParamType _displayParamType = AppliEnum::CardDisplayParamType::TYPE_1;
  std::optional<FilterInfo> _filterInfo;
};

}  // namespace ostrel
