/*
 * Turns the ids and names of cards, members and talk rooms into bundle paths, and loads the
 * pictures at such paths into an Image. Nothing is kept between calls. Apart from the talk room
 * icon, the load methods are plain functions that build the path and return a helper's task. Their
 * string_view arguments are therefore read before the call returns and need not live longer.
 */
#include "shell/loaders/cast_loaders.h"

#include "data/common/appli_enum/cards.h"
#include "data/master/talk_tables.h"
#include "data/stores/card_stores.h"
#include "engine/text/strings.h"
#include "shell/loaders/loader_support.h"

namespace ostrel {

using namespace loading;

namespace {

// Distance from a member id to the id of that member's default talk icon: member 12 has icon
// 100012.
constexpr int kDefaultTalkIconBase = 100000;

// Picks the folder by size and, where a size is split, by layer. M has one folder for the
// background and one for every other layer, LL has three, and L ignores the layer. LL with
// Character gives card/ll_2, and a size without a case of its own falls to card/s.
std::string_view CardFolder(AppliEnum::CardSizeType size, AppliEnum::CardImageType layer) {
  using enum AppliEnum::CardImageType;
  switch (size) {
    case AppliEnum::CardSizeType::M:
      return layer == Bg ? "card/m_1" : "card/m_2";
    case AppliEnum::CardSizeType::L:
      return "card/l";
    case AppliEnum::CardSizeType::LL:
      return layer == Bg ? "card/ll_1" : layer == Character ? "card/ll_2" : "card/ll_3";
    default:
      return "card/s";
  }
}

std::string_view SignFolder(AppliEnum::CardSignSize size) {
  if (size == AppliEnum::CardSignSize::LL) return "misc/textures/member/sign_ll";
  return size == AppliEnum::CardSignSize::L ? "misc/textures/member/sign_l" : "";
}

}  // namespace

std::string LoaderCard::GetCardSpriteAssetBundlePath(std::string_view cardFileName,
                                                     AppliEnum::CardSizeType type,
                                                     AppliEnum::CardImageType cardImageType) {
  return IsBlank(cardFileName) ? "" : Png(CardFolder(type, cardImageType), cardFileName);
}

// The number after the member id tells the colour: member 12 in RAINBOW at size L gives
// misc/textures/member/sign_l/12_1_png, and in BLACK the name is 12_0_png. Other colours get an
// empty path.
std::string LoaderCard::GetSignSpriteAssetBundlePath(AppliEnum::CardSignSize signSize,
                                                     AppliEnum::CardSignColor signColor,
                                                     int memberId) {
  using enum AppliEnum::CardSignColor;
  if (signColor != BLACK && signColor != RAINBOW) return "";
  return fmt::format("{}/{}_{}_png", SignFolder(signSize), memberId, signColor == RAINBOW ? 1 : 0);
}

// The white signature lies in a folder of the evolution page's animations, outside the size
// folders, so no size is asked for.
std::string LoaderCard::GetSignWhiteSpriteAssetBundlePath(int memberId) {
  return fmt::format("misc/animations/page/card/evolution/texture/sign_white/{}_png", memberId);
}

Task<> LoaderMember::LoadImageSs(int memberId, Ref<Image> targetImage, CancellationToken ct) {
  return IntoLiving(targetImage, Png("member/ss", memberId), ct);
}

// Faces are files in a folder per member: member 12 with face 3 asks for 12/3.
Task<> LoaderMember::LoadImageL(int memberId, std::string_view face, Ref<Image> targetImage,
                                CancellationToken ct) {
  return IntoLiving(targetImage, Png("member/l", fmt::format("{}/{}", memberId, face)), ct);
}

// Series, member and face are joined without separators, the series first although it is the
// second argument: member 13, series 2 and face 01 give 21301.
Task<> LoaderMember::LoadImageSD(int memberId, int seriesId, std::string_view face,
                                 Ref<Image> targetImage, CancellationToken ct) {
  return IntoLiving(targetImage, Png("member/sd", fmt::format("{}{}{}", seriesId, memberId, face)),
                    ct);
}

Task<> LoaderMember::LoadImageCostume(int memberId, int index, Ref<Image> targetImage) {
  return IntoLiving(targetImage, Png("member/costume", fmt::format("{}/{}", memberId, index)));
}

std::string LoaderMember::GetImageNameAssetBundleName(int memberId) {
  return Png("member/name", memberId);
}

Task<> LoaderMember::LoadImageName(int memberId, Ref<Image> targetImage, CancellationToken ct) {
  return IntoLiving(targetImage, GetImageNameAssetBundleName(memberId), ct);
}

// Reads member/name_2 rather than member/name, and returns the SpriteTask of SpriteLoader where
// LoadImageName returns a plain Task.
SpriteTask LoaderMember::LoadImageName2(int memberId, Ref<Image> targetImage,
                                        CancellationToken ct) {
  return SpriteLoader::LoadImageFromAssetBundlePath(Png("member/name_2", memberId), targetImage,
                                                    true, ct);
}

Task<> LoaderMember::LoadImageThumbnail(int memberId, Ref<Image> targetImage,
                                        CancellationToken ct) {
  return IntoLiving(targetImage, Png("member/thumbnail", memberId), ct);
}

Task<> LoaderMember::LoadUnitLogo(int memberGroupId, Ref<Image> targetImage) {
  return Into(targetImage, Png("unitlogo", memberGroupId));
}

SpriteTask LoaderMember::LoadImageTanzaku(int memberId, Ref<Image> targetImage,
                                          CancellationToken ct) {
  return SpriteLoader::LoadImageFromAssetBundlePath(Png("member/tanzaku", memberId), targetImage,
                                                    true, ct);
}

std::string LoaderTalk::GetTalkPictureAssetPath(std::string_view filename) {
  return Png("picture", filename);
}

std::string LoaderTalk::GetTalkPictureThumbnailAssetPath(std::string_view filename) {
  return Png("picture/thumbnail", filename);
}

std::string LoaderTalk::GetTalkStampAssetPath(std::string_view filename) {
  return Png("talkstamp", filename);
}

std::string LoaderTalk::GetTalkIconAssetPath(int iconId) {
  return Png("talkicon", iconId);
}

std::string LoaderTalk::GetTalkThemeBgAssetPath(int themeId) {
  return Png("talktheme", fmt::format("{}/bg_talk", themeId));
}

Task<> LoaderTalk::LoadTalkPicture(std::string_view filename, Ref<Image> targetImage) {
  return Into(targetImage, GetTalkPictureAssetPath(filename));
}

Task<> LoaderTalk::LoadTalkPictureThumbnail(std::string_view filename, Ref<Image> targetImage) {
  return Into(targetImage, GetTalkPictureThumbnailAssetPath(filename));
}

Task<> LoaderTalk::LoadTalkStamp(std::string_view filename, Ref<Image> targetImage) {
  return Into(targetImage, GetTalkStampAssetPath(filename));
}

Task<> LoaderTalk::LoadTalkIcon(int iconId, Ref<Image> targetImage) {
  return Into(targetImage, GetTalkIconAssetPath(iconId));
}

Task<> LoaderTalk::LoadTalkIconDefault(int memberId, Ref<Image> targetImage) {
  return LoadTalkIcon(memberId + kDefaultTalkIconBase, targetImage);
}

Task<> LoaderTalk::LoadTalkThemeBg(int themeId, Ref<Image> targetImage) {
  return Into(targetImage, GetTalkThemeBgAssetPath(themeId));
}

Task<> LoaderTalk::LoadTalkThemeHeader(int themeId, Ref<Image> targetImage) {
  return Into(targetImage, Png("talktheme", fmt::format("{}/header", themeId)));
}

// A room whose memberId is below 1 has a picture of its own, found by the room's id. For a
// member's room the icon id comes from the player's record of that member, so the result differs
// between players and the member store has to be filled first.
Task<> LoaderTalk::LoadTalkRoomIcon(int talkRoomId, Ref<Image> targetImage) {
  const int memberId = MasterDataAccessor::talkRoom.Get(talkRoomId)->memberId;
  if (memberId < 1) co_return co_await Into(targetImage, Png("talkroomicon", talkRoomId));
  const auto member = ServerData::userMember->GetByMasterId(memberId);
  // There is no fallback to the default icon: a member that the player lacks ends the load with
  // this error.
  if (!member) throw std::runtime_error(fmt::format("the player has no member {}", memberId));
  co_await LoadTalkIcon(member->talkIconId, targetImage);
}

}  // namespace ostrel
