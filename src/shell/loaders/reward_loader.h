// The icon of anything that a player can be given.
#pragma once

#include <string_view>

#include "data/common/appli_enum/rewards.h"
#include "data/common/reward_type.h"
#include "shell/loaders/picture_load.h"

namespace ostrel {

struct LoaderReward {
  struct RewardData {
    RewardType rewardType{};
    int masterId = 0;
    int cardExceedLevel = 0;
    int eventId = 0;
    // Holds over `rewardType`.
    AppliEnum::ExtraRewardType extraRewardType = AppliEnum::ExtraRewardType::NONE;
  };

  // Clears the image when the catalogue lacks the bundle, even while shipped bundles are in force.
  static Task<> LoadImage(std::string assetBundleName, Ref<Image> targetImage, bool isNotify = true,
                          CancellationToken ct = {});
  static Task<> LoadItemImage(int itemId, Ref<Image> targetImage, bool isNotify = true,
                              CancellationToken ct = {});
  static Task<> LoadCurrencyImage(Ref<Image> targetImage, int currencyId, bool isNotify = true,
                                  CancellationToken ct = {});
  static Task<> LoadRecoveryImage(Ref<Image> targetImage, int recoveryId, bool isNotify = true,
                                  CancellationToken ct = {});
  static Task<> LoadSelectTicketImage(int masterId, Ref<Image> targetImage, bool isNotify = true,
                                      CancellationToken ct = {});
  static Task<> LoadTicketImage(int masterId, Ref<Image> targetImage, bool isNotify = true,
                                CancellationToken ct = {});
  static Task<> LoadThumbnailImage(std::string_view imageFileName, Ref<Image> targetImage,
                                   bool isNotify = true, CancellationToken ct = {});
  // Leaves the image alone for a kind of reward without an icon, such as a card.
  static Task<> LoadIconUnitImage(RewardData data, Ref<Image> targetImage, bool isNotify = true,
                                  CancellationToken ct = {});
};

}  // namespace ostrel
