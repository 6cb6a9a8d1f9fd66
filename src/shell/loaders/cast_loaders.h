// The pictures of the members: cards, portraits, signatures and talk rooms.
#pragma once

#include <string_view>

#include "shell/loaders/picture_load.h"

namespace ostrel::AppliEnum {
// Declared without their values, which is enough for the signatures below. A scoped enum declared
// this way has int as its underlying type, so its definition must not choose another.
enum class CardImageType;
enum class CardSignColor;
enum class CardSignSize;
enum class CardSizeType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

// Gives paths only; the load is left to the caller.
struct LoaderCard {
  // Empty for a blank file name.
  static std::string GetCardSpriteAssetBundlePath(std::string_view cardFileName,
                                                  AppliEnum::CardSizeType type,
                                                  AppliEnum::CardImageType cardImageType);
  // Empty for colours other than BLACK and RAINBOW.
  static std::string GetSignSpriteAssetBundlePath(AppliEnum::CardSignSize signSize,
                                                  AppliEnum::CardSignColor signColor, int memberId);
  static std::string GetSignWhiteSpriteAssetBundlePath(int memberId);
};

// Loads go straight into the target. A method without a token gives the caller no way to cancel
// through it.
struct LoaderMember {
  static Task<> LoadImageSs(int memberId, Ref<Image> targetImage, CancellationToken ct = {});
  static Task<> LoadImageL(int memberId, std::string_view face, Ref<Image> targetImage,
                           CancellationToken ct = {});
  // Here face is the last part of one joined file name, while LoadImageL takes it as a file in the
  // member's folder.
  static Task<> LoadImageSD(int memberId, int seriesId, std::string_view face,
                            Ref<Image> targetImage, CancellationToken ct = {});
  static Task<> LoadImageCostume(int memberId, int index, Ref<Image> targetImage);
  // The same path that LoadImageName loads, for callers that load it themselves.
  static std::string GetImageNameAssetBundleName(int memberId);
  static Task<> LoadImageName(int memberId, Ref<Image> targetImage, CancellationToken ct = {});
  static SpriteTask LoadImageName2(int memberId, Ref<Image> targetImage, CancellationToken ct = {});
  static Task<> LoadImageThumbnail(int memberId, Ref<Image> targetImage, CancellationToken ct = {});
  // Takes the id of a member group, not of a member.
  static Task<> LoadUnitLogo(int memberGroupId, Ref<Image> targetImage);
  static SpriteTask LoadImageTanzaku(int memberId, Ref<Image> targetImage,
                                     CancellationToken ct = {});
};

// Where a path method and a load method share a name, the load uses that path, so a change to the
// path reaches both.
struct LoaderTalk {
  static std::string GetTalkPictureAssetPath(std::string_view filename);
  // For an <async-image> in a cell, whose latest load wins.
  static std::string GetTalkPictureThumbnailAssetPath(std::string_view filename);
  static std::string GetTalkStampAssetPath(std::string_view filename);
  static std::string GetTalkIconAssetPath(int iconId);
  static std::string GetTalkThemeBgAssetPath(int themeId);
  static Task<> LoadTalkPicture(std::string_view filename, Ref<Image> targetImage);
  static Task<> LoadTalkPictureThumbnail(std::string_view filename, Ref<Image> targetImage);
  static Task<> LoadTalkStamp(std::string_view filename, Ref<Image> targetImage);
  static Task<> LoadTalkIcon(int iconId, Ref<Image> targetImage);
  // Takes a member id and turns it into an icon id for LoadTalkIcon.
  static Task<> LoadTalkIconDefault(int memberId, Ref<Image> targetImage);
  static Task<> LoadTalkThemeBg(int themeId, Ref<Image> targetImage);
  // Has no path method beside it; the picture lies in the same folder per theme as the talk
  // background.
  static Task<> LoadTalkThemeHeader(int themeId, Ref<Image> targetImage);
  // A member's room shows the icon that the player has chosen for her.
  static Task<> LoadTalkRoomIcon(int talkRoomId, Ref<Image> targetImage);
};

}  // namespace ostrel
