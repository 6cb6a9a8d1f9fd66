// What a page is given when it is opened.
#pragma once

#include <string>

#include "data/common/appli_enum/pages.h"

namespace ostrel {

struct BaseUISceneContext {
  virtual ~BaseUISceneContext() = default;

  AppliEnum::PrefabSceneTransitionType transitionType =
      AppliEnum::PrefabSceneTransitionType::TYPE_SIMPLE;
  // The curtain comes down before the page's tasks run, and not only for the swap.
  bool preloadTransision = true;
};

struct SceneSettingData {
  // The path of the page's template, which is also its identity.
  std::string sceneName;
};

// The pages that navigation and the back key treat in a way of their own.
namespace PageName {
inline constexpr char kTitle[] = "misc/prefabs/page/top/top_main_content_prefab";
inline constexpr char kHome[] = "misc/prefabs/page/mypage/mypage_main_content_prefab";
inline constexpr char kGachaAnimation[] =
    "misc/prefabs/page/gacha/animation/gacha_animation_content_prefab";
inline constexpr char kLive[] = "misc/prefabs/page/ingame/ingame_main_content_prefab";
inline constexpr char kStoryPlay[] = "misc/prefabs/page/story/play/story_play_content_prefab";
}  // namespace PageName

}  // namespace ostrel
