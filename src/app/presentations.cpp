// The celebrations that the shell presents: rises in rank, the list of rewards, songs unlocked and
// stories released.
#include "shell/view/presentations.h"

#include "card/rank_up/artist_rank_up_view_controller.h"
#include "card/rank_up/member_rank_up_view_controller.h"
#include "engine/core/completion_source.h"
#include "live/auto_play_manager.h"
#include "mission/card_reward_animation_view_controller.h"
#include "music/music_open_view_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "story/story_release_view_controller.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {

// Plays the card animation to its end before it opens the list, so the two never overlap. When the
// popup does not open, the caller gets null and `onClose` is dropped.
Task<Ref<RewardListPopup>> AppliUiPopupManager::ShowRewardListPopup(RewardListParam param,
                                                                    Callback onClose) {
  // Has to read the rewards before `param` is moved into the popup below.
  co_await AppliUiViewManager::ShowCardRewardAnimationView(param.rewards);
  const auto popup = co_await ShowPopup<RewardListPopup>();
  if (popup) popup->SetData(std::move(param), std::move(onClose));
  co_return popup;
}

namespace Presentation {

// Copies each rise into the view's own form, in the order given: a rise from rank 2 to rank 3
// becomes rankId 3 with beforeRankId 2. The task returned is the one of RunView.
Task<> MemberRankUpView(std::vector<UserMember::RankUpData> rankUps) {
  const auto context = std::make_shared<MemberRankUpViewController::Context>();
  for (const auto& rise : rankUps) {
    context->memberRankUpDataList.push_back(
        {.memberId = rise.memberId, .rankId = rise.afterRankId, .beforeRankId = rise.beforeRankId});
  }
  return RunView<MemberRankUpViewController>(context);
}

Task<> ArtistRankUpView(int beforeRank, int afterRank) {
  const auto context = std::make_shared<ArtistRankUpViewController::Context>();
  context->beforeRank = beforeRank;
  context->afterRank = afterRank;
  return RunView<ArtistRankUpViewController>(context);
}

// Completes when the animation reports its end, not when the view has opened. ShowRewardListPopup
// relies on a wait of this kind to keep its list back.
Task<> CardRewardAnimationView(Rows<RewardModel> cards) {
  const auto context = std::make_shared<CardRewardAnimationViewController::Context>();
  context->rewards = std::move(cards);
  // The callback keeps a copy of this source, and its SetResult completes the task awaited at the
  // end of this function.
  const CompletionSource<> ended;
  context->onAnimationEnd = [ended] { ended.SetResult(); };
  // The callback is already in the context here, so an end reported while the view is still
  // opening is not lost.
  co_await OpenView<CardRewardAnimationViewController>(CardRewardAnimationViewController::kPrefab,
                                                       context);
  co_await ended.GetTask();
}

// Completes when the player or auto play has closed the list, or at once when no popup was opened.
Task<> RankUpRewardList(std::string title, Rows<RewardModel> rewards) {
  const auto popup = co_await AppliUiPopupManager::ShowRewardListPopup(
      {.title = std::move(title), .rewards = std::move(rewards)});
  if (!popup) co_return;
  CloseOnOpenInAutoPlay(popup);
  co_await popup->Closed();
}

Task<> MusicOpenView(std::vector<int> musicIds) {
  auto context = std::make_shared<MusicOpenViewController::Context>();
  context->musicIds = std::move(musicIds);
  return RunView<MusicOpenViewController>(std::move(context));
}

Task<> StoryReleaseView(std::vector<int> episodeIds) {
  const auto context = std::make_shared<StoryReleaseViewController::Context>();
  context->episodeIds = std::move(episodeIds);
  return RunView<StoryReleaseViewController>(context);
}

}  // namespace Presentation
}  // namespace ostrel
