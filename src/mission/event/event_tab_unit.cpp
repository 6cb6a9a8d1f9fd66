/*
 * Feeds an event page's tab strip and the heading that repeats the selected tab. EventTabs turns
 * the names into records, hands them to the strip and copies the current one into the heading. A
 * tap goes to the record's own action with its index, or else centres the tab.
 */
#include "mission/event/event_tab_unit.h"

#include "engine/scene/register.h"
#include "engine/ui/text.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

OSTREL_REGISTER(EventTabUnit, _nameText, OnClick);
OSTREL_REGISTER(EventBasicRewardTabUnit);
OSTREL_REGISTER(EventBasicRankingTabUnit);

void EventTabUnit::Show(const Data& data) {
  _nameText->SetText(data.name);
}

void EventTabUnit::UpdatePosition(float position) {
  FocusOnCell::UpdatePosition(position);
  // The heading is about as wide as a tab.
  _nameText->SetAlpha(AlphaBesideCentre(position));
}

// A tab without an action of its own is brought to the centre, which selects it.
void EventTabUnit::OnClick() {
  if (const Data& data = item(); data.onClick) {
    data.onClick(data.index);
  } else {
    OnClickCell();
  }
}

// The index is the number of records made so far, so three names get 0, 1 and 2, and the id is the
// same. Without names the strip is still given its empty list, but the heading keeps what it
// showed.
void EventTabs::Initialize(std::vector<std::string> names, std::function<void(int)> onClick,
                           BaseFocusOnScrollView& strip, EventTabUnit& heading) {
  records.clear();
  for (std::string& name : names) {
    EventTabUnitData record;
    record.index = static_cast<int>(records.size());
    record.id = record.index;
    record.name = std::move(name);
    record.onClick = onClick;
    records.push_back(std::move(record));
  }
  currentIndex = 0;
  strip.Initialize(records, 0);
  if (!records.empty()) Select(0, heading);
}

// Does not move the strip. The heading gets its own copy of the record, so refilling `records`
// later leaves it intact.
void EventTabs::Select(int index, EventTabUnit& heading) {
  currentIndex = index;
  heading.UpdateContent(std::make_shared<EventTabUnitData>(records.at(index)));
}

}  // namespace ostrel
