// The first page of the news: a row of banners over a list of titles.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/home_models.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class ScrollRectView;

class InformationListPage : public Component {
  OSTREL_COMPONENT(InformationListPage, Component)

 public:
  // The banners are made here, once, and do not change with the tab.
  Task<> Initialize(Rows<InformationModel> informationDatas);
  void UpdateTitleData(const Rows<InformationModel>& notices);
  void ListScrollToTop();

  // Each is given the notice's id.
  std::function<void(std::string)> OnClickTitleCellCallback;
  std::function<void(std::string)> OnClickBannerCellCallback;

 private:
  void OnClickTitle(int index);
  void OnClickBanner(int index);

  Ref<ScrollRectView> _bannerScrollRectView;
  Ref<ScrollRectView> _titleScrollRectView;
};

}  // namespace ostrel
