// One reward of a member's rank, as an icon with its count.
#pragma once

#include <optional>

#include "data/rules/data_convert_util.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class IconUnitComponent;

class MemberRankRewardItemCell : public Component {
  OSTREL_COMPONENT(MemberRankRewardItemCell, Component)

 public:
  // Without a reward, an empty item.
  Task<> Initialize(std::optional<DataConvertUtil::RewardData> reward);

 private:
  Ref<IconUnitComponent> _iconUnit;
};

}  // namespace ostrel
