/*
 * Compares the deck's cards before and after a live, fills one slot per card and sums up the fans
 * gained. PrevInitialize must come before Initialize, which pairs the two card lists by index. The
 * gauge animations index the lists and slots that Initialize has checked, so they must follow it.
 */
#include "live/result/card_result.h"

#include "data/common/appli_enum/stories.h"
#include "data/rules/release_conditions_util.h"
#include "data/rules/story_util.h"
#include "engine/core/completion_source.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "live/result/result_user_card.h"
#include "shell/view/presentations.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

// Walks on from the next unreleased story to the first goal above the total: with 120 fans and
// goals of 100 and 150 it gives 30. A goal just reached is passed over, so a result is at least 1,
// and a nextStoryId of 0 ends the search with nullopt.
std::optional<int> FansToNextStory(int totalFan) {
  auto story = StoryUtil::GetNextArtistStoryNotReleased();
  while (story) {
    const int goal = ReleaseConditionsUtil::GetArtistFunNumber(story->releaseConditions);
    if (goal >= 1 && totalFan < goal) return goal - totalFan;
    if (story->nextStoryId == 0) break;
    story = StoryUtil::GetStoryCommonData(story->nextStoryId);
  }
  return std::nullopt;
}

OSTREL_REGISTER(CardResult, _cardResult, _fan, _addFanText, _nextFan, _nextFanParent, _addFanAnim,
                _addFanHearts);

void CardResult::PrevInitialize(Cards prevList, int prevFun) {
  _prevList = std::move(prevList);
  _prevFan = prevFun;
}

Task<> CardResult::Initialize(ContextPtr context, int /*musicId*/, bool /*isEvent*/) {
  _cardModelList = context->_resultCardModelList;
  for (const auto& slot : _cardResult) slot->SetActive(false);
  for (std::size_t i = 0; i < _cardModelList.size(); ++i) {
    const auto& after = _cardModelList[i];
    const auto& before = _prevList.at(i);
    const int addFan = context->IsSuccess() ? after->fan - before->fan : 0;
    // Adds to what the member already holds, so Initialize is meant for one call per instance.
    _totalAddFan += addFan;

    ResultUserCard& slot = *_cardResult.at(i);
    slot.SetActive(true);
    slot.SetCard(after, before);
    slot.SetFan(after->fan, addFan).SetLevel().SetNextExp(after->experience - before->experience);
    if (!context->IsSuccess()) slot.HideAddCounter();
  }
  SetFanText();
  return {};
}

void CardResult::SetFanText() {
  const int total = _prevFan + _totalAddFan;
  _addFanText->SetFormatText("+{0}", _totalAddFan);
  _fan->SetFormatText("{0}人", total);
  // The total already holds this live's gain: 950 fans before and 30 gained, against a goal of
  // 1000, leave 20.
  const std::optional<int> lacking = FansToNextStory(total);
  _nextFanParent->SetActive(lacking.has_value());
  if (lacking) _nextFan->SetText(*lacking);
}

void CardResult::PlayFanLevelAnimation() {
  for (std::size_t i = 0; i < _cardModelList.size(); ++i) {
    _cardResult[i]->FanGaugeAnim(_cardModelList[i]->fan);
  }
}

Task<> CardResult::PlayCardLevelAnimation() {
  std::vector<Task<>> gauges;
  for (std::size_t i = 0; i < _cardModelList.size(); ++i) {
    gauges.push_back(_cardResult[i]->CardGaugeAnim(_prevList[i]));
  }
  // Joins the gauges into one task, so the caller waits for the slowest.
  return WhenAll(std::move(gauges));
}

Task<> CardResult::ArtistFanUpAnimation() {
  _addFanHearts->SetWorldPosition(_addFanAnim->GetNode().WorldPosition());
  _addFanHearts->SetActive(true);
  _addFanAnim->AnimationStart();
  co_await WaitUntil([this] { return !_addFanAnim->IsAnimating(); }, DestroyToken());
}

Task<> CardResult::StoryAnimation(std::vector<int> releaseIds) {
  std::erase_if(releaseIds,
                [](int id) { return StoryUtil::GetStoryType(id) != AppliEnum::StoryType::ARTIST; });
  // Stories of other types were dropped above; with nothing left, no view opens.
  if (releaseIds.empty()) co_return;

  co_await Presentation::StoryReleaseView(std::move(releaseIds));
}

}  // namespace ostrel
