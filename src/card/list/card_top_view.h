// The card menu over the page: the unit, the card list and the artist rank.
#pragma once

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class Image;

class CardTopPrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(CardTopPrefabViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/cardtopviewcontent_prefab";

  void OnClickDeck();
  void OnClickList();
  void OnClickArtistRank();
  void OnClickClose() { Close(Status::SUCCESS_CLOSE); }

 private:
  Task<> OnCreate() override;
  Task<> LoadArtistRankIcon();

  Ref<Image> _imageArtistRankIcon;
  // A fan-up item is held, which the artist rank page can spend.
  Ref<Node> _artistRankBadge;
};

}  // namespace ostrel
