// The first tab of the card detail page, and the lower half of the panel that presents a card in a
// popup: level and experience, the evolution steps reached, status with ranks, and both skills.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "data/api/models/card_models.h"
#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class CommonGauge;
class Image;
class Sprite;
struct DTOCard;

class CardDetailBaseInfo : public Component {
  OSTREL_COMPONENT(CardDetailBaseInfo, Component)

 public:
  using OnUpdate = std::function<void(const UserCardModel&)>;

  // Both ignore a call without the card or the player's card.
  void Initialize(std::shared_ptr<const DTOCard> card,
                  std::shared_ptr<const UserCardModel> userCard, OnUpdate onUpdate);
  // Calls back, when there is a callback.
  void UpdateUserCard(std::shared_ptr<const DTOCard> card,
                      std::shared_ptr<const UserCardModel> userCard);
  void UpdateUi();
  Task<> OnClickLevelUp();

  int TipsCategoryId() const { return _tipsCategoryId; }

 private:
  void Awake() override;

  static constexpr std::string_view _MaxLevelFormat = "/{0}";
  static constexpr std::string_view _ExpRemainingFormat = "あと {0}";
  static constexpr std::string_view _ExpMaxFormat = "MAX";

  void UpdateUiLevel();
  void UpdateUiEvolution();
  void UpdateUiAttribute();
  void UpdateUiAttributeStatusRank(int rank, const Ref<Image>& icon, int place);
  void UpdateUiCenterSkill();
  void UpdateUiLiveSkill();
  void OnLevelUp(const UserCardModel& userCard);

  Ref<BaseRichText> _nowLevel;
  Ref<BaseRichText> _maxLevel;
  Ref<CommonGauge> _expGauge;
  Ref<Node> _badgeLevelUp;
  Ref<Node> _evolution1Disable;
  Ref<Node> _evolution1Enable;
  Ref<Node> _evolution2Disable;
  Ref<Node> _evolution2Enable;
  Ref<Node> _evolution3Disable;
  Ref<Node> _evolution3Enable;
  Ref<Node> _evolution4Disable;
  Ref<Node> _evolution4Enable;
  Ref<BaseRichText> _passionStatus;
  Ref<BaseRichText> _coolStatus;
  Ref<BaseRichText> _naturalStatus;
  Ref<BaseRichText> _sweetStatus;
  Ref<Image> _passionNowRank;
  Ref<Image> _coolNowRank;
  Ref<Image> _naturalNowRank;
  Ref<Image> _sweetNowRank;
  Ref<BaseRichText> _centerSkillInfo;
  Ref<BaseRichText> _liveSkillName;
  Ref<BaseRichText> _liveSkillLevel;
  Ref<BaseRichText> _liveSkillInfo;
  int _tipsCategoryId = 0;

  std::array<AssetPtr<Sprite>, 4> _templateRankPictures;
  std::shared_ptr<const DTOCard> _card;
  std::shared_ptr<const UserCardModel> _userCard;
  OnUpdate _onUpdate;
};

}  // namespace ostrel
