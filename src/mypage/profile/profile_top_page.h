// The profile page: one player's card of name, ranks, emblems, favourite cards and introduction
// in one tab, and the player's history in the other. On the player's own profile it also leads to
// the popups that edit it, and redraws whenever the player's record changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mypage/profile_top_scheduler.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseButton;
class BaseRichText;
class CardUnit;
class EmblemUnit;
class Image;
class ProfileTopHistoryContent;
class TabController;

// A label and its value, as the history tab lists them.
class ProfileTopTagValueUnit : public Component {
  OSTREL_COMPONENT(ProfileTopTagValueUnit, Component)

 public:
  void SetTagText(std::string text);
  void SetValueText(std::string text);

 private:
  Ref<BaseRichText> _tagText;
  Ref<BaseRichText> _valueText;
};

class ProfileTopProfileContent : public Component {
  OSTREL_COMPONENT(ProfileTopProfileContent, Component)

 public:
  struct FavoriteCard {
    Ref<CardUnit> _cardUnit;
    Ref<Node> _notSet;

    Task<> SetProfileCard(int cardId, int exceed, CancellationToken ct);
  };
  struct SettingEmblem {
    Ref<BaseButton> _button;
    Ref<EmblemUnit> _emblemUnit;
    Ref<Node> _notSetUser;
    Ref<Node> _notSetOther;

    Task<> SetEmblem(std::string emblemData, bool isUser, CancellationToken ct);
  };

  Task<> Initialize(std::shared_ptr<ProfileTopSceneContext> context, CancellationToken ct);
  Task<> UpdateUserInfo(CancellationToken ct);
  Task<> ChallengeInfoSetting(CancellationToken ct);
  void GuildInfoSetting();

  Task<> OnCLickFavoriteCardEditButton();
  void OnClickEmblem(int emblemNumber);
  Task<> OnClickNameEditButton();
  void OnClickPlayerIdCopyButton();
  Task<> OnClickBirthdayEditButton();
  Task<> OnClickIntroductionEditButton();
  Task<> OnClickTwitterEditButton();
  Task<> OnClickTwitterLinkButton();

 private:
  bool IsOwn() const;
  void OnUserInfoChanged();
  Task<> LoadGrade(int cardId, CancellationToken ct);

  Ref<Image> _playerTrophyImage;
  Ref<BaseRichText> _playerLevelText;
  Ref<BaseRichText> _playerNameText;
  Ref<Node> _playerNameEditButton;
  std::vector<FavoriteCard> _favoriteCards;
  Ref<Image> _favoriteMemberGradeImage;
  Ref<Node> _favoriteCardEditButton;
  Ref<Node> _playerIdRoot;
  Ref<BaseRichText> _playerIdText;
  Ref<Node> _birthdayRoot;
  Ref<BaseRichText> _birthdayText;
  Ref<Node> _birthdayEditButton;
  Ref<Node> _logoObj;
  Ref<BaseRichText> _guildNameText;
  std::vector<SettingEmblem> _emblems;
  std::vector<Ref<Image>> _achievementRankIcons;
  Ref<BaseRichText> _introductionText;
  Ref<Node> _introductionEditText;
  Ref<BaseRichText> _twitterText;
  Ref<Node> _twitterEditButton;
  Ref<Node> _twitterLinkButton;

  std::shared_ptr<ProfileTopSceneContext> _context;
};

class ProfileTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(ProfileTopPrefabSceneController, BasePrefabSceneController)

 public:
  void OnClickTab(int index);
  Task<> UpdateBg();
  Task<> OnClickBgEditButton();
  Task<> OnClickShareButton();

 private:
  Task<> OnCreate() override;
  void OnUserInfoChanged();

  Ref<TabController> _tabController;
  Ref<ProfileTopProfileContent> _profileContent;
  Ref<ProfileTopHistoryContent> _historyContent;
  Ref<Image> _bgImage;
  Ref<Node> _buttonRoot;

  std::shared_ptr<ProfileTopSceneContext> _context;
  int _currentTabindex = 0;
};

namespace ProfileTop {
// Whether the shown profile is the player's own. Asked afresh at each redraw.
bool IsOwn(const ProfileTopSceneContext& context);
}  // namespace ProfileTop

}  // namespace ostrel
