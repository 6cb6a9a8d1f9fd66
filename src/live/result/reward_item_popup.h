// The reward of one of a song's goals.
#pragma once

#include <string>

#include "engine/core/asset.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;
class Image;
class Sprite;

class RewardItemPopup : public BasePopup {
  OSTREL_COMPONENT(RewardItemPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/rewarditempopup_prefab";

  // Shows the first reward of a reward string.
  Task<> Initialize(std::string titleName, std::string rewards);
  void SetCondition(std::string title, std::string score, AssetPtr<Sprite> rank);

 private:
  Ref<IconUnitComponent> _iconUnit;
  Ref<BaseRichText> _itemName;
  Ref<BaseRichText> _title;
  Ref<BaseRichText> _score;
  Ref<Image> _rank;
};

}  // namespace ostrel
