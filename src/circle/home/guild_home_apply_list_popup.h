// Those who ask to join the circle, with the profile, approval and rejection of each.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/api/endpoints/guild_endpoints.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class EmblemUnit;
class Image;

// One row of the list, filled by SetApplyList. It is copied into the confirm callback, so it must
// stay usable without the cell or the popup.
struct GuildHomeApplyCellData : ScrollRectViewItemData {
  // May be null: the cell then shows an empty name, hides the emblems and opens no profile.
  Row<UserModel> userInfo;
  // Names the application, not the player; the decision is posted with it.
  std::string registrationId;
  // Runs after the server accepted the decision, not on the tap. May be empty.
  std::function<void()> onApprove;
  std::function<void()> onRejection;
};

class GuildHomeApplyCell : public ListCell<GuildHomeApplyCellData> {
  OSTREL_COMPONENT(GuildHomeApplyCell, ScrollRectViewCell)

 public:
  using Data = GuildHomeApplyCellData;
  static constexpr char ConfirmTitle[] = "確認";
  static constexpr char ConfirmApproveFormat[] = "「{0}」さんの\n参加を承認しますか？";
  static constexpr char ConfirmRejectionFormat[] = "「{0}」さんの\n参加を拒否しますか？";
  static constexpr char SuccessApproveFormat[] = "「{0}」さんの参加を承認しました";
  static constexpr char SuccessRejectionFormat[] = "「{0}」さんの参加を拒否しました";

  void OnClickProfile();
  Task<> OnClickApprove();
  Task<> OnClickRejection();
  // The answer's body when the server accepted the decision, else null.
  static Task<std::shared_ptr<GuildApplyDecideResponse>> GuildApplyDecideRequest(
      std::string registrationId, bool isApproval);

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;
  // Both decisions pass through here; the flag picks the question, the value sent and the
  // callback.
  Task<> Confirm(bool isApproval);

  Ref<CardUnit> _cardUnit;
  Ref<Node> _emptyIcon;
  Ref<Image> _rankIcon;
  Ref<BaseRichText> _userName;
  Ref<EmblemUnit> _emblem1;
  Ref<EmblemUnit> _emblem2;
};

class GuildHomeApplyListPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeApplyListPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/home/popup/guildhomeapplylistpopup_prefab";

  void Initialize(Rows<GuildUserRegistrationModel> userRegistrations, Callback onApprove);
  void SetApplyList();
  Task<> OnApprove();
  Task<> OnRejection();

 private:
  Ref<ScrollRectView> _scrollRectView;
  // Shown while there are no applications.
  Ref<Node> _discriptionText;
  Ref<BaseRichText> _numPeople;

  // The source of the rows: SetApplyList reads nothing else, so a new list must be stored here
  // first.
  Rows<GuildUserRegistrationModel> _userRegistrations;
  // Called after an approval, once the rows are rebuilt; may be empty.
  Callback _onApprove;
};

}  // namespace ostrel
