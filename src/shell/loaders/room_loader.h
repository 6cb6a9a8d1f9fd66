// The pictures with which a room is decorated.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/loaders/picture_load.h"

namespace ostrel {

namespace RoomInfoUtil {
struct FormationInfo;
}  // namespace RoomInfoUtil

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
  // The card's picture that a bromide shows; none when the card has no such exceed step.
  static std::optional<std::string> RoomBromideBundle(int cardId, int exceed);
  // Every bundle that a page's wall, tiles and interiors are drawn from, so that a list of
  // pages can fetch them all at once rather than one page after another.
  static std::vector<std::string> FormationBundles(const RoomInfoUtil::FormationInfo& formation);
  // Null for 0, which means no frame.
  static SpriteTask LoadRoomBromideFrame(int bromideFrameId, bool isNotify = true,
                                         CancellationToken ct = {});
};

}  // namespace ostrel
