// Opens the pages of cards, members and items that other screens lead to: the card list, the
// artist rank, the fan-up, the item page and the member documents.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct CardListSceneContext : BaseUISceneContext {};

class CardListScheduler : public BaseChangeSceneTaskScheduler<CardListSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/card/list/card_list_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

struct CardArtistRankSceneContext : BaseUISceneContext {};

class CardArtistRankScheduler : public BaseChangeSceneTaskScheduler<CardArtistRankSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/card/artist_rank/top/card_artist_rank_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

// The page always starts on the first member.
struct CardArtistRankFanUpSceneContext : BaseUISceneContext {};

class CardArtistRankFanUpScheduler
    : public BaseChangeSceneTaskScheduler<CardArtistRankFanUpSceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/card/artist_rank/fanup/card_artist_rank_fan_up_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

// The page writes the tab and the entry back, so that the same context reopens it there.
struct ItemSceneContext : BaseUISceneContext {
  int initTabIndex = 0;
  int initSelectedIndex = 0;
};

class ItemScheduler : public BaseChangeSceneTaskScheduler<ItemSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/item/item_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

// 0 leaves the choice to the page: the first member, and the member tab.
struct DocumentTopSceneContext : BaseUISceneContext {
  int memberId = 0;
  int unitId = 0;
};

class DocumentTopScheduler : public BaseChangeSceneTaskScheduler<DocumentTopSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/document/top/document_top_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
