// The home page: the hub from which every other screen is reached.
#pragma once

#include <memory>

#include "mypage/mypage_scheduler.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BadgeUnit;
class BannerList;
class BaseButton;
class BaseRichText;
class CampaignList;
class MypageBg;

class MypagePrefabsSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(MypagePrefabsSceneController, BasePrefabSceneController)

  Task<> OnCreate() override;
  // The first visit's tips are shown among the entry popups instead.
  Task<> OnCreateComplete() override { return {}; }

  bool IsExistNewInformation() const;
  void UpdateBadge();
  void ChallengeBannerSetting();
  void SetButtonEnable();
  void ShowBgChangeButton(bool isMultiBg) { _bgChangeButton->SetActive(isMultiBg); }

  void OnClickQuest();
  void OnClickGuild();
  void OnClickGuildAtDisable();
  void OnClickRoom();
  void OnClickShop();
  void OnClickCharacter();
  void OnClickStory();
  void OnClickGacha();
  void OnClickTalk();
  void OnClickTalkAtDisable();
  void OnClickMission();
  void OnClickMissionIcon();
  void OnClickBeginnerChallenge();
  Task<> OnClickNews();
  void OnNewsClosed();
  void OnClickPresentBox();
  void OnPresentBoxClosed(int presentCount);
  void OnClickZoom();
  void OnClickMypageSetting();
  void OnDesignSaved();
  Task<> OnClickBgChange();

  // In mypage_entry_popups.cpp. Each step ends when what it has opened is closed.
  Task<> ShowMypagePopups(CancellationToken token);
  Task<> ShowFirstTransitionTipsPopup(CancellationToken token);
  Task<> ShowForcePopup(CancellationToken token);
  Task<> ShowInformation(CancellationToken token);
  Task<> ShowContentRelease(CancellationToken token);

  Ref<MypageBg> _bg;
  Ref<CampaignList> _campaignList;
  Ref<BannerList> _bannerList;
  Ref<BaseRichText> _challengeBannerText;
  Ref<Node> _bgChangeButton;
  // The groups of controls that make way for the picture.
  Ref<Node> _topLeft;
  Ref<Node> _topRight;
  Ref<Node> _bottomLine;
  Ref<Node> _bottomLeft;
  Ref<Node> _bottomRight;
  Ref<Node> _returnButton;
  Ref<BadgeUnit> _badgePresent;
  Ref<BadgeUnit> _badgeBeginner;
  Ref<BadgeUnit> _badgeChallenge;
  Ref<BadgeUnit> _badgeTalk;
  Ref<BadgeUnit> _badgeShop;
  Ref<BadgeUnit> _badgeNews;
  Ref<BadgeUnit> _badgeStory;
  Ref<BadgeUnit> _badgeCard;
  Ref<BaseButton> _buttonGuild;
  Ref<BaseButton> _buttonTalk;
  Ref<BaseButton> _buttonBeginner;

  std::shared_ptr<MypageSceneContext> _context;
  bool _isShowUi = true;
  bool _isBgChange = false;
};

}  // namespace ostrel
