/*
 * Takes an episode from loading to the next page. OnCreate builds the player and then either
 * starts the story once the page change has finished or explains why it can't be played. The
 * player's end notice leads through OnStoryEnd to RunStoryEnd, which posts the read record and
 * picks a popup from the rewards and the next episode. The ways out are NextScene, which leaves
 * the story, and NextStory, which opens the following episode. Both set `_isLeaving`, which lets a
 * later tap ask again if the page change was refused.
 */
#include "story/player/story_play_prefab_scene_controller.h"

#include <fmt/format.h>

#include "data/api/requests/story_requests.h"
#include "data/common/appli_string_util.h"
#include "data/master/story_tables.h"
#include "data/rules/story_script.h"
#include "data/rules/story_util.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/core/cancellation.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "story/player/story_play_controller.h"
#include "story/player/story_play_popups.h"
#include "story/player/user_story_data.h"
#include "story/story_play_scheduler.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {

OSTREL_REGISTER(StoryPlayPrefabSceneController, _storyPlayPrefab);

Task<> StoryPlayPrefabSceneController::OnCreate() {
  _context = GetSceneContext<StoryPlaySceneContext>();
  // The flag is only ever raised here: an episode without a row in this table keeps the value its
  // context came with.
  for (const auto& row : MasterDataAccessor::storyFullvoicestory.All()) {
    if (row->storyId == _context->episodeId) _context->isFullVoice = true;
  }
  // The read record is shared by the whole process, so the previous episode's values must be gone
  // before this one can be reported.
  UserStoryData::ClearReadInfo();
  _storyPlayController = _storyPlayPrefab->Instantiate<StoryPlayController>(GetNode());

  // A tap on the ended story, or on one that could not be played, leaves again when a refusal has
  // kept the player here.
  _storyPlayController->SetOnTapAfterEnd(Bind(this, [this] {
    // Both conditions matter: leaving must have been asked for before, and no page change may be
    // running. A tap during a change therefore doesn't ask a second time.
    if (_isLeaving && IsStillHere()) NextScene();
  }));
  // These three kinds of failure become the reason shown to the player; any other exception passes
  // out of OnCreate.
  std::string failure;
  try {
    co_await _storyPlayController->Initialize(
        _context, Bind(this, &StoryPlayPrefabSceneController::OnStoryEnd));
  } catch (const StoryScriptError& error) {
    failure = error.what();
  } catch (const ParseFailedException&) {
    failure = "見出しと列の数が合わない行があります";
  } catch (const AssetError& error) {
    failure = "台本が見つかりません";
  }
  if (!failure.empty()) {
    _storyPlayController->EndUnplayed();
    // Started without being awaited, since it waits for the page change to finish and OnCreate
    // should return without holding on for that. StartWhenShown below is started in the same way.
    EndWithError(std::move(failure));
    co_return;
  }
  if (AppliSoundManager::exists()) AppliSoundManager::instance->StopBgm();
  StartWhenShown();
}

Task<> StoryPlayPrefabSceneController::StartWhenShown() {
  // The title would play out behind the curtain of the page change.
  const auto pages = AppliUiChangeSceneManager::instance;
  constexpr auto kFinish = AppliUiChangeSceneManager::ChangeSceneStatus::FINISH;
  co_await WaitUntil([&] { return pages->GetChangeSceneStatus() == kFinish; }, DestroyToken());
  _storyPlayController->StartStory();
}

// The reason is taken by value because this coroutine goes on after OnCreate, which built the
// string, has returned.
Task<> StoryPlayPrefabSceneController::EndWithError(std::string reason) {
  // The popup comes once the page is up, in front of the empty stage.
  const auto pages = AppliUiChangeSceneManager::instance;
  constexpr auto kFinish = AppliUiChangeSceneManager::ChangeSceneStatus::FINISH;
  co_await WaitUntil([&] { return pages->GetChangeSceneStatus() == kFinish; }, DestroyToken());
  co_await Tell("ストーリーを再生できません",
                fmt::format("このお話のデータに誤りがあるため、\n再生を終了します。\n"
                            "読んだ記録はこれまでのまま残ります。\n（{}）",
                            reason));
  co_await NextScene();
}

void StoryPlayPrefabSceneController::OnStoryEnd() {
  // A second end notice would post the episode again and open a second popup. The flag is never
  // lowered, so one controller reports one episode at most once.
  if (_isEnding) return;
  _isEnding = true;
  RunStoryEnd();
}

// After the post there are four outcomes: a reward and a next episode share one popup, rewards
// alone get the reward list, a next episode alone gets the plain question, and with neither the
// page leaves at once.
Task<> StoryPlayPrefabSceneController::RunStoryEnd() {
  std::shared_ptr<StoryMainReadResponse> answer;
  // C++ allows no co_await inside a catch handler, so the handler only notes the refusal and the
  // waiting is done after it.
  bool isRefused = false;
  try {
    answer = co_await PostStoryRead();
  } catch (const Cancelled&) {
    isRefused = true;
  }
  if (isRefused) {
    // The player closed the error and stays: the story has ended, so the page lets them out.
    co_await NextFrame(DestroyToken());
    // If another page change is already under way or done by now, asking for one more would
    // interfere with it.
    if (IsStillHere()) co_await NextScene();
    co_return;
  }
  // A null answer and an empty reward list count alike as no reward. The test also makes the
  // `front()` below valid.
  const bool hasRewards = answer && !answer->reward.empty();
  // Until the tutorial is complete no next episode is offered, even when one is released.
  const auto next = ServerData::userInfo->IsCompleteTutorial() ? GetNextStoryInfo() : nullptr;
  const auto decline = Bind(this, [this] { NextScene(); });
  if (hasRewards && next) {
    co_await AppliUiPopupManager::Show<StoryNextReadWithRewardPopup>(
        kNextReadWithRewardPopup, [&](StoryNextReadWithRewardPopup& popup) {
          // This popup shows one reward, the first in the answer. `next` is captured by value, so
          // the context stays alive until the player answers.
          popup.SetData(*answer->reward.front(), *next, decline,
                        Bind(this, [this, next] { NextStory(next); }));
        });
  } else if (hasRewards) {
    co_await AppliUiPopupManager::ShowRewardListPopup({.rewards = answer->reward}, decline);
  } else if (next) {
    co_await AppliUiPopupManager::Show<StoryNextReadPopup>(
        kNextReadPopup, [&](StoryNextReadPopup& popup) {
          popup.SetData(*next, decline, Bind(this, [this, next] { NextStory(next); }));
        });
  } else {
    co_await NextScene();
  }
}

