// Scrolling the card grid, alone and on the card list page, whose cost must not depend on how many
// cards the player has.
#include <fmt/format.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/card_tables.h"
#include "data/stores/card_stores.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "tests/support/inline_widgets.h"
#include "widgets/card/card_list_component.h"

namespace ostrel::bench {
namespace {

constexpr int kFrames = 400;
// A brisk fling, which brings a new row every few frames.
constexpr float kUnitsPerFrame = 40;

Rows<UserCardModel> MakeCards(int count) {
  const auto kinds = MasterDataAccessor::card.All();
  Rows<UserCardModel> cards;
  for (int i = 0; i < count; ++i) {
    const auto card = std::make_shared<UserCardModel>();
    card->id = fmt::format("card{}", i);
    card->createdAt = fmt::format("{:05}", i);
    card->cardId = kinds[i % kinds.size()]->id;
    card->level = 1 + i % 20;
    card->skillLevel = 1;
    cards.push_back(card);
  }
  return cards;
}

// Turns round at the ends.
void Scroll(Game& game, GridView& grid) {
  float step = kUnitsPerFrame;
  for (int frame = 0; frame < kFrames; ++frame) {
    const float next = grid.Offset() + step;
    if (next < 0 || next > grid.MaxOffset()) step = -step;
    grid.ScrollToOffset(grid.Offset() + step, Engine::kFrameSeconds, Ease::Linear);
    game.Session().RunFrames();
  }
}

const Benchmark kBenchmark("cards", [] {
  Game game;
  const Ref<Node> root = BuildWidgets("<card-list inset='0'/>", game.Session().ClearStage());
  const auto list = root->GetComponentInChildren<CardListComponent>();
  const auto grid = root->GetComponentInChildren<GridView>();
  list->Initialize({});

  const auto costWith = [&](int count) {
    ServerData::userCard->Replace(MakeCards(count));
    // As they came, so that the neighbours in a long list differ as those in a short one do.
    list->UpdateCardList({.sortType = static_cast<int>(AppliEnum::CardSortType::GET)}, {},
                         AppliEnum::OrderBy::ASC, /*isForce=*/true);
    game.Play("wait seconds 1");
    Require(grid->ItemCount() == count, "the grid lists every card");
    const double cost = Mean(game.Measure([&] { Scroll(game, *grid); }).milliseconds);
    Require(grid->Offset() > 0, "the grid scrolls");
    return cost;
  };
  Report("scrolling 10,000 cards, a frame against 100 cards",
         CostRatio([&] { return costWith(10'000); }, [&] { return costWith(100); }), "times", 1.2);
});

// The page reached by tapping, which follows the store as the player's cards change. It lists them
// as they came, since by rarity the cards of one kind would stand together in the long list.
const Benchmark kPageBenchmark("card-list", [] {
  Game game;
  game.Play("tap OnClickCharacter\ntap OnClickList\nwait page card_list\nwait idle");
  game.Play(
      "tap レアリティ\nwait open cardsortpopup\ntap 入手順\ntap 決定\nwait closed cardsortpopup");
  const auto page = AppliUiChangeSceneManager::instance->GetController()->GetCurrentPage();
  Require(static_cast<bool>(page), "the card list is open");
  const auto grid = page->GetNode().GetComponentInChildren<GridView>();

  const auto costWith = [&](int count) {
    ServerData::userCard->Replace(MakeCards(count));
    game.Play("wait seconds 1");
    Require(grid->ItemCount() == count, "the page lists every card");
    const double cost = Mean(game.Measure([&] { Scroll(game, *grid); }).milliseconds);
    Require(grid->Offset() > 0, "the page scrolls");
    return cost;
  };
  Report("scrolling 10,000 cards on the card list, a frame against 100 cards",
         CostRatio([&] { return costWith(10'000); }, [&] { return costWith(100); }), "times", 1.2);
});

}  // namespace
}  // namespace ostrel::bench
