/*
 * Fills the event reward popup, whose entries go to the scroll view and are shown by cells as
 * points, name and icon.
 */
#include "live/result/music_event_popups.h"

#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(IngameResultCell, _pointText, _itemNameText, _icon);

void IngameResultCell::Show(const IngameEventData::RewardEventData& reward) {
  _pointText->SetFormatText("{0}pt", reward._point);
  _itemNameText->SetText(reward._itemName);
  _icon->SetData(reward._iconData);
}

OSTREL_REGISTER(MusicEventRewardsPopup, _scrollRectView);

void MusicEventRewardsPopup::Initialize(std::vector<IngameEventData::RewardEventData> datas,
                                        Callback onClose) {
  // The callback is told nothing of how the popup was closed, and it may be unset.
  SetCallbackClose([onClose = std::move(onClose)](CloseType) { CallIfSet(onClose); });
  _scrollRectView->SetItems(std::move(datas));
}

OSTREL_REGISTER(MusicEventStoryPopup);

}  // namespace ostrel
