/*
 * Turns ids and names into bundle names and starts the loads that put those pictures into images.
 * Names are mostly built by Png from a folder and a file; event pictures go through EventPicture,
 * which needs the event's row in the master data first. The finished name is handed to Into, or,
 * for the guild and shop pictures, to IntoLiving, which starts no load when the image is already
 * gone. Nothing is remembered between calls.
 */
#include "shell/loaders/page_loaders.h"

#include "data/master/event_tables.h"
#include "shell/loaders/loader_support.h"

namespace ostrel {

using namespace loading;

namespace {

// The folder depends on the event's type, which only the table knows, so master data must be
// loaded before this is called. A row with type 2 and id 31 gives
// "misc/event/2/31/textures/bg_01_png" for "bg_01".
std::string EventPicture(int eventId, std::string_view name) {
  const auto event = MasterDataAccessor::events.Get(eventId);
  return fmt::format("misc/event/{}/{}/textures/{}_png", event->type, event->id, name);
}

}  // namespace

Task<> LoaderChallenge::LoadAchievementRankIcon(
    int rankId, ChallengeDataUtil::ChallengeAchievementCategory category, Ref<Image> targetImage) {
  if (category == ChallengeDataUtil::ChallengeAchievementCategory::NONE) return {};
  // Both numbers are padded to two digits: category 2 and rank 7 give
  // "misc/textures/page/challenge/achieverank_02/07_png".
  const std::string folder = "page/challenge/achieverank_" + Padded(static_cast<int>(category), 2);
  return Into(targetImage, Png(folder, Padded(rankId, 2)));
}

Task<> LoaderChallenge::LoadNormalIcon(std::string_view fileName, Ref<Image> targetImage) {
  return Into(targetImage, Png("page/challenge/normal_icon", fileName));
}

Task<> LoaderChallenge::LoadPremiumIcon(std::string_view fileName, Ref<Image> targetImage) {
  return Into(targetImage, Png("page/challenge/premium_icon", fileName));
}

Task<> LoaderChallenge::LoadBeginnerChallengeBanner(int groupId, Ref<Image> targetImage) {
  return Into(targetImage, Png("page/beginnermission", "missioncomp_banner_" + Padded(groupId, 2)));
}

// The item id becomes a subfolder entry and is not padded: item 5 ends in "textures/item/5_png".
std::string LoaderEvent::GetItemPath(int eventId, int itemId) {
  return EventPicture(eventId, fmt::format("item/{}", itemId));
}

// Being a coroutine, this reports a failed event lookup through the task it returns, whereas
// GetItemPath fails directly in its caller.
Task<> LoaderEvent::LoadItem(int eventId, int itemId, Ref<Image> targetImage, bool isNotify,
                             CancellationToken ct) {
  co_await Into(targetImage, GetItemPath(eventId, itemId), ct, isNotify);
}

Task<> LoaderEvent::LoadEventBg(int eventId, Ref<Image> targetImage) {
  co_await Into(targetImage, EventPicture(eventId, "bg_01"));
}

Task<> LoaderEvent::LoadEventMember(int eventId, Ref<Image> targetImage) {
  co_await Into(targetImage, EventPicture(eventId, "member_01"));
}

std::string LoaderEvent::GetEventLogoPath(int eventId) {
  return EventPicture(eventId, "logo");
}

Task<> LoaderEvent::LoadEventLogo(int eventId, Ref<Image> targetImage) {
  co_await Into(targetImage, GetEventLogoPath(eventId));
}

Task<> LoaderGuild::LoadImageRank(int guildLevel, Ref<Image> targetImage, CancellationToken ct) {
  return IntoLiving(targetImage, Png("circlerank", guildLevel), ct);
}

Task<> LoaderGuild::LoadImageStamp(std::string_view stampName, Ref<Image> targetImage,
                                   bool isNotify, CancellationToken ct) {
  return IntoLiving(targetImage, Png("circlestamp", stampName), ct, isNotify);
}

// The low background is number 02 and the high one 01, so the numbers run against the order of the
// names.
Task<> LoaderLoginBonus::LoadBgLow(int id, Ref<Image> targetImage) {
  return Into(targetImage, Png("loginbonus", fmt::format("{}/bg_02", id)));
}

Task<> LoaderLoginBonus::LoadBgHigh(int id, Ref<Image> targetImage) {
  return Into(targetImage, Png("loginbonus", fmt::format("{}/bg_01", id)));
}

Task<> LoaderShop::LoadImageShopThumbnail(std::string_view thumbnailName, Ref<Image> targetImage) {
  return IntoLiving(targetImage, Png("page/shop/thumbnail", thumbnailName));
}

Task<> LoaderShop::LoadImageShopDiaThumbnail(std::string_view thumbnailName,
                                             Ref<Image> targetImage) {
  return IntoLiving(targetImage, Png("page/shop_dia/thumbnail", thumbnailName));
}

}  // namespace ostrel
