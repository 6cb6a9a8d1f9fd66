// The home page's place for the banners of campaigns. No table or answer describes a campaign, so
// it stays empty.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class Image;

class CampaignCell : public Component {
  OSTREL_COMPONENT(CampaignCell, Component)

 public:
  void Initialize() {}

 private:
  void OnClickCell() {}

  Ref<Image> _bannerImage;
};

class CampaignList : public Component {
  OSTREL_COMPONENT(CampaignList, Component)

 public:
  void Initialize() {}

 private:
  Ref<CampaignCell> _campaignCellPrefab;
  Ref<Node> _campaignListParent;
};

}  // namespace ostrel
