/*
 * Shows what one card gained in a live. SetCard comes first, as it stores the card, its experience
 * data and its fan limit, which the texts and animations all use. The setters then write the
 * labels, and the two gauge tasks run the bars from their starting values to the new ones.
 */
#include "live/result/result_user_card.h"

#include "data/api/models/card_models.h"
#include "data/master/card_tables.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "live/result/level_gauge.h"
#include "widgets/card/card_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr float kPauseBeforeGauge = 0.3f;

// No gain gives an empty text instead of "+0".
std::string GainText(int gain) {
  return gain == 0 ? "" : Format("+{0}", gain);
}

}  // namespace

OSTREL_REGISTER(ResultUserCard, _level, _addExp, _addFun, _cardUnit, _expGauge, _funGauge,
                _levelAnim);

void ResultUserCard::SetCard(Card userCardModel, const Card& prevCardData) {
  _userCard = std::move(userCardModel);
  _expData = CardUtil::GetExpData(*_userCard);
  _rarityIndex = MasterDataAccessor::card.Get(_userCard->cardId)->rarity;
  _maxFan = CardUtil::GetMaxFanNum(*_userCard);
  _funGauge->SetValue(0);
  // The bar starts from the card before the live, so that CardGaugeAnim can fill it from there.
  _expGauge->SetValue(prevCardData->experience == 0 ? 0
                                                    : ExpFill(CardUtil::GetExpData(*prevCardData)));
  _cardUnit->SetData({.userCardModel = _userCard});
}

ResultUserCard& ResultUserCard::SetFan(int fan, int addFun) {
  _funGauge->SetText(Format("{0}/{1}", fan, _maxFan));
  _addFun->SetText(GainText(addFun));
  return *this;
}

ResultUserCard& ResultUserCard::SetLevel() {
  ShowLevel(_expData.level);
  return *this;
}

ResultUserCard& ResultUserCard::SetNextExp(int addExp) {
  _addExp->SetText(GainText(addExp));
  // What is still lacking for the next level: 100 needed with 30 gained shows 70.
  _expGauge->SetText(Format("あと{0}", _expData.needExp - _expData.exp));
  return *this;
}

void ResultUserCard::HideAddCounter() {
  _addExp->SetActive(false);
  _addFun->SetActive(false);
}

void ResultUserCard::ShowLevel(int level) {
  _level->SetFormatText("LV{0}", level);
}

Task<> ResultUserCard::FanGaugeAnim(int fan) {
  // At or above the limit the bar is full at once. This also catches a limit of 0 before the
  // division below; otherwise 30 of 120 fans run the bar to 0.25.
  if (fan >= _maxFan) {
    _funGauge->SetValue(1);
  } else {
    co_await _funGauge->ValueTo(static_cast<float>(fan) / _maxFan, kGaugeSeconds);
  }
}

Task<> ResultUserCard::CardGaugeAnim(Card prevCardData) {
  const int top = CardLevelRarityMasterAccessor::GetMaxLevel(_rarityIndex)->id;
  const int level = _userCard->level;
  // The label climbs with the gauge, so it must not give the new level away first.
  ShowLevel(prevCardData->level);
  // The token ends the wait if the component is destroyed meanwhile.
  co_await Delay(kPauseBeforeGauge, DestroyToken());
  if (prevCardData->experience == _userCard->experience) co_return;

  // From level 3 to 5 the bar fills twice, and the label changes to 4 and then 5. It then runs to
  // the rest of the experience, or stays full if 5 is the top.
  co_await RunLevelGauge(_expGauge, {.fromLevel = prevCardData->level,
                                     .toLevel = level,
                                     .topLevel = top,
                                     .endFill = ExpFill(_expData),
                                     .onLevel = Bind(this, &ResultUserCard::ShowLevel)});
  // Experience without a new level moves the bar but plays no level-up animation.
  if (level == prevCardData->level) co_return;
  if (level == top) _expGauge->SetText("MAX");
  _levelAnim->SetActive(true);
}

}  // namespace ostrel
