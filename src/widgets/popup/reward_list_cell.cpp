/*
 * Shows a reward's name and icon. The name is chosen in a fixed order: the package's name, then
 * that of an extra reward, then that of the ordinary reward.
 */
#include "widgets/popup/reward_list_cell.h"

#include "data/master/message_tables.h"
#include "data/rules/reward_util.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RewardListCell, _icon, _name);

std::string RewardListRow::Name() const {
  if (!IsBlank(packageName)) return packageName;
  // For an extra reward the type and the ids play no part in the name.
  if (extraRewardType != AppliEnum::ExtraRewardType::NONE) {
    return RewardUtil::GetExtraRewardName(extraRewardType);
  }
  const std::string name = RewardUtil::GetRewardName(type, masterId, eventId, relationId);
  // Only a currency marked as paid or free goes on to get that word in brackets after its name.
  if (type != RewardType::CURRENCY || currencyNameType == CurrencyNameType::NONE) return name;

  const int kind = currencyNameType == CurrencyNameType::PAID ? MessageId::kPaid : MessageId::kFree;
  return Format("{0}({1})", name, MessageClientMasterAccessor::GetMessage(kind));
}

void RewardListCell::Show(const Data& data) {
  _name->SetText(data.Name());
  // The icon depends on `rewards` alone and the name on `packageName`, so a row may replace one
  // without the other.
  if (IsBlank(data.rewards)) {
    _icon->SetData({.rewardType = data.type,
                    .masterId = data.masterId,
                    .count = data.number,
                    .eventId = data.eventId,
                    .extraRewardType = data.extraRewardType});
  } else {
    _icon->SetPackage(data.rewards);
  }
}

}  // namespace ostrel
