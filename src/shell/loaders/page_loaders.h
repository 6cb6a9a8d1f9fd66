// The pictures of missions, events, circles, login bonuses and shops.
#pragma once

#include <string_view>

#include "data/common/challenge_type.h"
#include "shell/loaders/picture_load.h"

namespace ostrel {

// The bundle name is built before each of these returns, so a `fileName` view has to stay valid
// only for the call, not for the whole load.
struct LoaderChallenge {
  // Leaves the image alone for NONE.
  static Task<> LoadAchievementRankIcon(int rankId,
                                        ChallengeDataUtil::ChallengeAchievementCategory category,
                                        Ref<Image> targetImage);
  static Task<> LoadNormalIcon(std::string_view fileName, Ref<Image> targetImage);
  static Task<> LoadPremiumIcon(std::string_view fileName, Ref<Image> targetImage);
  // The group id is padded to two digits, so group 3 asks for "missioncomp_banner_03".
  static Task<> LoadBeginnerChallengeBanner(int groupId, Ref<Image> targetImage);
};

// Each fails for an event that the table lacks.
struct LoaderEvent {
  // Gives only the bundle name and starts no load; LoadItem uses the same name, so the two cannot
  // drift apart.
  static std::string GetItemPath(int eventId, int itemId);
  static Task<> LoadItem(int eventId, int itemId, Ref<Image> targetImage, bool isNotify = true,
                         CancellationToken ct = {});
  static Task<> LoadEventBg(int eventId, Ref<Image> targetImage);
  static Task<> LoadEventMember(int eventId, Ref<Image> targetImage);
  static std::string GetEventLogoPath(int eventId);
  static Task<> LoadEventLogo(int eventId, Ref<Image> targetImage);
};

// Both do nothing for an image that is gone at the time of the call.
struct LoaderGuild {
  static Task<> LoadImageRank(int guildLevel, Ref<Image> targetImage, CancellationToken ct = {});
  static Task<> LoadImageStamp(std::string_view stampName, Ref<Image> targetImage,
                               bool isNotify = true, CancellationToken ct = {});
};

struct LoaderLoginBonus {
  static Task<> LoadBgLow(int id, Ref<Image> targetImage);
  static Task<> LoadBgHigh(int id, Ref<Image> targetImage);
};

// The two differ only in their folder, and both skip an image that is already gone.
struct LoaderShop {
  static Task<> LoadImageShopThumbnail(std::string_view thumbnailName, Ref<Image> targetImage);
  static Task<> LoadImageShopDiaThumbnail(std::string_view thumbnailName, Ref<Image> targetImage);
};

}  // namespace ostrel
