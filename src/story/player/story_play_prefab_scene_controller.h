// The page that plays a story episode. At the end it tells the server that the episode was read,
// shows what that earned, offers the next episode of the main story when it is out, and leaves.
// A script that cannot be played ends the episode with a message, and nothing is sent.
#pragma once

#include <memory>

#include "data/api/endpoints/story_endpoints.h"
#include "engine/core/asset.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class StoryPlayController;
class Template;
struct StoryPlaySceneContext;

class StoryPlayPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(StoryPlayPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr char kNextReadWithRewardPopup[] =
      "misc/prefabs/page/story/play/popup/storynextreadwithrewardpopup_prefab";
  static constexpr char kNextReadPopup[] =
      "misc/prefabs/page/story/play/popup/storynextreadpopup_prefab";

  // The next episode of an artist story, when the player has it; null for any other.
  std::shared_ptr<StoryPlaySceneContext> GetNextStoryInfo() const;
  Ref<StoryPlayController> Player() const { return _storyPlayController; }

 protected:
  Task<> OnCreate() override;
  Task<> PlayBgm() override { co_return; }
  void OnDestroy() override;

 private:
  Task<> StartWhenShown();
  void OnStoryEnd();
  Task<> RunStoryEnd();
  Task<std::shared_ptr<StoryMainReadResponse>> PostStoryRead();
  Task<> NextScene();
  // The page change that was asked for begins, and, when it is turned away, this page stays.
  Task<> HintWhenKeptHere();
  // No other page is on its way, and this one is still on screen.
  static bool IsStillHere();
  void NextStory(std::shared_ptr<StoryPlaySceneContext> nextStoryInfo);
  // After the curtain has opened: the reason, and then the way out.
  Task<> EndWithError(std::string reason);

  AssetPtr<Template> _storyPlayPrefab;
  std::shared_ptr<StoryPlaySceneContext> _context;
  Ref<StoryPlayController> _storyPlayController;
  bool _isEnding = false;
  // It has asked for the next page, which a refusal may keep from coming.
  bool _isLeaving = false;
};

}  // namespace ostrel
