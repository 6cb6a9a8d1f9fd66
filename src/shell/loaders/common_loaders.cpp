/*
 * Maps ids, ranks, sizes and enum values to the names of shared pictures and starts their loads.
 * Small icons are picked by name from one bundle, while banners, jackets, emblems and backgrounds
 * are found by a path of their own. A value outside the known range is treated differently by each
 * method: no load, an empty name, a numbered folder or a common picture.
 */
#include "shell/loaders/common_loaders.h"

#include "data/common/appli_enum/cards.h"
#include "data/common/appli_enum/controls.h"
#include "shell/loaders/loader_support.h"

namespace ostrel {

using namespace loading;

namespace {

// Names the bundle and the asset apart, since the icons share common/textures; the other loads
// here pass a single path.
Task<> FromIconSheet(const Ref<Image>& image, std::string assetName) {
  return SpriteLoader::LoadImageFromAssetBundlePath("common/textures", std::move(assetName), image);
}

// The enum's number is the index into the names, so their order must follow the enum: 3 gives
// banner/l1. A number outside the names is used as it is, so 7 gives banner/7.
std::string BannerFolder(AppliEnum::BannerSize size) {
  constexpr std::array kNames = {"s1", "s2", "s3", "l1", "l2"};
  const int number = static_cast<int>(size);
  const bool isNamed = number >= 0 && number < std::ssize(kNames);
  return "banner/" + (isNamed ? kNames[number] : std::to_string(number));
}

// Rank 3 gives common_icon_score_3 for Type1 and common_icon_score_s_3 for Type2. Another type
// gives an empty name.
std::string RankIconName(int rank, AppliEnum::RankIconType type) {
  if (type == AppliEnum::RankIconType::Type1) return fmt::format("common_icon_score_{}", rank);
  return type == AppliEnum::RankIconType::Type2 ? fmt::format("common_icon_score_s_{}", rank) : "";
}

}  // namespace

Task<> LoaderCommon::LoadRankIcon(int rank, AppliEnum::RankIconType type, Ref<Image> targetImage) {
  return FromIconSheet(targetImage, RankIconName(rank, type));
}

Task<> LoaderCommon::LoadArtistRankIcon(int gradeId, Ref<Image> targetImage, CancellationToken ct) {
  return Into(targetImage, Png("artistrank", gradeId), ct);
}

// Grade and step are joined without a separator: grade 3 with step 2 asks for 32.
Task<> LoaderCommon::LoadArtistRankGradeStepIcon(int grade, int gradeStep, Ref<Image> targetImage,
                                                 CancellationToken ct) {
  return Into(targetImage, Png("artistrank_grade_step", fmt::format("{}{}", grade, gradeStep)), ct);
}

SpriteTask LoaderCommon::LoadMemberRankIcon(int gradeId, Ref<Image> targetImage,
                                            CancellationToken ct) {
  return SpriteLoader::LoadImageFromAssetBundlePath(Png("chararank", gradeId), targetImage, true,
                                                    ct);
}

Task<> LoaderCommon::LoadAttributeIcon(AppliEnum::AttributeId id, Ref<Image> targetImage) {
  using enum AppliEnum::AttributeId;
  // The empty task means that no load is started. The test relies on ATTRIBUTE_1 and ATTRIBUTE_4
  // being the lowest and highest attributes that have an icon.
  if (id < ATTRIBUTE_1 || id > ATTRIBUTE_4) return {};
  return FromIconSheet(targetImage, fmt::format("common_icon_attribute_{}", static_cast<int>(id)));
}

Task<> LoaderCommon::LoadAttributeStatusRankIcon(AppliEnum::AttributeStatusRank rank,
                                                 Ref<Image> targetImage) {
  using enum AppliEnum::AttributeStatusRank;
  if (rank < RANK_1 || rank > RANK_5) return {};
  return FromIconSheet(targetImage,
                       fmt::format("common_icon_statusrank_{}", static_cast<int>(rank)));
}

Task<> LoaderCommon::LoadEmblemIcon(int emblemId, Ref<Image> targetImage) {
  return Into(targetImage, Png("emblem", emblemId));
}

SpriteTask LoaderCommon::LoadBanner(AppliEnum::BannerSize size, std::string_view fileName,
                                    Ref<Image> targetImage) {
  return SpriteLoader::LoadImageFromAssetBundlePath(Png(BannerFolder(size), fileName), targetImage);
}

Task<> LoaderBg::Load(int bgId, Ref<Image> targetImage, bool isNotify, CancellationToken ct) {
  // The name is a temporary that the other overload sees only through a string_view. This works
  // because that overload builds its path before it returns; as a coroutine it could read the name
  // after it is gone.
  return Load("common_bg_" + Padded(bgId, 2), targetImage, isNotify, ct);
}

Task<> LoaderBg::Load(std::string_view fileName, Ref<Image> targetImage, bool isNotify,
                      CancellationToken ct) {
  // Backgrounds end in _jpg, so the path is written out here instead of going through Png.
  return Into(targetImage, fmt::format("misc/textures/bg/{}_jpg", fileName), ct, isNotify);
}

std::string LoaderMusic::GetJacketAssetBundleName(int musicId) {
  return Png("jacket", musicId);
}

Task<> LoaderMusic::LoadJacket(int musicId, Ref<Image> targetImage, CancellationToken ct) {
  return Into(targetImage, GetJacketAssetBundleName(musicId), ct);
}

Task<> LoaderProfile::LoadEmblem(int emblemId, Ref<Image> targetImage, CancellationToken ct) {
  return Into(targetImage, Png("emblem", emblemId), ct);
}

Task<> LoaderProfile::LoadProfileBg(int profileBgId, Ref<Image> targetImage) {
  if (profileBgId < 1) return LoaderBg::Load("common_bg_02", targetImage);
  return Into(targetImage, fmt::format("misc/textures/page/profile/bg/{}_jpg", profileBgId));
}

}  // namespace ostrel
