// One tab title of an event page: in the page's tab strip, and once more as the selected tab's
// heading.
#pragma once

#include <functional>
#include <string>

#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class BaseFocusOnScrollView;
class Text;

struct EventTabUnitData : FocusOnCellItemData {
  std::string name;
  std::function<void(int)> onClick;  // Takes the tab's index; may be empty.
};

class EventTabUnit : public PagerCell<EventTabUnitData> {
  OSTREL_COMPONENT(EventTabUnit, FocusOnCell)

 public:
  using Data = EventTabUnitData;

  void OnClick();
  // In the strip, the name fades out as the tab slides in under the heading at the centre, which
  // names it there once.
  void UpdatePosition(float position) override;

 private:
  void Show(const Data& data) override;

  Ref<Text> _nameText;
};

class EventBasicRewardTabUnit : public EventTabUnit {
  OSTREL_COMPONENT(EventBasicRewardTabUnit, EventTabUnit)
};

class EventBasicRankingTabUnit : public EventTabUnit {
  OSTREL_COMPONENT(EventBasicRankingTabUnit, EventTabUnit)
};

// The tab strip of an event page, its records and the heading of the selected one.
struct EventTabs {
  std::vector<EventTabUnitData> records;
  int currentIndex = 0;

  // Fills the strip with one record per name, selects the first and shows it in the heading.
  void Initialize(std::vector<std::string> names, std::function<void(int)> onClick,
                  BaseFocusOnScrollView& strip, EventTabUnit& heading);
  // Makes `index` current and shows it in the heading.
  void Select(int index, EventTabUnit& heading);
};

}  // namespace ostrel
