// The popups that follow the event panel of a result.
#pragma once

#include "live/result/ingame_event_data.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;

// One row of the reward list, redrawn from a single entry whenever Show is called.
class IngameResultCell : public ListCell<IngameEventData::RewardEventData> {
  OSTREL_COMPONENT(IngameResultCell, ScrollRectViewCell)

  void Show(const IngameEventData::RewardEventData& reward) override;

  Ref<BaseRichText> _pointText;
  Ref<BaseRichText> _itemNameText;
  Ref<IconUnitComponent> _icon;
};

// Lists the rewards of an event. Initialize takes over the entries and the callback, so the caller
// need not keep either alive.
class MusicEventRewardsPopup : public BasePopup {
  OSTREL_COMPONENT(MusicEventRewardsPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/musicingameresult/resulteventrewardpopup_prefab";

  // `onClose` runs however the popup closes.
  void Initialize(std::vector<IngameEventData::RewardEventData> datas, Callback onClose);

 private:
  Ref<ScrollRectView> _scrollRectView;
};

// Adds only its own prefab path to BasePopup, so whatever it shows comes from the prefab and the
// base class.
class MusicEventStoryPopup : public BasePopup {
  OSTREL_COMPONENT(MusicEventStoryPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/musicingameresult/eventstorypopup_prefab";
};

}  // namespace ostrel
