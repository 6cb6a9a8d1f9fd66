// Chooses the picture behind the player's own profile: the common one or an owned one. The one in
// use is marked and cannot be chosen again.
#pragma once

#include <functional>
#include <vector>

#include "shell/popup/base_popup.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;

struct ProfileTopBgEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int profileBgId = 0;  // 0: the common background.
  bool isSelected = false;
  bool isLocked = false;  // In use.
  std::function<void(int)> onClick;
};

class ProfileTopBgEditUnit : public GridCell<ProfileTopBgEditUnitData> {
  OSTREL_COMPONENT(ProfileTopBgEditUnit, GridViewCell)

 public:
  using Data = ProfileTopBgEditUnitData;

  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _bgImage;
  Ref<Node> _seletedObj;
  Ref<Node> _lockObj;
  int _shownBgId = -1;
};

class ProfileTopBgEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopBgEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopbgeditpopup_prefab";

  // The common background first, then the owned ones in the order of the store.
  static std::vector<ProfileTopBgEditUnitData> GetBgListItemData(int bgId);
  void UpdateBgList();
  void OnClickListBg(int profileBgId);

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  Ref<GridView> _bgList;
  std::vector<ProfileTopBgEditUnitData> _bgListItemList;
};

}  // namespace ostrel
