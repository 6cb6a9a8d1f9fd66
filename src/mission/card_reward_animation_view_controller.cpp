/*
 * Works out the skill level each card starts from, prepares one shared card animation, and then
 * plays the rewards' cards through it in order. A white image covers the screen while the next
 * card loads. _tempSkillLevel carries the level from one copy of a card to the next, and both ways
 * out of the view pass through RunAnimationEndOnce.
 */
#include "mission/card_reward_animation_view_controller.h"

#include <algorithm>

#include "data/common/reward_type.h"
#include "data/master/card_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "engine/ui/panel.h"
#include "widgets/card/gacha_animation_card.h"

namespace ostrel {

OSTREL_REGISTER(CardRewardAnimationViewController, _cardAnimation, _whiteImage, _skipButton,
                OnClickSkipButton, ShowWhiteOut, EndWhiteOut);

namespace {
constexpr int kCard = static_cast<int>(RewardType::CARD);
constexpr int kSsr = 4;
}  // namespace

std::pair<int, bool> CardRewardAnimationViewController::CardOf(const RewardModel& reward) {
  // The reward's own card wins over a converted one. An id below 1 counts as no card.
  if (reward.type == kCard && reward.masterId >= 1) return {reward.masterId, false};
  if (reward.typeConverted == kCard && reward.masterIdConverted >= 1)
    return {reward.masterIdConverted, true};
  return {0, false};
}

Task<> CardRewardAnimationViewController::OnCreate() {
  _context = GetViewContext<Context>();
  if (!_context) _context = std::make_shared<Context>();
  std::vector<int> cardIds;
  const auto rises = ServerData::userCard->GetSkillUpDataList();
  for (const auto& reward : _context->rewards) {
    const int cardId = CardOf(*reward).first;
    if (cardId == 0) continue;
    cardIds.push_back(cardId);
    const auto rise = std::ranges::find(rises, cardId, &UserCard::SkillUpData::cardId);
    const auto owned = ServerData::userCard->GetByMasterId(cardId);
    // The level before the reward comes from the list of rises; a card not in it starts at the
    // level it has now, or at 0 if it is not owned. Two copies in one reward write the same start
    // here.
    _tempSkillLevel[cardId] =
        rise != rises.end() ? rise->beforeSkillLevel : (owned ? owned->skillLevel : 0);
  }
  co_await _cardAnimation->Initialize(cardIds, DestroyToken());
  EndWhiteOut();
  // Not awaited, so OnCreate ends while the cards are still playing.
  StartAnimation(DestroyToken());
}

Task<> CardRewardAnimationViewController::StartAnimation(CancellationToken ct) {
  for (const auto& reward : _context->rewards) {
    const auto [cardId, converted] = CardOf(*reward);
    if (cardId == 0) continue;
    const auto card = MasterDataAccessor::card.Find(cardId);
    // A card missing from the master data is passed over. After a skip, cards of rarity 4 and up
    // are still shown.
    if (!card || (_isSkipped && card->rarity < kSsr)) continue;
    co_await ShowCardAnimation(card, converted, ct);
  }
  OnAnimationEnd();
}

Task<> CardRewardAnimationViewController::ShowCardAnimation(std::shared_ptr<const DTOCard> dtoCard,
                                                            bool isConverted,
                                                            CancellationToken ct) {
  ShowWhiteOut();
  const int from = _tempSkillLevel[dtoCard->id];
  const auto owned = ServerData::userCard->GetByMasterId(dtoCard->id);
  // Each copy raises the level by one, up to the level owned now. A new card that came twice and
  // now stands at 2 plays 0 to 1, marked as new, and then 1 to 2; a card already at 3 with no rise
  // plays 3 to 3.
  const int to = std::min(from + 1, owned ? owned->skillLevel : from);
  _tempSkillLevel[dtoCard->id] = to;
  GachaAnimationCard::Data data{.cardId = dtoCard->id,
                                .isNew = from == 0,
                                .hideSkillLevel = from == 0,
                                .skillLevelFrom = from,
                                .skillLevelTo = to,
                                .converted = isConverted};
  const bool rare = dtoCard->rarity > 3;
  if (rare) data.onCardStateStart = Bind(this, [this] { _skipButton->SetActive(true); });
  co_await _cardAnimation->Load(std::move(data));
  EndWhiteOut();
  // Hidden again before a rare card plays; the callback set above brings the button back when the
  // card state starts.
  if (rare) _skipButton->SetActive(false);
  co_await _cardAnimation->ShowAnimation(Bind(this, &Self::ShowWhiteOut), ct);
}

void CardRewardAnimationViewController::OnClickSkipButton() {
  // Set before the card is ended, so that the loop in StartAnimation sees it when it goes on to
  // the next reward.
  _isSkipped = true;
  _cardAnimation->ForceEndAnimation(DestroyToken());
}

void CardRewardAnimationViewController::RunAnimationEndOnce() {
  // The first caller gets false and reports; a later one gets true and leaves. The context can
  // still be null if the view goes before OnCreate has set it.
  if (std::exchange(_isEndReported, true)) return;
  if (_context && _context->onAnimationEnd) _context->onAnimationEnd();
}

void CardRewardAnimationViewController::OnAnimationEnd() {
  RunAnimationEndOnce();
  Close(Status::SUCCESS_CLOSE);
}

// The back key, or a page change, closes the view before its last card: the one who waits for it
// goes on all the same.
void CardRewardAnimationViewController::OnDestroy() {
  RunAnimationEndOnce();
  BasePrefabViewController::OnDestroy();
}

void CardRewardAnimationViewController::ShowWhiteOut() {
  _whiteImage->SetColor({1, 1, 1, 1});
}
void CardRewardAnimationViewController::EndWhiteOut() {
  _whiteImage->SetColor({1, 1, 1, 0});
}

}  // namespace ostrel
