// The detail page of one of the player's cards: the card large, its name, attribute and fans, and
// the tabs that grow it. The strip at the foot leafs through the cards of the list the player came
// from.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/api/models/card_models.h"
#include "engine/core/asset.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseButton;
class BaseRichText;
class CardSelectFooter;
class CardUnit;
class CommonGauge;
class TabController;
class Template;
struct CardDetailSceneContext;
struct DTOCard;

class CardDetailPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(CardDetailPrefabSceneController, BasePrefabSceneController)

 public:
  enum class TabGroup { BASE_INFO, RANK_UP, SKILL_UP, EVOLUTION };

  void OnClickTab(int id);
  void OnChangeCard(const Row<UserCardModel>& userCard);
  Task<> OnClickExpansion();
  Task<> OnClickDisplaySwitching();
  void OnClickVoice();
  // The help on fans. The header's help button keeps the page's tips.
  Task<> OnClickFanHelp();
  void OnClickStory();

  TabGroup SelectedTab() const { return _selectTab; }

 private:
  static constexpr std::string_view _SeriesNameFormat = "【{0}】";

  Task<> OnCreate() override;
  Task<> OnCreateComplete() override { return {}; }
  void UpdateUserCard(const Row<UserCardModel>& userCard);
  void UpdateUi();
  void UpdateFanInfo();
  void UpdateSwitchingButton();
  void UpdateBadge();
  void InitializeTab();
  Task<> CreateTab(TabGroup tab);
  void CatchUpWithStoredCard();
  void OnTabUpdate(TabGroup tab, const UserCardModel& userCard);
  void OnExceedSelected();

  Ref<TabController> _tabController;
  Ref<BaseRichText> _seriesName;
  Ref<BaseRichText> _charaName;
  Ref<Node> _attributeIcon1;
  Ref<Node> _attributeIcon2;
  Ref<Node> _attributeIcon3;
  Ref<Node> _attributeIcon4;
  Ref<CardUnit> _cardUnit;
  Ref<BaseButton> _voiceButton;
  Ref<BaseButton> _switchingButton;
  Ref<CommonGauge> _fanGauge;
  Ref<CardSelectFooter> _cardSelectFooter;
  Ref<Node> _contentParent;
  AssetPtr<Template> _cardDetailBaseInfo;
  AssetPtr<Template> _cardDetailRankUp;
  AssetPtr<Template> _cardDetailSkillUp;
  AssetPtr<Template> _cardDetailEvolution;

  std::shared_ptr<CardDetailSceneContext> _context;
  std::shared_ptr<const DTOCard> _card;
  Row<UserCardModel> _userCard;
  TabGroup _selectTab = TabGroup::BASE_INFO;
  std::function<void(std::shared_ptr<const DTOCard>, std::shared_ptr<const UserCardModel>)>
      _updateUserCard;
};

}  // namespace ostrel
