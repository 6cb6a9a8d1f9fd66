// The bar at the top of most pages: back, title, help, one variant of the player's values, menu.
#pragma once

#include <functional>
#include <vector>

#include "data/common/appli_enum/pages.h"
#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "widgets/icon/count_units.h"

namespace ostrel {

class Header;
class Image;

// What concerns the variant does nothing while there is none.
class AppliHeader : public Component {
  OSTREL_COMPONENT(AppliHeader, Component)

 public:
  static constexpr char kPrefab[] = "common/prefabs/components/header/appliheader_prefab";

  // Hides it until the first variant is chosen, and makes it follow the stores.
  void Initialize();
  void HideHeader();
  void SetHeaderType(AppliEnum::HeaderType type);
  void SetHeader(bool isShow);
  Task<> SetTitle(int imageId);
  void SetHelpButton(bool isShow, std::function<void()> callback);
  void SetBackButton(bool isShow, std::function<void()> callback);
  void SetMenuButton(bool isShow) { _menuButton->SetActive(isShow); }

  void UpdateUserInfo();
  void UpdateStamina();
  void UpdateCurrency();
  void UpdateCoin();

  void SetGachaTicketActive(bool isActive);
  void SetGachaTicketValue(int value);
  void SetGachaPtActive(bool isActive);
  void SetGachaPtValue(int value);
  void SetItemCount(const ItemCountUnit::Data& data) { SetItemCount(std::vector{data}); }
  void SetItemCount(const std::vector<ItemCountUnit::Data>& list);

 private:
  void FollowUserInfo();
  void OnSecond();
  void OnClickHelp();
  void OnClickBack();
  void OnClickMenu();

  // The variant of type n is element n - 1.
  std::vector<Ref<Header>> _headerList;
  Ref<Node> _pageTitleObj;
  Ref<Node> _pageTitleBase;
  float _pageTitleBaseWidthOnlyTitle = 0;
  float _pageTitleBaseWidthWithHelpButton = 0;
  Ref<Image> _pageTitleImage;
  Ref<Node> _helpButton;
  Ref<Node> _backButton;
  Ref<Node> _menuButton;

  AppliEnum::HeaderType _currentHeaderType = AppliEnum::HeaderType::NONE;
  Ref<Header> _currentHeader;
  std::function<void()> _onClickBackCallback;
  std::function<void()> _onClickHelpCallback;
  CancellationSource _titleLoad;
  Subscription _userInfoSubscription;
};

}  // namespace ostrel
