// The donation tab of the circle's board: each member's request for an item, with the number that
// one gift gives and the time left, and the circle's notes on donations, oldest at the top. From
// another member's request the player gives; the detail button leads to the donation page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "circle/board/guild_home_bbs_donation_cell.h"
#include "engine/core/asset.h"
#include "engine/ui/recycling_list.h"

namespace ostrel::AppliEnum {
enum class GuildBbsDonationCellType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class Template;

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
  void InsertLoadingRow() override;
  void RemoveLoadingRow() override;
  // The template that draws a row, or none for a kind that the tab does not know.
  const AssetPtr<Template>* TemplateOf(const GuildHomeBbsDonationCellViewData& row) const;

  AssetPtr<Template> _donationLoadingCellPrefab;
  AssetPtr<Template> _donationOtherCellPrefab;
  AssetPtr<Template> _donationOtherNoIconCellPrefab;
  AssetPtr<Template> _donationSelfCellPrefab;
  AssetPtr<Template> _donationSelfNoIconCellPrefab;
  AssetPtr<Template> _donationSystemCellPrefab;

  // The page that the last request brought, newest first.
  Rows<GuildBbsDonationModel> _guildBbsDonations;
  std::vector<GuildHomeBbsDonationCellViewDataPtr> _bbsCellViewData;
};

}  // namespace ostrel
