/*
 * Registers the two campaign components with their fields and the cell's click handler.
 */
#include "mypage/home/campaign_list.h"

#include "engine/scene/register.h"
#include "engine/ui/image.h"

namespace ostrel {

OSTREL_REGISTER(CampaignCell, _bannerImage, OnClickCell);
OSTREL_REGISTER(CampaignList, _campaignCellPrefab, _campaignListParent);

}  // namespace ostrel
