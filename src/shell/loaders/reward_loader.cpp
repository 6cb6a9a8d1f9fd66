/*
 * Chooses the icon for a reward and puts it into an image. LoadIconUnitImage decides by kind:
 * first the extra reward type, then the table of kinds that share one picture, then a switch that
 * uses the reward's ids. Items, currencies, tickets and thumbnails end in LoadImage, which asks
 * the catalogue before it loads. Room, stamp and event item pictures go to their own loaders, and
 * experience icons go straight to Into, so those do not pass that check.
 */
#include "shell/loaders/reward_loader.h"

#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/loaders/loader_support.h"
#include "shell/loaders/page_loaders.h"
#include "shell/loaders/room_loader.h"

namespace ostrel {

using namespace loading;

namespace {

// Every currency reward is drawn as this one.
constexpr int kRewardCurrencyId = 110001001;

// The kinds of reward whose every item has the same picture.
constexpr std::pair<RewardType, std::string_view> kThumbnails[] = {
    {RewardType::FAN, "fan"},
    {RewardType::EMBLEM, "emblem"},
    {RewardType::STORY, "story_main"},
    {RewardType::TALKICON, "bg_humi"},
    {RewardType::TALKTHEME, "bg_humi"},
    {RewardType::VOICE, "voice"},
    {RewardType::PROFILEBG, "bg_profile"},
    {RewardType::MYPAGEBG, "bg_mypage"},
    {RewardType::EVENTSTORY, "story_event"},
};

Task<> LoadExperienceIcon(AppliEnum::ExtraRewardType type, const Ref<Image>& image, bool isNotify,
                          const CancellationToken& ct) {
  using enum AppliEnum::ExtraRewardType;
  // The range test relies on the experience kinds lying next to each other in the enum, from
  // COLLECTION to SPECIAL. Another extra kind leaves the image as it was.
  if (type < CHALLENGE_EXP_COLLECTION || type > CHALLENGE_EXP_SPECIAL) return {};
  const std::string name = "exp_" + Padded(static_cast<int>(type), 2);
  return Into(image, Png("page/challenge/thumbnail", name), ct, isNotify);
}

}  // namespace

Task<> LoaderReward::LoadImage(std::string assetBundleName, Ref<Image> targetImage, bool isNotify,
                               CancellationToken ct) {
  // Asking the catalogue first means that a missing bundle starts no load; the old picture is
  // cleared instead, so that an earlier reward's icon does not stay on screen.
  if (AppliResourceManager::IsAssetBundleExists(assetBundleName)) {
    return Into(targetImage, std::move(assetBundleName), ct, isNotify);
  }
  if (targetImage) targetImage->SetSprite(nullptr);
  return {};
}

// Item ids are padded to four digits, so 12 gives "misc/textures/item/0012_png". The width is a
// minimum: 12345 keeps its five digits.
Task<> LoaderReward::LoadItemImage(int itemId, Ref<Image> targetImage, bool isNotify,
                                   CancellationToken ct) {
  return LoadImage(Png("item", Padded(itemId, 4)), targetImage, isNotify, ct);
}

Task<> LoaderReward::LoadCurrencyImage(Ref<Image> targetImage, int currencyId, bool isNotify,
                                       CancellationToken ct) {
  return LoadImage(Png("currency", currencyId), targetImage, isNotify, ct);
}

Task<> LoaderReward::LoadRecoveryImage(Ref<Image> targetImage, int recoveryId, bool isNotify,
                                       CancellationToken ct) {
  // An id below 1 stands for no particular recovery item and gets a common icon, whose bundle name
  // has no folder. Id 3 gives "misc/textures/stamina/3_png".
  return LoadImage(recoveryId < 1 ? "common_icon_other_04_on" : Png("stamina", recoveryId),
                   targetImage, isNotify, ct);
}

Task<> LoaderReward::LoadSelectTicketImage(int masterId, Ref<Image> targetImage, bool isNotify,
                                           CancellationToken ct) {
  return LoadImage(Png("select_ticket", masterId), targetImage, isNotify, ct);
}

Task<> LoaderReward::LoadTicketImage(int masterId, Ref<Image> targetImage, bool isNotify,
                                     CancellationToken ct) {
  return LoadImage(Png("ticket", masterId), targetImage, isNotify, ct);
}

Task<> LoaderReward::LoadThumbnailImage(std::string_view imageFileName, Ref<Image> targetImage,
                                        bool isNotify, CancellationToken ct) {
  return LoadImage(Png("thumbnail", imageFileName), targetImage, isNotify, ct);
}

Task<> LoaderReward::LoadIconUnitImage(RewardData data, Ref<Image> targetImage, bool isNotify,
                                       CancellationToken ct) {
  // An extra type settles the matter even when it has no icon: the code does not fall back to
  // `rewardType`.
  if (data.extraRewardType != AppliEnum::ExtraRewardType::NONE) {
    return LoadExperienceIcon(data.extraRewardType, targetImage, isNotify, ct);
  }
  // These kinds ignore `masterId`. Since the table is searched before the switch, a kind listed
  // here would never reach a case added below.
  for (const auto& [type, thumbnail] : kThumbnails) {
    if (type == data.rewardType) return LoadThumbnailImage(thumbnail, targetImage, isNotify, ct);
  }

  const int id = data.masterId;
  switch (data.rewardType) {
    using enum RewardType;
    // The reward's own id is not used here, so different currencies look the same.
    case CURRENCY:
      return LoadCurrencyImage(targetImage, kRewardCurrencyId, isNotify, ct);
    case RECOVERY:
      return LoadRecoveryImage(targetImage, id, isNotify, ct);
    case ITEM:
      return LoadItemImage(id, targetImage, isNotify, ct);
    case TICKET:
      return LoadTicketImage(id, targetImage, isNotify, ct);
    case SELECTTICKET:
      return LoadSelectTicketImage(id, targetImage, isNotify, ct);
    case TALK:
      return LoadImage(Png("page/story/thumbnail", "humi"), targetImage, isNotify, ct);
    case ROOMBG:
      return LoaderRoom::LoadRoomBgThumbnail(id, targetImage, isNotify, ct);
    case ROOMDISPLAY:
      return LoaderRoom::LoadRoomDisplayThumbnail(id, targetImage, isNotify, ct);
    case ROOMITEM:
      return LoaderRoom::LoadRoomItemThumbnail(id, targetImage, isNotify, ct);
    case STAMP:
      // The temporary string may die when this returns, because the stamp loader copies it into
      // the bundle name before it starts the load.
      return LoaderGuild::LoadImageStamp(std::to_string(id), targetImage, isNotify, ct);
    // Only this kind reads `eventId`, which must name an event in the table because the picture
    // lies in that event's folder.
    case EVENTITEM:
      return LoaderEvent::LoadItem(data.eventId, id, targetImage, isNotify, ct);
    default:
      return {};
  }
}

}  // namespace ostrel
