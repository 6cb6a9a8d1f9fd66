// A row of the board's donation tab, and the cell that draws it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "data/master/item_tables.h"
#include "engine/core/asset.h"
#include "engine/text/date_format.h"
#include "engine/ui/recycling_list.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class IconUnitComponent;

// One row of the tab.
struct GuildHomeBbsDonationCellViewData {
  // None for the loading row.
  Row<GuildBbsDonationModel> guildBbsDonation;
  // Filled only when the post carries a donation, so a reader has to allow for none.
  DtoPtr<DTOItem> recieveItem;
  std::string systemMessage;
  // The row above is a request by the same member: no name and no icon.
  bool isContiguous = false;
  bool isLeave = false;
  // True for every donation status other than 1: status 1 leaves the row open, status 2 closes it.
  bool isClose = false;
  // Worked out when SetBbsDonations builds the row, as is limitTime below, and both keep their
  // defaults for a post without a donation.
  bool isLimitEnd = false;
  std::string limitTime;
  std::string elapsedTime;
  bool isUpdateTime = false;
  DateTime nowTime{};
  BbsAge age;
  // A CellType kept as an int. Together with isContiguous it decides the template, and so the
  // height of the row.
  int cellType = 0;
  std::function<void(Rows<GuildDonationOfferModel>, Rows<GuildModel>)> onSuccessDonation;
  std::function<void()> onSuccessDetail;
};

using GuildHomeBbsDonationCellViewDataPtr = std::shared_ptr<GuildHomeBbsDonationCellViewData>;

std::string BbsPostId(const GuildHomeBbsDonationCellViewData& row);
std::string BbsAuthorOf(const GuildHomeBbsDonationCellViewData& row);
// Gives the flag by reference, so that code shared by both tabs can read and set it under one
// name; the overload for message rows gives isNoIcon.
inline bool& ContinuesRun(GuildHomeBbsDonationCellViewData& row) {
  return row.isContiguous;
}

class GuildHomeBbsDonationCell : public ScrollCell {
  OSTREL_COMPONENT(GuildHomeBbsDonationCell, ScrollCell)

 public:
  void SetData(GuildHomeBbsDonationCellViewDataPtr data);
  void RefreshCellView() override;
  void UpdateElapsedTime();
  Task<> UpdateDonationInfo();
  Task<> OnClickDonation();
  void OnClickDetail();

  const GuildHomeBbsDonationCellViewDataPtr& Data() const { return _data; }

 private:
  // One class serves the templates with and without icon and the system and loading ones, so a
  // part can be absent.
  OptionalRef<CardUnit> _userIcon;
  OptionalRef<Node> _emptyIcon;
  OptionalRef<BaseRichText> _userName;
  OptionalRef<Node> _leaveText;
  OptionalRef<BaseRichText> _systemMessage;
  OptionalRef<BaseRichText> _limitTime;
  OptionalRef<BaseRichText> _elapsedTime;
  OptionalRef<Node> _donationEnable;
  OptionalRef<Node> _donationDisable;
  OptionalRef<IconUnitComponent> _recieveItemIcon;
  OptionalRef<BaseRichText> _recieveItemName;
  OptionalRef<BaseRichText> _recieveItemCount;
  // Shared with the controller's list: a change made to the row there shows here at the next
  // refresh.
  GuildHomeBbsDonationCellViewDataPtr _data;
  bool _isOpening = false;
};

}  // namespace ostrel
