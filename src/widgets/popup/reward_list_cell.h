// One reward in a list, with its icon and its name: <reward-list-cell/> inside a <list-view>.
#pragma once

#include <string>

#include "data/common/appli_enum/rewards.h"
#include "data/common/reward_type.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;

struct RewardListRow {
  enum class CurrencyNameType { NONE, FREE, PAID };

  RewardType type{};
  int masterId = 0;
  int number = 0;
  int eventId = 0;
  int relationId = 0;
  CurrencyNameType currencyNameType = CurrencyNameType::NONE;
  // Unless blank, these two stand in for the reward's name and, as a reward string, for its icon.
  std::string packageName;
  std::string rewards;
  AppliEnum::ExtraRewardType extraRewardType = AppliEnum::ExtraRewardType::NONE;

  std::string Name() const;
};

class RewardListCell : public ListCell<RewardListRow> {
  OSTREL_COMPONENT(RewardListCell, ScrollRectViewCell)

 public:
  using Data = RewardListRow;
  using CurrencyNameType = Data::CurrencyNameType;

 protected:
  void Show(const Data& data) override;

 private:
  Ref<IconUnitComponent> _icon;
  Ref<BaseRichText> _name;
};

}  // namespace ostrel
