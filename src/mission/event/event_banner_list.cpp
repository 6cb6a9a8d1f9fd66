/*
 * Narrows the playable events down to the basic ones and hands them to the scroller as cell
 * records, or hides the whole strip when none remain. A cell remembers its event's id for the
 * click, and the same id gives the name of its picture.
 */
#include "mission/event/event_banner_list.h"

#include <fmt/format.h>

#include "data/common/appli_enum/controls.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/loaders/common_loaders.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

OSTREL_REGISTER(EventBannerCell, _image, OnClick);
OSTREL_REGISTER(EventBannerList, _scroller);

void EventBannerCell::Show(const Data& data) {
  _eventId = data.master->id;
  _image->SetActive(false);
}

Task<> EventBannerCell::LoadPictures(Data data) {
  co_await LoaderCommon::LoadBanner(AppliEnum::BannerSize::S3,
                                    fmt::format("banner_event_{}", data.master->id), _image);
  // Reached only once the awaited load has returned, which undoes the hiding in Show.
  _image->SetActive(true);
}

void EventBannerCell::OnClick() {
  Destination::EventBasicTop(_eventId);
}

DtoVector<DTOEvents> EventBannerList::GetBannerEventList(DateTime now) {
  auto events = EventsMasterAccessor::GetPlayableEventList(now);
  std::erase_if(events, [](const auto& row) { return row->type != "basic"; });
  return events;
}

void EventBannerList::Awake() {
  const auto events = GetBannerEventList();
  if (events.empty()) {
    SetActive(false);
    return;
  }
  std::vector<EventBannerCell::Data> list;
  for (const auto& event : events) {
    EventBannerCell::Data data;
    // The size is read before the record is added, so ids run 0, 1, 2 in list order.
    data.id = static_cast<int>(list.size());
    data.master = event;
    list.push_back(std::move(data));
  }
  _scroller->Initialize(std::move(list), 0);
}

}  // namespace ostrel
