// The pictures with which a room is decorated.
#pragma once

#include <string_view>

#include "shell/loaders/picture_load.h"

namespace ostrel {

struct LoaderRoom {
  static SpriteTask GetRoomItemSprite(int roomItemId, bool isNotify = true,
                                      CancellationToken ct = {});
  static Task<> LoadRoomItemThumbnail(int roomItemId, Ref<Image> targetImage, bool isNotify = true,
                                      CancellationToken ct = {});
  static SpriteTask GetRoomDisplaySprite(int roomDisplayId, bool isNotify = true,
                                         CancellationToken ct = {});
  static Task<> LoadRoomDisplayThumbnail(int roomDisplayId, Ref<Image> targetImage,
                                         bool isNotify = true, CancellationToken ct = {});
  static SpriteTask GetRoomBgSprite(int roomBgId, bool isNotify = true, CancellationToken ct = {});
  static Task<> LoadRoomBgThumbnail(int roomBgId, Ref<Image> targetImage, bool isNotify = true,
                                    CancellationToken ct = {});
  // Fails when the card has no such exceed step.
  static Task<> LoadRoomBromide(int cardId, int exceed, Ref<SpriteRenderer> spriteRenderer,
                                bool isNotify = true, CancellationToken ct = {});
  // Null for 0, which means no frame.
  static SpriteTask LoadRoomBromideFrame(int bromideFrameId, bool isNotify = true,
                                         CancellationToken ct = {});
};

}  // namespace ostrel
