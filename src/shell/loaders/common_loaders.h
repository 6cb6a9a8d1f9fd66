// The pictures that many screens share: icons, banners, backgrounds, jackets and emblems.
#pragma once

#include <string_view>

#include "shell/loaders/picture_load.h"

namespace ostrel::AppliEnum {
// Only declared here, so a caller that names a value needs the enum's definition as well.
enum class AttributeId;
enum class AttributeStatusRank;
enum class BannerSize;
enum class RankIconType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

struct LoaderCommon {
  static Task<> LoadRankIcon(int rank, AppliEnum::RankIconType type, Ref<Image> targetImage);
  static Task<> LoadArtistRankIcon(int gradeId, Ref<Image> targetImage, CancellationToken ct = {});
  // Both numbers go into one file name, the grade first.
  static Task<> LoadArtistRankGradeStepIcon(int grade, int gradeStep, Ref<Image> targetImage,
                                            CancellationToken ct = {});
  static SpriteTask LoadMemberRankIcon(int gradeId, Ref<Image> targetImage,
                                       CancellationToken ct = {});
  // These two leave the image alone for TOTAL and for RANK_0.
  static Task<> LoadAttributeIcon(AppliEnum::AttributeId id, Ref<Image> targetImage);
  static Task<> LoadAttributeStatusRankIcon(AppliEnum::AttributeStatusRank rank,
                                            Ref<Image> targetImage);
  static Task<> LoadEmblemIcon(int emblemId, Ref<Image> targetImage);
  // size picks the folder and fileName the picture in it.
  static SpriteTask LoadBanner(AppliEnum::BannerSize size, std::string_view fileName,
                               Ref<Image> targetImage);
};

struct LoaderBg {
  // Short form for the numbered common backgrounds: the id is padded to two digits, so 2 means
  // common_bg_02.
  static Task<> Load(int bgId, Ref<Image> targetImage, bool isNotify = true,
                     CancellationToken ct = {});
  // fileName is given without its folder and without the _jpg ending, which the method adds.
  static Task<> Load(std::string_view fileName, Ref<Image> targetImage, bool isNotify = true,
                     CancellationToken ct = {});
};

struct LoaderMusic {
  // The path that LoadJacket uses, for callers that load the jacket in another way.
  static std::string GetJacketAssetBundleName(int musicId);
  static Task<> LoadJacket(int musicId, Ref<Image> targetImage, CancellationToken ct = {});
};

struct LoaderProfile {
  // Reads the same picture as LoaderCommon::LoadEmblemIcon, but can be given a token.
  static Task<> LoadEmblem(int emblemId, Ref<Image> targetImage, CancellationToken ct = {});
  // An id below 1 stands for the common background.
  static Task<> LoadProfileBg(int profileBgId, Ref<Image> targetImage);
};

}  // namespace ostrel
