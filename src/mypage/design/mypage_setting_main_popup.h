// The editor of the home page's designs: five pages, each a card or two members before a
// background, and whether the home page picks one at random. Only the pages that changed are sent.
#pragma once

#include <functional>
#include <vector>

#include "data/api/endpoints/home_endpoints.h"
#include "data/common/appli_enum/home.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class CardUnit;
class Image;

class MypageSettingMainCell : public Component {
  OSTREL_COMPONENT(MypageSettingMainCell, Component)

 public:
  // Without a page, the cell is empty.
  void Initialize(int mypageNo, const MypageSettingPageInfo* pageInfo);

  const MypageSettingPageInfo& PageInfo() const { return _pageInfo; }
  bool IsChanged() const { return _isChanged; }

  void OnClickAdd();
  void OnClickCardSelect();
  void OnClick1stCharaSelect();
  void OnClick2ndCharaSelect();
  void OnClickBgSelect();
  void OnClickReset();

 private:
  void UpdateView();
  void ShowSelectPopup(AppliEnum::MypageDesignType designType,
                       AppliEnum::MypageCharaType charaType);
  void OnSelected(MypageSettingPageInfo pageInfo);
  void ShowChara(std::size_t entry, const Ref<Image>& icon, const Ref<Node>& add);

  Ref<Node> _selected;
  Ref<Node> _unselected;
  Ref<Node> _cardParent;
  Ref<CardUnit> _cardUnit;
  Ref<Node> _charaParent;
  Ref<Image> _1stCharaIcon;
  Ref<Image> _2ndCharaIcon;
  Ref<Image> _bgIcon;
  Ref<Node> _1stCharaAdd;
  Ref<Node> _2ndCharaAdd;
  Ref<Node> _bgAdd;

  MypageSettingPageInfo _pageInfo;
  bool _isChanged = false;
};

class MypageSettingMainPopup : public BasePopup {
  OSTREL_COMPONENT(MypageSettingMainPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/mypage/popup/mypagesetting/mypagesettingmainpopup_prefab";
  static constexpr int _PageMin = static_cast<int>(AppliEnum::MypagePage::PAGE_1);
  static constexpr int _PageMax = static_cast<int>(AppliEnum::MypagePage::PAGE_5);
  static constexpr char NoSettingText[] = "1画面は必ず設定してください";

  void Initialize(MypageSettingModel mypageSetting, std::function<void()> onCallBack);

  void OnClickRandomSetting();
  Task<> OnClickHelp();

  // The body of the save: the changed pages in order, or none.
  MypageSettingPostData MakePostData() const;

 private:
  Task<> OnOpen() override;
  Task<> OnClickPositive() override;
  Task<> OnClickNegative() override { return {}; }
  void UpdateRandom();
  Task<> ShowFirstTips();

  std::vector<Ref<MypageSettingMainCell>> MypageSettingMainCells;
  Ref<Node> _randomUnselected;
  Ref<Node> _randomSelected;
  int _tipsCategoryId = 0;

  MypageSettingModel _mypageSetting;
  std::function<void()> _onCallBack;
  bool _isRandom = false;
  bool _isSaving = false;
};

}  // namespace ostrel
