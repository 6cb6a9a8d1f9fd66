// The circle's donations: the members' open requests for items, the gifts left today, and the
// way to a new request, which waits a while after the last one.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/guild_models.h"
#include "data/api/models/item_models.h"
#include "data/master/item_tables.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/scene_scheduler.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;
class SwitchingButton;

struct GuildDonationSceneContext : BaseUISceneContext {
  // Nobody fills these; the page reads the store.
  Rows<GuildDonationModel> donations;
  std::string donationLimitReleaseAt;
  int donationLimitCount = 0;
};

class GuildDonationScheduler : public BaseChangeSceneTaskScheduler<GuildDonationSceneContext> {
 public:
  static constexpr char kPage[] = "misc/prefabs/page/guild/donation/guild_donation_content_prefab";
  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 protected:
  void Init() override;
};

// One request as a cell shows it. AddTradeItem fills it, and each rebuild of the list makes new
// records.
struct GuildDonationCellData : GridViewItemData {
  std::string tradeId;
  bool isSelf = false;
  Row<GuildDonationModel> donationInfo;
  DtoPtr<DTOItem> receiveItem;
  // What the player owns of receiveItem, 0 without a row for it.
  int haveCount = 0;
  // The player's remaining gifts over all requests, so the rows of one build carry the same
  // number.
  int limitCount = 0;
  // Finished display text, worked out when the list is built; it does not count down by itself.
  std::string limitTime;
  // Enough items owned and a gift left. It takes no account of isSelf; the cell hides the button
  // on the player's own requests.
  bool isCanDonation = false;
  // Receives the row's index and the offers of the answer after an accepted gift.
  std::function<void(int, Rows<GuildDonationOfferModel>)> onSuccess;
};

class GuildDonationCell : public GridCell<GuildDonationCellData> {
  OSTREL_COMPONENT(GuildDonationCell, GridViewCell)

 public:
  using Data = GuildDonationCellData;
  static constexpr char RequestText[] = "あなたのリクエスト";
  static constexpr char NameFormat[] = "{0}さんのリクエスト";
  static constexpr char DonationLimit[] = "本日の寄付上限に到達したため、寄付ができません";
  static constexpr char NotOwnedText[] = "対象のアイテムを所持していません";

  Task<> OnClickDonation();

 private:
  void Show(const Data& data) override;

  Ref<Node> _labelOther;
  Ref<Node> _labelSelf;
  Ref<Node> _donationButton;
  Ref<Node> _donationDisable;
  Ref<BaseRichText> _labelText;
  Ref<BaseRichText> _labelTimeLeft;
  Ref<IconUnitComponent> _receiveItemIcon;
  Ref<BaseRichText> _receiveItemName;
  Ref<BaseRichText> _receiveItemCount;
  // The item whose icon was last set; -1 before the first Show, which differs from the 0 used for
  // a missing item.
  int _nowItemId = -1;
};

class GuildDonationPrefabsSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(GuildDonationPrefabsSceneController, BasePrefabSceneController)

 public:
  enum class SwitchType { ALL = 0, YOUR = 1 };
  static constexpr char DonationLimitFormat[] = "{0}/{1}";
  static constexpr char DonationLimitDescription[] =
      "寄付リクエスト後は一定時間\n新しいリクエストができません";

  void OnClickSwitching();
  Task<> OnClickRequest();
  void SetDonationList(bool isScrollTop);
  void SetSwitchButton();
  Task<> UpdateDonations();
  void OnSuccessDonation(int index, Rows<GuildDonationOfferModel> donationOffers);

  // Counts the rows left after the ALL or YOUR filter, which can be fewer than _donations holds.
  int RowCount() const;

 private:
  Task<> OnCreate() override;
  // Adds one row or none, and raises index only when it adds one.
  void AddTradeItem(int& index, const std::string& selfPlayerId,
                    const Row<GuildDonationModel>& donation, const std::string& limitTime);

  Ref<SwitchingButton> _switchingButton;
  Ref<GridView> _gridView;
  Ref<BaseRichText> _discriptionText;
  Ref<BaseRichText> _limitCount;

  // Kept unfiltered, so that switching between ALL and YOUR needs no request.
  Rows<GuildDonationModel> _donations;
  Rows<UserItemModel> _userItems;
  // The page's copy of the store's time; OnClickRequest reads the store itself.
  std::string _donationLimitReleaseAt;
  int _donationLimitCount = 0;
  int _maxDonationCount = 0;
  SwitchType _switchType = SwitchType::ALL;
};

}  // namespace ostrel
