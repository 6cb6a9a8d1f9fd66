/*
 * Shows the event panel and leads on through a chain of callbacks. SetData fills the panel and
 * opens the rewards popup, which is handed ShowStoryPopup to open the next one. SetData does not
 * wait for either popup. EndResult leaves by the callback that the live itself holds.
 */
#include "live/result/ingame_event_result_controller.h"

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "live/music_ingame_base.h"
#include "live/result/music_event_popups.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(IngameEventResultController, IsEvent, _parent, _psylliumText, _psylliumValueText,
                _eventPointText, _ScoreBonusText, _specialBonusText, _totalEventPointText,
                EndResult);

void IngameEventResultController::SetData(const IngameEventData::ResultEventData& eventData) {
  _rewardEventDataList = eventData._rewardsEventDataList;
  // Awake has hidden the panel, so it stays out of sight until data arrives.
  _parent->SetActive(true);
  SetText(eventData);
  ShowRewardsPopup();
}

void IngameEventResultController::SetText(const IngameEventData::ResultEventData& eventData) {
  _psylliumText->SetText(eventData._psyllium);
  _psylliumValueText->SetText(eventData._psylliumValue);
  _eventPointText->SetText(eventData._eventPoint);
  _ScoreBonusText->SetText(eventData._scoreBonus);
  _specialBonusText->SetFormatText("{0}", eventData._specialBonus);
  _totalEventPointText->SetText(eventData._totalEventPoint);
}

void IngameEventResultController::ShowRewardsPopup() {
  ShowPopup<MusicEventRewardsPopup>(_rewardEventDataList,
                                    Bind(this, &IngameEventResultController::ShowStoryPopup));
}

void IngameEventResultController::ShowStoryPopup() {
  ShowPopup<MusicEventStoryPopup>();
}

void IngameEventResultController::EndResult() {
  // The callback may be empty, and then there is nothing to call.
  if (const auto leave = MusicIngameBase::instance->EndCallBack()) leave();
}

}  // namespace ostrel
