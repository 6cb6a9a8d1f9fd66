// Counts beside an icon: what is held, what will be spent, and what will be left.
#pragma once

#include <cstdint>
#include <string>

#include "shell/loaders/reward_loader.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel::AppliEnum {
enum class FontColorType : std::uint32_t;
}  // namespace ostrel::AppliEnum

namespace ostrel {

// A small icon and a number: <item-count>.
class ItemCountUnit : public Component {
  OSTREL_COMPONENT(ItemCountUnit, Component)

 public:
  struct Data {
    LoaderReward::RewardData rewardData;
    int count = 0;
  };

  Task<> UpdateView(Data data);

 private:
  Ref<Image> _icon;
  // An icon alone does not tell one gem or ticket from another, so a counter names what it counts.
  OptionalRef<BaseRichText> _textName;
  Ref<BaseRichText> _textCount;
};

// A small icon and "before → after": <icon-before-after>.
class IconBeforeAfterUnit : public Component {
  OSTREL_COMPONENT(IconBeforeAfterUnit, Component)

 public:
  Task<> SetData(std::string assetPath, int beforeCount, int afterCount);
  Task<> SetIconImage(std::string assetPath);

  int beforeCount() const { return _beforeCount; }
  void SetBeforeCount(int count);
  int afterCount() const { return _afterCount; }
  void SetAfterCount(int count);
  void SetBeforeTextColor(AppliEnum::FontColorType type);
  void SetAfterTextColor(AppliEnum::FontColorType type);

 private:
  Ref<Image> _iconImage;
  Ref<BaseRichText> _beforeText;
  Ref<BaseRichText> _afterText;
  int _beforeCount = 0;
  int _afterCount = 0;
};

// An icon, how many the player holds, and either the cost or the amount after: <possession-info>.
class PossessionInfoUnit : public Component {
  OSTREL_COMPONENT(PossessionInfoUnit, Component)

 public:
  struct Data {
    IconUnitComponent::Data iconUnitData;
    // What the icon stands for, beside it; empty names the reward of the icon, as "ダイヤ" where
    // the amount is of all diamonds, so a caller counting paid ones alone says "有償ダイヤ".
    std::string name;
    int possessionValue = 0;
    // With 0 or more it is shown, and otherwise `afterValue`.
    int consumValue = -1;
    int afterValue = -1;
  };

  void SetView(Data data);
  // The amount held turns pink when it is not enough.
  void SetViewConsum(int consumValue);
  void SetViewAfter(int afterValue);

 private:
  Ref<IconUnitComponent> _icon;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textCurrentValue;
  Ref<Node> _typeConsum;
  Ref<BaseRichText> _textConsum;
  Ref<Node> _typeUp;
  Ref<BaseRichText> _textAfterValueUp;
  Ref<Node> _typeDown;
  Ref<BaseRichText> _textAfterValueDown;
  Data _data;
};

}  // namespace ostrel
