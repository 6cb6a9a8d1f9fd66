// Lists what the player has just received.
//
//   co_await AppliUiPopupManager::ShowRewardListPopup({.rewards = response->reward});
#pragma once

#include <string>
#include <vector>

#include "data/api/models/reward_models.h"
#include "shell/popup/base_popup.h"
#include "widgets/popup/reward_list_cell.h"

namespace ostrel {

std::string DefaultRewardListDescription();

struct RewardListParam {
  // When empty, the template's title stays.
  std::string title;
  std::string description = DefaultRewardListDescription();
  Rows<RewardModel> rewards;
  // What is no item, such as a mission's experience. These rows come first.
  std::vector<RewardListRow> extraRewards;
  std::string caution;
};

class RewardListPopup : public BasePopup {
  OSTREL_COMPONENT(RewardListPopup, BasePopup)

 public:
  using InitParam = RewardListParam;

  static constexpr char kPrefab[] = "common/prefabs/popup/reward/rewardlistpopup_prefab";

  // `onClose` runs however the popup is closed.
  void SetData(InitParam param, Callback onClose);

 private:
  Task<> OnClose(CloseType closeType) override;

  Ref<BaseRichText> _descriptionText;
  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _cautionArea;
  Ref<BaseRichText> _cautionText;
  Callback _onCloseCallback;
};

}  // namespace ostrel
