/*
 * Turns the received rewards into list rows, fills in the texts around them, and keeps the
 * caller's callback until the popup closes.
 */
#include "widgets/popup/reward_list_popup.h"

#include "data/master/message_tables.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RewardListPopup, _descriptionText, _scrollRectView, _cautionArea, _cautionText);

std::string DefaultRewardListDescription() {
  return MessageClientMasterAccessor::GetMessage(MessageId::kRewardsReceived);
}

void RewardListPopup::SetData(InitParam param, Callback onClose) {
  _onCloseCallback = std::move(onClose);
  if (!param.title.empty()) SetTitle(std::move(param.title));
  _descriptionText->SetText(std::move(param.description));

  // The extra rows start the list and the rewards are appended: two extras and three rewards give
  // five rows.
  std::vector<RewardListRow> rows = std::move(param.extraRewards);
  for (const Row<RewardModel>& reward : param.rewards) {
    // The fields not set here keep their defaults, so these rows are named by type and ids, with
    // no word for paid or free.
    rows.push_back({.type = static_cast<RewardType>(reward->type),
                    .masterId = reward->masterId,
                    .number = reward->number,
                    .eventId = reward->eventId,
                    .relationId = reward->relationId});
  }
  _scrollRectView->SetItems(std::move(rows));

  // Must be read before the next line moves the text away.
  _cautionArea->SetActive(!param.caution.empty());
  _cautionText->SetText(std::move(param.caution));
}

Task<> RewardListPopup::OnClose(CloseType) {
  CallIfSet(_onCloseCallback);
  return {};
}

}  // namespace ostrel
