// The circle's two own pages: the plaza, for a player in no circle, and the circle's home. Open
// them through GuildUtil, which is the only maker of these schedulers.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct GuildTopSceneContext : BaseUISceneContext {
  // Whether this visit's notices came. A refusal leaves an earlier visit's in the store, which
  // were told then.
  bool hasNotices = true;
};

class GuildTopScheduler : public BaseChangeSceneTaskScheduler<GuildTopSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/guild/top/guild_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

struct GuildHomeSceneContext : BaseUISceneContext {
  // False when the server no longer counts the player a member; the page then leads to the plaza.
  bool hasGuild = true;
  // Whether this visit's bonus and notices came. A refusal leaves an earlier visit's in the
  // store, which were given and told then.
  bool hasLoginBonus = true;
  bool hasNotices = true;
};

class GuildHomeScheduler : public BaseChangeSceneTaskScheduler<GuildHomeSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/guild/home/guild_home_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

}  // namespace ostrel