// How the episode was read comes from the shared read record; which episode it was comes from the
// context. The record's own `storyType` is not sent.
Task<std::shared_ptr<StoryMainReadResponse>> StoryPlayPrefabSceneController::PostStoryRead() {
  const UserStoryData::ReadInfo& info = UserStoryData::GetReadInfo();
  co_return co_await PostRequest<StoryMainReadRequest>({.typeId = _context->typeId,
                                                        .partId = _context->partId,
                                                        .chapterId = _context->chapterId,
                                                        .episodeId = _context->episodeId,
                                                        .skip = info.skip,
                                                        .skipPosition = info.skipPosition,
                                                        .playTime = info.playTime,
                                                        .onCollection = info.onCollection});
}

std::shared_ptr<StoryPlaySceneContext> StoryPlayPrefabSceneController::GetNextStoryInfo() const {
  if (static_cast<AppliEnum::StoryType>(_context->typeId) != AppliEnum::StoryType::ARTIST) {
    return nullptr;
  }
  // A story missing from its chapter's table has no next one; the player must still be let out.
  const auto& artists = MasterDataAccessor::storyMainArtist;
  if (!artists.IsExists(_context->chapterId) ||
      !artists.IsExistsId(_context->chapterId, _context->episodeId)) {
    return nullptr;
  }
  const auto story = artists.Find(_context->chapterId, _context->episodeId);
  // 0 marks the last episode, with nothing after it.
  if (story->nextStoryId == 0) return nullptr;
  // Part and chapter are worked out from the next id instead of being copied from the current
  // context, because the next episode may lie in another chapter or part.
  const int partId = StoryUtil::GetPartId(story->nextStoryId);
  const int chapterId = StoryUtil::GetChapterId(story->nextStoryId);
  if (!StoryUtil::IsReleased(partId, chapterId, story->nextStoryId)) return nullptr;
  auto next = std::make_shared<StoryPlaySceneContext>();
  next->typeId = _context->typeId;
  next->partId = partId;
  next->chapterId = chapterId;
  next->episodeId = story->nextStoryId;
  next->isVoice = true;
  return next;
}

bool StoryPlayPrefabSceneController::IsStillHere() {
  const auto pages = AppliUiChangeSceneManager::instance;
  return pages->GetChangeSceneStatus() == AppliUiChangeSceneManager::ChangeSceneStatus::FINISH &&
         pages->CurrentSceneName == StoryPlayScheduler::kPage;
}

Task<> StoryPlayPrefabSceneController::NextScene() {
  _isLeaving = true;
  // The watch starts before the change is asked for, because it must first see this page stop
  // being the settled one. Only when the page is settled here again does it show the hint.
  HintWhenKeptHere();
  const auto pages = AppliUiChangeSceneManager::instance;
  // The ways out are tried in a fixed order: a scheduler given in the context, then the context's
  // own callback, and going back only when neither is set.
  if (const SchedulerPtr next = _context->_nextScheduler) {
    pages->ProcessScene(next, false, next->forceChangeScene);
  } else if (_context->onNextSceneProcess) {
    _context->onNextSceneProcess();
  } else {
    co_await pages->BackScene();
  }
}

Task<> StoryPlayPrefabSceneController::HintWhenKeptHere() {
  const CancellationToken token = DestroyToken();
  co_await WaitUntil([] { return !IsStillHere(); }, token);
  co_await WaitUntil([] { return IsStillHere(); }, token);
  if (_storyPlayController) _storyPlayController->ShowLeaveHint();
}

// Opens the next episode with a new scheduler and fills in that scheduler's own context field by
// field, so a field that is not copied here keeps its default.
void StoryPlayPrefabSceneController::NextStory(std::shared_ptr<StoryPlaySceneContext> info) {
  _isLeaving = true;
  if (AppliSoundManager::exists()) AppliSoundManager::instance->StopBgm();
  const auto scheduler = std::make_shared<StoryPlayScheduler>();
  const auto context = scheduler->GetSceneContext();
  context->typeId = info->typeId;
  context->partId = info->partId;
  context->chapterId = info->chapterId;
  context->episodeId = info->episodeId;
  context->memberId = info->memberId;
  context->isVoice = true;
  // Handing the destination on keeps it through a chain: after reading A, B and C in a row,
  // declining at C leads to where A was meant to lead.
  context->_nextScheduler = _context->_nextScheduler;
  AppliUiChangeSceneManager::instance->ProcessScene(scheduler, false, true);
}

void StoryPlayPrefabSceneController::OnDestroy() {
  BasePrefabSceneController::OnDestroy();
  // The player is null when the page goes away before OnCreate has instantiated it. Otherwise it
  // is torn down first, while its node still exists.
  if (_storyPlayController) {
    _storyPlayController->TearDown();
    _storyPlayController->GetNode().DestroyNow();
  }
}

}  // namespace ostrel
