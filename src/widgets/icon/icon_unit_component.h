// The icon of any reward or item, with its count: <icon-unit>. A long tap opens its details.
//
//   _icon->SetData({.rewardType = RewardType::ITEM, .masterId = itemId, .count = 3});
#pragma once

#include <functional>
#include <string_view>

#include "data/common/appli_enum/rewards.h"
#include "data/common/reward_type.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class CardUnit;

namespace DataConvertUtil {
struct RewardData;
}

class IconUnitComponent : public Component {
  OSTREL_COMPONENT(IconUnitComponent, Component)

 public:
  enum class Size { CUSTOM, S, M, L };

  struct Data {
    RewardType rewardType{};
    int masterId = 0;
    int count = 0;
    bool isShowCount = true;
    int cardExceedLevel = 0;
    int eventId = 0;
    std::function<void()> onClick;
    AppliEnum::ExtraRewardType extraRewardType = AppliEnum::ExtraRewardType::NONE;
  };

  // None of these waits for the picture: PictureLoad does.
  Task<> SetData(Data data);
  Task<> SetData(const DataConvertUtil::RewardData& rewardData, std::function<void()> onClick);
  // The first reward of a reward string. Among several, it shows no count.
  Task<> SetPackage(std::string_view rewardsStr);

  // Sizes the unit to a share of its full size; CUSTOM keeps the size that the template gave it.
  void SetSize(Size size);
  void SetDisable(bool isDisable);

  // The load of the picture last set. It fails when that picture cannot be shown, and ends
  // cancelled when another replaces it. A card's picture is its card unit's business.
  Task<> PictureLoad() const { return _pictureLoad; }

  void OnClick();
  Task<> OnLongTap();

 private:
  void Awake() override { SetSize(_size); }
  void ShowCard();
  void LoadPicture();
  void ShowCount();

  Size _size = Size::CUSTOM;
  Ref<BaseAsyncImage> _mainImage;
  OptionalRef<Node> _countObject;
  OptionalRef<BaseRichText> _count;
  Ref<Node> _iconObject;
  Ref<CardUnit> _cardUnit;
  bool _isShowDetail = true;

  Data _data;
  CancellationSource _mainImageLoadTaskCancellation;
  Task<> _pictureLoad;
};

}  // namespace ostrel
