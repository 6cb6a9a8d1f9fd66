// The last step of an event live's result: its points, then its rewards, then its story.
#pragma once

#include "live/result/ingame_event_data.h"

namespace ostrel {

class BaseRichText;

class IngameEventResultController : public Component {
  OSTREL_COMPONENT(IngameEventResultController, Component)

 public:
  // Shows the panel and opens its popups.
  void SetData(const IngameEventData::ResultEventData& eventData);

  // Whether the result has this step. Only the template sets it.
  bool IsEvent = false;

 private:
  void Awake() override { _parent->SetActive(false); }
  void SetText(const IngameEventData::ResultEventData& eventData);
  void ShowRewardsPopup();
  void ShowStoryPopup();
  void EndResult();

  Ref<Node> _parent;
  Ref<BaseRichText> _psylliumText;
  Ref<BaseRichText> _psylliumValueText;
  Ref<BaseRichText> _eventPointText;
  Ref<BaseRichText> _ScoreBonusText;
  Ref<BaseRichText> _specialBonusText;
  Ref<BaseRichText> _totalEventPointText;
  std::vector<IngameEventData::RewardEventData> _rewardEventDataList;
};

}  // namespace ostrel
