// The home page's carousel of banners, which turns by itself.
#pragma once

#include <vector>

#include "data/master/mypage_tables.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class BaseFocusOnScrollView;
class Image;
class PagerIcon;

class BannerCell : public PagerCell<DtoPtr<DTOMypageBanner>> {
  OSTREL_COMPONENT(BannerCell, FocusOnCell)

  void Show(const DtoPtr<DTOMypageBanner>&) override {}
  // Does all the visible work of the cell, as Show is empty. The row is passed by value, so the
  // coroutine holds its own pointer while the picture loads.
  Task<> LoadPictures(DtoPtr<DTOMypageBanner> banner) override;
  void OnClickBanner();

  Ref<Image> _image;
};

class BannerList : public Component {
  OSTREL_COMPONENT(BannerList, Component)

 public:
  void Initialize();

 private:
  void Update() override;
  void OnChange(int index);

  Ref<BaseFocusOnScrollView> _scroll;
  Ref<Node> _pagerParent;
  Ref<PagerIcon> _pagerPrefab;
  // Seconds; 0 keeps it still.
  float _autoRotateTime = 0;

  // In banner order, since OnChange matches an icon's place to the index from the scroll. While it
  // is empty, Update does nothing.
  std::vector<Ref<PagerIcon>> _pagerIconList;
  // Seconds since the last turn or drag.
  float _pastTime = 0;
};

}  // namespace ostrel
