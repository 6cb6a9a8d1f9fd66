// Chooses what one page of the home design shows: a card, on the card tab, or two members and a
// background, on the character tab. Each tab reports every choice; OK checks the last ones.
#pragma once

#include <functional>

#include "data/api/models/home_models.h"
#include "data/common/appli_enum/home.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class MypageSettingSelectCard;
class MypageSettingSelectChara;
class TabController;

class MypageSettingSelectPopup : public BasePopup {
  OSTREL_COMPONENT(MypageSettingSelectPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/mypage/popup/mypagesetting/mypagesettingselectpopup_prefab";
  static constexpr auto MypageDesignTypeDefault = AppliEnum::MypageDesignType::CARD;
  static constexpr int BgIdDefault = 1;
  static constexpr char NoSelectMemberText[] = "武将を設定してください";
  enum class TabType { CARD, CHARA };

  using Callback = std::function<void(MypageSettingPageInfo)>;

  void Initialize(AppliEnum::MypageDesignType designType, AppliEnum::MypageCharaType charaType,
                  MypageSettingPageInfo mypageSetting, Callback callback);

  void OnClickTab(int index);
  void OnSelectedCard(MypageSettingSetCard setCard);
  void OnSelectedChara(MypageSettingSetChara setChara);

  AppliEnum::MypageDesignType DesignType() const { return _designType; }
  AppliEnum::MypageCharaType CharaType() const { return _charaType; }

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickNegative() override { return {}; }
  void CreateContent();
  bool CheckSetting();
  bool CheckSettingCard();
  bool CheckSettingChara();
  void ShowPopupNoSelectMember();

  Ref<TabController> _tabController;
  Ref<Node> _contentParent;
  Ref<MypageSettingSelectCard> _selectCardPrefab;
  Ref<MypageSettingSelectChara> _selectCharaPrefab;

  AppliEnum::MypageDesignType _designType = MypageDesignTypeDefault;
  AppliEnum::MypageCharaType _charaType = AppliEnum::MypageCharaType::FIRST;
  MypageSettingPageInfo _mypageSetting;
  // The page as it was when the popup opened, for the marks of what it held.
  MypageSettingPageInfo _settingPage;
  Callback _onCallback;
  MypageSettingSetCard _selectCard;
  MypageSettingSetChara _selectChara;
};

}  // namespace ostrel
