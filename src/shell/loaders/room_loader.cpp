/*
 * Loads the pictures that decorate a room and lists the bundles a whole formation needs. The
 * sprite getters pass no image and give the sprite to the caller, while the thumbnail methods fill
 * an image directly. Bromides show a card's picture, so RoomBromideBundle first looks up the
 * card's exceed step; LoadRoomBromide and FormationBundles both build on it but treat a missing
 * step differently.
 */
#include "shell/loaders/room_loader.h"

#include "data/common/appli_enum/cards.h"
#include "data/master/card_tables.h"
#include "data/rules/room_info_util.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/loader_support.h"

namespace ostrel {

using namespace loading;

// The null image makes the load only return its sprite. The name must match the one in
// FormationBundles, or fetching a formation ahead of time would miss this picture.
SpriteTask LoaderRoom::GetRoomItemSprite(int roomItemId, bool isNotify, CancellationToken ct) {
  return SpriteLoader::LoadImageFromAssetBundlePath(Png("room/item", roomItemId), nullptr, isNotify,
                                                    ct);
}

Task<> LoaderRoom::LoadRoomItemThumbnail(int roomItemId, Ref<Image> targetImage, bool isNotify,
                                         CancellationToken ct) {
  return Into(targetImage, Png("room/item/thumbnail", roomItemId), ct, isNotify);
}

SpriteTask LoaderRoom::GetRoomDisplaySprite(int roomDisplayId, bool isNotify,
                                            CancellationToken ct) {
  return SpriteLoader::LoadImageFromAssetBundlePath(Png("room/display", roomDisplayId), nullptr,
                                                    isNotify, ct);
}

Task<> LoaderRoom::LoadRoomDisplayThumbnail(int roomDisplayId, Ref<Image> targetImage,
                                            bool isNotify, CancellationToken ct) {
  return Into(targetImage, Png("room/display/thumbnail", roomDisplayId), ct, isNotify);
}

SpriteTask LoaderRoom::GetRoomBgSprite(int roomBgId, bool isNotify, CancellationToken ct) {
  return SpriteLoader::LoadImageFromAssetBundlePath(Png("room/bg", roomBgId), nullptr, isNotify,
                                                    ct);
}

Task<> LoaderRoom::LoadRoomBgThumbnail(int roomBgId, Ref<Image> targetImage, bool isNotify,
                                       CancellationToken ct) {
  return Into(targetImage, Png("room/bg/thumbnail", roomBgId), ct, isNotify);
}

std::optional<std::string> LoaderRoom::RoomBromideBundle(int cardId, int exceed) {
  // The rows stay in a local because the iterator found next points into them. The search compares
  // the `exceed` value and not the position, so steps may have gaps: with steps 0, 2 and 4, asking
  // for 2 finds the second row and asking for 3 finds none.
  const auto steps = MasterDataAccessor::cardExceed.All(cardId);
  const auto step = std::ranges::find(steps, exceed, &DTOCardExceed::exceed);
  if (step == steps.end()) return std::nullopt;
  return LoaderCard::GetCardSpriteAssetBundlePath((*step)->image, AppliEnum::CardSizeType::L,
                                                  AppliEnum::CardImageType::Bg);
}

// The background and display come first, then the room items, then the bromides. Repeated items
// give repeated names, since nothing is filtered out here.
std::vector<std::string> LoaderRoom::FormationBundles(
    const RoomInfoUtil::FormationInfo& formation) {
  std::vector<std::string> bundles = {Png("room/bg", formation.bgItemId),
                                      Png("room/display", formation.displayItemId)};
  for (const auto& item : formation.roomItems) bundles.push_back(Png("room/item", item.roomItemId));
  for (const auto& bromide : formation.bromides) {
    // A bromide without a matching step is left out, so that one bad entry does not spoil the
    // list. Two room items and one such bromide give four names.
    if (auto bundle = RoomBromideBundle(bromide.cardId, bromide.exceed)) {
      bundles.push_back(std::move(*bundle));
    }
  }
  return bundles;
}

Task<> LoaderRoom::LoadRoomBromide(int cardId, int exceed, Ref<SpriteRenderer> spriteRenderer,
                                   bool isNotify, CancellationToken ct) {
  const std::optional<std::string> bundle = RoomBromideBundle(cardId, exceed);
  if (!bundle) {
    // Here a missing step is an error, because the caller asked for this one picture. As this is a
    // coroutine, the exception arrives through the task.
    throw std::runtime_error(fmt::format("card {} has no exceed step {}", cardId, exceed));
  }
  co_await SpriteLoader::LoadIntoRenderer(*bundle, spriteRenderer, isNotify, ct);
}

SpriteTask LoaderRoom::LoadRoomBromideFrame(int bromideFrameId, bool isNotify,
                                            CancellationToken ct) {
  // Returns before any bundle name is built, so frame 0 causes no download and no warning.
  if (bromideFrameId == 0) co_return nullptr;
  co_return co_await SpriteLoader::LoadImageFromAssetBundlePath(Png("room/bromide", bromideFrameId),
                                                                nullptr, isNotify, ct);
}

}  // namespace ostrel
