/*
 * Shows the title card before a story and the curtain or telop between its lines.
 * StoryTitleComponent is used in steps: Initialize names the asset and keeps the context,
 * LoadResources fetches it, ReadyStory builds the card and AnimationStart plays it.
 * StoryTitleAnimation finds the number and title in the master table that fits the story's type.
 * SceneChangeComponent reacts to every line and uses a running count to ignore callbacks from
 * animations that a later line has overtaken.
 */
#include "story/player/story_title_component.h"

#include <fmt/format.h>

#include "data/common/appli_enum/stories.h"
#include "data/master/story_tables.h"
#include "data/rules/story_data.h"
#include "data/rules/story_script.h"
#include "data/rules/story_util.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "story/story_play_scheduler.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(StoryTitleAnimation, _animCtrl, _textNumber, _textTitle);
OSTREL_REGISTER(StoryTitleComponent);
OSTREL_REGISTER(SceneChangeComponent, _curtainAnimationController, _telopAnimationController,
                _textTitle);

// Each story type has its own table and keys. A type without a case here leaves the card's texts
// as the prefab has them.
void StoryTitleAnimation::Initialize(const StoryPlaySceneContext& context) {
  switch (static_cast<AppliEnum::StoryType>(context.typeId)) {
    case AppliEnum::StoryType::ARTIST:
      return InitArtist(context);
    case AppliEnum::StoryType::PROFILE:
      return InitProfile(context);
    case AppliEnum::StoryType::SIDE:
      return InitSide(context);
    case AppliEnum::StoryType::EVENT:
      return InitEvent(context);
  }
}

// Only this type names the chapter as well: chapter 2 with `storyNo` 5 gives "2章 5話", where the
// others show just "5話". If either row is missing, both texts stay untouched.
void StoryTitleAnimation::InitArtist(const StoryPlaySceneContext& context) {
  const auto& chapters = MasterDataAccessor::storyMainChapter;
  const auto& artists = MasterDataAccessor::storyMainArtist;
  if (!chapters.IsExists(context.partId) ||
      !chapters.IsExistsId(context.partId, context.chapterId) ||
      !artists.IsExists(context.chapterId) ||
      !artists.IsExistsId(context.chapterId, context.episodeId)) {
    return;
  }
  const auto chapter = chapters.Find(context.partId, context.chapterId);
  const auto episode = artists.Find(context.chapterId, context.episodeId);
  _textNumber->SetText(fmt::format("{}章 {}話", chapter->chapter, episode->storyNo));
  _textTitle->SetText(episode->title);
}

void StoryTitleAnimation::InitProfile(const StoryPlaySceneContext& context) {
  // A `memberId` of 0 means that the caller gave none, so it is derived from the episode id. The
  // profile table needs it as its outer key.
  const int memberId =
      context.memberId != 0 ? context.memberId : StoryUtil::GetMemberId(context.episodeId);
  const auto& profiles = MasterDataAccessor::storyMainProfile;
  if (!profiles.IsExists(memberId) || !profiles.IsExistsId(memberId, context.episodeId)) return;
  const auto episode = profiles.Find(memberId, context.episodeId);
  _textNumber->SetText(fmt::format("{}話", episode->storyNo));
  _textTitle->SetText(episode->title);
}

// This table is keyed by the episode id alone, so the result of Find is tested instead of asking
// first whether the row exists.
void StoryTitleAnimation::InitSide(const StoryPlaySceneContext& context) {
  const auto episode = MasterDataAccessor::storyMainSideEpisode.Find(context.episodeId);
  if (!episode) return;
  _textNumber->SetText(fmt::format("{}話", episode->storyNo));
  _textTitle->SetText(episode->title);
}

