// The confirmations behind a trade row's buttons: applying, withdrawing an application,
// withdrawing a trade, approving and rejecting. Each shows the two items, sends one request on its
// positive button and closes itself once the answer is in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/api/models/guild_models.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

// A declaration is enough for the Refs below; the source file includes the full widget, which it
// needs to set icons.
class BaseAsyncImage;

// What every one of them shows: the wanted item and the one on offer.
class GuildTradeConfirmBasePopup : public BasePopup {
  OSTREL_COMPONENT(GuildTradeConfirmBasePopup, BasePopup)

 protected:
  // Called by each Initialize. The order is receive, then give; both are plain ints, so a swap
  // would compile and show the icons in each other's place.
  void SetItems(int receiveItemId, int giveItemId);

  Ref<BaseAsyncImage> _receiveItem;
  Ref<BaseAsyncImage> _giveItem;
};

// Applies to another player's trade.
class GuildTradeApplyConfirmPopup : public GuildTradeConfirmBasePopup {
  OSTREL_COMPONENT(GuildTradeApplyConfirmPopup, GuildTradeConfirmBasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/popup/guildtradeapplyconfirmpopup_prefab";
  static constexpr char SuccessOfferMessage[] = "申請しました";
  using SuccessCallback = std::function<void(Rows<GuildBbsTradeModel>)>;

  // Call before the popup can be confirmed; the id given here is the one sent.
  void Initialize(std::string guildTradeId, int receiveItemId, int giveItemId,
                  SuccessCallback onSuccess);
  // The board's trade posts of the answer; null when the server refused.
  static Task<std::shared_ptr<Rows<GuildBbsTradeModel>>> ExecOfferRequest(std::string guildTradeId);

 private:
  Task<> OnClickPositive() override;

  std::string _guildTradeId;
  // May be empty; it is tested before the call. It receives the posts from the answer.
  SuccessCallback _onSuccess;
};

// Withdraws the player's own application and leaves the trade itself standing.
class GuildTradeApplyCancelConfirmPopup : public GuildTradeConfirmBasePopup {
  OSTREL_COMPONENT(GuildTradeApplyCancelConfirmPopup, GuildTradeConfirmBasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/popup/guildtradeapplycancelconfirmpopup_prefab";
  using SuccessCallback = std::function<void(Rows<GuildTradeModel>)>;

  void Initialize(std::string guildTradeOfferId, int receiveItemId, int giveItemId,
                  SuccessCallback onSuccess);
  // The trades of the answer; null when the server refused.
  static Task<std::shared_ptr<Rows<GuildTradeModel>>> ExecTradeRequest(
      std::string guildTradeOfferId);

 private:
  Task<> OnClickPositive() override;

  // The application's id, not the trade's. Both are strings, so the compiler does not catch a
  // mix-up.
  std::string _guildTradeOfferId;
  SuccessCallback _onSuccess;
};

// Withdraws a trade the player has put up, so it is keyed by the trade's id.
class GuildTradeExecCancelConfirmPopup : public GuildTradeConfirmBasePopup {
  OSTREL_COMPONENT(GuildTradeExecCancelConfirmPopup, GuildTradeConfirmBasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/popup/guildtradeexeccancelconfirmpopup_prefab";
  static constexpr char PopupText[] = "出品を取り消しました";

  void Initialize(std::string guildTradeId, int receiveItemId, int giveItemId, Callback onSuccess);
  // Null when the request fails; otherwise the trades of the answer, possibly none.
  static Task<std::shared_ptr<Rows<GuildTradeModel>>> CancelExecRequest(std::string guildTradeId);

 private:
  Task<> OnClickPositive() override;

  std::string _guildTradeId;
  // Takes no trades, unlike the callbacks of the two application popups above.
  Callback _onSuccess;
};

// Approves an application, then shows both members with the items they exchange.
class GuildTradeApproveConfirmPopup : public GuildTradeConfirmBasePopup {
  OSTREL_COMPONENT(GuildTradeApproveConfirmPopup, GuildTradeConfirmBasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/popup/guildtradeapproveconfirmpopup_prefab";
  static constexpr char kSuccessView[] =
      "misc/prefabs/page/guild/trade/view/guildtradesuccessviewcontent_prefab";

  // Bundles the values by name, since two member ids and two item ids in a row would be easy to
  // swap as plain arguments.
  struct Data {
    // The member shown for the trade's owner; the row passes 0 when it finds no card for that
    // player.
    int selfMemberId = 0;
    // The same for the applicant.
    int otherMemberId = 0;
    std::string guildTradeOfferId;
    // Seen from the trade's owner: this item comes in and giveItemId goes out.
    int receiveItemId = 0;
    int giveItemId = 0;
    // Called after the result view, and only if the approval succeeded.
    Callback onSuccess;
  };

  void Initialize(Data data);

 private:
  Task<> OnClickPositive() override;

  Data _data;
};

// Turns an application down; it shares its request with approval and differs in the flag sent.
class GuildTradeRejectionConfirmPopup : public GuildTradeConfirmBasePopup {
  OSTREL_COMPONENT(GuildTradeRejectionConfirmPopup, GuildTradeConfirmBasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/popup/guildtraderejectionconfirmpopup_prefab";
  static constexpr char PopupText[] = "申請を拒否しました";

  void Initialize(std::string guildTradeOfferId, int receiveItemId, int giveItemId,
                  Callback onSuccess);

 private:
  Task<> OnClickPositive() override;

  // Names the single application to refuse, so other applications to the same trade are not
  // addressed.
  std::string _guildTradeOfferId;
  Callback _onSuccess;
};

}  // namespace ostrel
