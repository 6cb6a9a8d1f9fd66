/*
 * Runs the card menu: it shows the player's artist rank, with a badge if fan-up items are held
 * when it opens, and leads to the deck, the card list and the artist rank page.
 */
#include "card/list/card_top_view.h"

#include "card/card_page_schedulers.h"
#include "card/card_top.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/loaders/common_loaders.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel {

OSTREL_REGISTER(CardTopPrefabViewController, _imageArtistRankIcon, _artistRankBadge, OnClickDeck,
                OnClickList, OnClickArtistRank, OnClickClose);

Task<> CardTopPrefabViewController::OnCreate() {
  // Not awaited, so the rest of the view is set up while the icon still loads.
  LoadArtistRankIcon();
  _artistRankBadge->SetActive(ServerData::userItem->IsExistsFanUpItem());
  return {};
}

Task<> CardTopPrefabViewController::LoadArtistRankIcon() {
  // Hidden until the load is done, so the image is not seen without its proper picture. Without
  // user data the icon is that of rank 1.
  _imageArtistRankIcon->SetActive(false);
  const auto user = ServerData::userInfo->user;
  co_await LoaderCommon::LoadArtistRankIcon(user ? user->rank : 1, _imageArtistRankIcon,
                                            DestroyToken());
  _imageArtistRankIcon->SetActive(true);
}

void CardTopPrefabViewController::OnClickDeck() {
  Destination::CardDeck();
}

void CardTopPrefabViewController::OnClickList() {
  OpenPage<CardListScheduler>();
}

void CardTopPrefabViewController::OnClickArtistRank() {
  OpenPage<CardArtistRankScheduler>();
}

}  // namespace ostrel

namespace ostrel {

void OpenCardTop() {
  OpenView(CardTopPrefabViewController::kPrefab);
}

}  // namespace ostrel
