// The donation tab of the circle's board: each member's request for an item, with the number that
// one gift gives and the time left, and the circle's notes on donations, oldest at the top. From
// another member's request the player gives; the detail button leads to the donation page.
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

namespace ostrel::AppliEnum {
enum class GuildBbsDonationCellType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;
class CardUnit;
class IconUnitComponent;
class Template;

// One row of the tab.
struct GuildHomeBbsDonationCellViewData {
  // None for the loading row.
  Row<GuildBbsDonationModel> guildBbsDonation;
  DtoPtr<DTOItem> recieveItem;
  std::string systemMessage;
  // The row above is a request by the same member: no name and no icon.
  bool isContiguous = false;
  bool isLeave = false;
  bool isClose = false;
  bool isLimitEnd = false;
  std::string limitTime;
  std::string elapsedTime;
  bool isUpdateTime = false;
  DateTime nowTime{};
  BbsAge age;
  int cellType = 0;
  std::function<void(Rows<GuildDonationOfferModel>, Rows<GuildModel>)> onSuccessDonation;
  std::function<void()> onSuccessDetail;
};

using GuildHomeBbsDonationCellViewDataPtr = std::shared_ptr<GuildHomeBbsDonationCellViewData>;

std::string BbsPostId(const GuildHomeBbsDonationCellViewData& row);
std::string BbsAuthorOf(const GuildHomeBbsDonationCellViewData& row);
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
  GuildHomeBbsDonationCellViewDataPtr _data;
  bool _isOpening = false;
};

class GuildHomeBbsDonationController : public GuildHomeBbsBaseController {
  OSTREL_COMPONENT(GuildHomeBbsDonationController, GuildHomeBbsBaseController)

 public:
  using CellType = AppliEnum::GuildBbsDonationCellType;
  static constexpr char LimitTimeFormat[] = "あと{0}";

  Task<> UpdateBbsMessages(SelectType selectType, bool isScrollTop) override;
  void SetBbsData(SelectType selectType, bool isScrollTop);
  bool SetBbsDonations(SelectType selectType);
  void OnSuccessDonation(Rows<GuildDonationOfferModel> donationOffers, Rows<GuildModel> guildInfo);
  void OnSuccessDetail();

  int GetNumberOfCells(RecyclingList& scroller) override;
  float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
  Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

  const std::vector<GuildHomeBbsDonationCellViewDataPtr>& CellRows() const {
    return _bbsCellViewData;
  }

 private:
  void MeasureCells() override;
  void InsertLoadingRow() override;
  void RemoveLoadingRow() override;
  struct CellTemplate {
    const AssetPtr<Template>* prefab;
    float height;
  };
  CellTemplate TemplateOf(const GuildHomeBbsDonationCellViewData& row) const;

  AssetPtr<Template> _donationLoadingCellPrefab;
  AssetPtr<Template> _donationOtherCellPrefab;
  AssetPtr<Template> _donationOtherNoIconCellPrefab;
  AssetPtr<Template> _donationSelfCellPrefab;
  AssetPtr<Template> _donationSelfNoIconCellPrefab;
  AssetPtr<Template> _donationSystemCellPrefab;

  // The page that the last request brought, newest first.
  Rows<GuildBbsDonationModel> _guildBbsDonations;
  std::vector<GuildHomeBbsDonationCellViewDataPtr> _bbsCellViewData;

  float _donationLoadingCellHeight = 0;
  float _donationOtherCellHeight = 0;
  float _donationOtherNoIconCellHeight = 0;
  float _donationSelfCellHeight = 0;
  float _donationSelfNoIconCellHeight = 0;
  float _donationSystemHeight = 0;
};

}  // namespace ostrel
