#include "shell/loaders/room_loader.h"

#include "data/common/appli_enum/cards.h"
#include "data/master/card_tables.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/loader_support.h"

namespace ostrel {

using namespace loading;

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

Task<> LoaderRoom::LoadRoomBromide(int cardId, int exceed, Ref<SpriteRenderer> spriteRenderer,
                                   bool isNotify, CancellationToken ct) {
  const auto steps = MasterDataAccessor::cardExceed.All(cardId);
  const auto step = std::ranges::find(steps, exceed, &DTOCardExceed::exceed);
  if (step == steps.end()) {
    throw std::runtime_error(fmt::format("card {} has no exceed step {}", cardId, exceed));
  }
  const std::string bundle = LoaderCard::GetCardSpriteAssetBundlePath(
      (*step)->image, AppliEnum::CardSizeType::L, AppliEnum::CardImageType::Bg);
  co_await SpriteLoader::LoadIntoRenderer(bundle, spriteRenderer, isNotify, ct);
}

SpriteTask LoaderRoom::LoadRoomBromideFrame(int bromideFrameId, bool isNotify,
                                            CancellationToken ct) {
  if (bromideFrameId == 0) co_return nullptr;
  co_return co_await SpriteLoader::LoadImageFromAssetBundlePath(Png("room/bromide", bromideFrameId),
                                                                nullptr, isNotify, ct);
}

}  // namespace ostrel