// The rows are grouped by event, so the context has to carry `eventId` as well as the episode.
void StoryTitleAnimation::InitEvent(const StoryPlaySceneContext& context) {
  const auto& episodes = MasterDataAccessor::storyEventBasicEpisode;
  if (!episodes.IsExists(context.eventId) ||
      !episodes.IsExistsId(context.eventId, context.episodeId)) {
    return;
  }
  const auto episode = episodes.Find(context.eventId, context.episodeId);
  _textNumber->SetText(fmt::format("{}話", episode->storyNo));
  _textTitle->SetText(episode->title);
}

void StoryTitleAnimation::AnimationStart(std::function<void()> callback) {
  _animCtrl->AnimationStart(std::move(callback));
}

void StoryTitleComponent::Initialize(const StoryPlaySceneContext& context) {
  // A copy is kept because ReadyStory needs the context later, when the caller's reference may no
  // longer be valid. Changes made to the original after this call are not seen.
  _context = std::make_shared<StoryPlaySceneContext>(context);
  _storyAssetLoader.AddNeedAsset(kAssetBundleName);
}

Task<> StoryTitleComponent::LoadResources() {
  return _storyAssetLoader.LoadAsset();
}

void StoryTitleComponent::ReadyStory() {
  const auto prefab = _storyAssetLoader.GetLoadedAsset(kAssetBundleName);
  // Without the prefab there is no card, and AnimationStart copes with that.
  if (!prefab) return;
  _storyTitleAnimation = prefab->Instantiate<StoryTitleAnimation>(GetNode());
  _storyTitleAnimation->Initialize(*_context);
}

void StoryTitleComponent::AnimationStart(std::function<void()> callback) {
  // The callback still has to run when there is no card, because the first line waits for it.
  if (!_storyTitleAnimation) {
    if (callback) callback();
    return;
  }
  _storyTitleAnimation->AnimationStart(std::move(callback));
}

void SceneChangeComponent::Initialize(const StoryPlaySceneContext& /*context*/) {
  _curtainAnimationController->SetActive(false);
  _telopAnimationController->SetActive(false);
  Hide();
}

void SceneChangeComponent::PlayStory(const StoryData& line) {
  // Counted for every line, even one without a scene change, so that callbacks of earlier
  // animations become stale. A callback made at count 4 finds 5 after the next line and does
  // nothing.
  ++_play;
  if (line.frontImg.empty()) {
    // A line that overtook a scene change under way takes the stage back.
    if (_isPlaying) {
      _isPlaying = false;
      _curtainAnimationController->SetActive(false);
      _telopAnimationController->SetActive(false);
      Hide();
    }
    return;
  }
  Show();
  const StoryScript::SceneChange change = StoryScript::ReadFrontImg(line.frontImg);
  Ref<AnimationController> controller;
  if (change.type == StoryScript::SceneChangeType::CURTAIN) {
    controller = _curtainAnimationController;
  } else if (change.type == StoryScript::SceneChangeType::TELOP) {
    controller = _telopAnimationController;
    _textTitle->SetText(change.title);
  } else {
    // A `frontImg` that is neither curtain nor telop has nothing to play, so the Show above is
    // undone.
    Hide();
    return;
  }
  // Set before the animation starts, so that an end callback has the last word on it.
  _isPlaying = true;
  const int play = _play;
  // The controller is used again for later scene changes; without this, their "hide" callbacks
  // would pile up on it.
  controller->ClearCustomCallback();
  if (_onHideCallback) {
    controller->AddCustomCallback("hide", Bind(this, [this, play] {
                                    if (play != _play) return;
                                    // The callback is copied before it is called, so it may
                                    // replace the stored one while it runs.
                                    if (const auto hide = _onHideCallback) hide();
                                  }));
  }
  controller->AnimationStart(Bind(this, [this, play] {
    if (play != _play) return;
    // The state is settled before the end callback runs, because that callback may go straight on
    // to the next line. If Hide came afterwards, it would cover up a scene change which that line
    // had just begun.
    _isPlaying = false;
    Hide();
    if (const auto end = _onEndCallback) end();
  }));
}

}  // namespace ostrel
