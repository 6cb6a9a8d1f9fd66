// A strip of banners, one per event that can be played now. It fills itself once, when it is first
// shown, and a banner leads to its event's top page.
#pragma once

#include "data/master/event_tables.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class BaseFocusOnScrollView;
class Image;

struct EventBannerCellData : FocusOnCellItemData {
  DtoPtr<DTOEvents> master;
};

class EventBannerCell : public PagerCell<EventBannerCellData> {
  OSTREL_COMPONENT(EventBannerCell, FocusOnCell)

 public:
  using Data = EventBannerCellData;

  void OnClick();

 private:
  // The banner stays hidden until its picture is there.
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<Image> _image;
  int _eventId = 0;
};

class EventBannerList : public Component {
  OSTREL_COMPONENT(EventBannerList, Component)

 public:
  // Only "basic" events have the top page and the tables behind it, so no other type is listed.
  static DtoVector<DTOEvents> GetBannerEventList(
      DateTime now = AppliDateTimeUtil::GetServerDateTime());

 private:
  void Awake() override;

  Ref<BaseFocusOnScrollView> _scroller;
};

}  // namespace ostrel
