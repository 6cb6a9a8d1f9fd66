#include "gacha/animation/gacha_animation_folder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/common/reward_type.h"
#include "data/master/card_tables.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/loaders/gacha_loader.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimationFolder, _animationController, _folderRoot, _lightImage, _shineImage,
                _folderImage, _reflectinObj, _cardRoot, _cardUnit, _cardBaseImage, _convertItemRoot,
                _convertItem, _skillRoot, _skillLevelText, _skillMaxIcon, _skillLvUpIcon, _newIcon,
                FADE_DURATION, OnClickFolder);

namespace {

// The level of a card's live skill when it is first owned.
constexpr int kFirstSkillLevel = 1;

AppliEnum::CardRarity Rarity(int rarity) {
  return static_cast<AppliEnum::CardRarity>(rarity);
}

}  // namespace

Task<> GachaAnimationFolder::Initialize(Data data, bool isNotifyDownload, CancellationToken ct) {
  isRaised = isOpened = false;
  _data = std::move(data);
  _folderRoot->SetActive(true);
  _reflectinObj->SetActive(true);
  _cardRoot->SetActive(false);
  _convertItemRoot->GetNode().SetActive(false);
  _animationController->AddCustomCallback("RaiseEnd", Bind(this, [this] { isRaised = true; }));
  _animationController->AddCustomCallback("RaiseFlash",
                                          Bind(this, [this] { _isRaiseFlashUp = true; }));
  _newIcon->SetActive(_data.isNew);
  _skillRoot->SetActive(_data.showSkillLevel);
  if (_data.showSkillLevel) UpdateSkillLevel(_data.beforeSkillLevel);
  if (_data.convertItemId > 0) {
    _convertItem->SetData({.rewardType = static_cast<RewardType>(_data.convertItemRewardType),
                           .masterId = _data.convertItemId,
                           .count = _data.convertItemCount});
  }
  auto card = std::make_shared<UserCardModel>();
  card->cardId = _data.cardId;
  card->level = 1;
  const auto master = MasterDataAccessor::card.Find(_data.cardId);
  std::vector<Task<>> loads;
  loads.push_back(Load(_data.displayRarity, isNotifyDownload, ct));
  // The plate under the card is of its true rarity from the start, even under a raise.
  loads.push_back(LoaderGacha::LoadAnimationCardBase(
      Rarity(std::min(master ? master->rarity : _data.cardRarity, 4)), _cardBaseImage,
      isNotifyDownload, ct));
  loads.push_back(_cardUnit->SetData({.userCardModel = card, .onLongTap = Bind(this, [this] {
                                                               if (_data.onLongTapCard)
                                                                 _data.onLongTapCard(_data.index);
                                                             })}));
  co_await WhenAll(std::move(loads));
}

// The closed folder's pictures of a rarity: its body, its shine, and its light from SR up.
Task<> GachaAnimationFolder::Load(int rarity, bool isNotifyDownload, CancellationToken ct) {
  _lightImage->GetNode().SetActive(rarity > 2);
  std::vector<Task<>> loads;
  loads.push_back(
      LoaderGacha::LoadAnimationFolder(Rarity(rarity), _folderImage, isNotifyDownload, ct));
  if (rarity > 2) {
    loads.push_back(
        LoaderGacha::LoadAnimationFolderLight(Rarity(rarity), _lightImage, isNotifyDownload, ct));
  }
  loads.push_back(
      LoaderGacha::LoadAnimationFolderShine(Rarity(rarity), _shineImage, isNotifyDownload, ct));
  co_await WhenAll(std::move(loads));
}

Task<> GachaAnimationFolder::ShowRaiseAnimation(CancellationToken ct) {
  // The folder takes its true look under the raise's flash: those pictures come from the cache
  // when another card of the draw has them, or are small.
  _isRaiseFlashUp = false;
  _animationController->AnimationStart("Raise", {});
  while (!_isRaiseFlashUp) co_await NextFrame(ct);
  co_await Load(_data.cardRarity, false, ct);
  while (!isRaised) co_await NextFrame(ct);
}

void GachaAnimationFolder::ShowCard() {
  _folderRoot->SetActive(false);
  _reflectinObj->SetActive(false);
  _cardRoot->SetActive(true);
  isOpened = true;
}

void GachaAnimationFolder::UpdateSkillLevel(int after) {
  if (!_data.showSkillLevel) return;
  _skillLevelText->SetFormatText(SKILL_LEVEL_FORMAT, after, _data.maxSkillLevel);
  _skillMaxIcon->SetActive(after == _data.maxSkillLevel && after == _data.beforeSkillLevel);
  // A new card comes with its skill at level 1: only a level above that, or above the level held
  // before the draw, went up.
  _skillLvUpIcon->SetActive(std::max(_data.beforeSkillLevel, kFirstSkillLevel) < after);
}

void GachaAnimationFolder::StartCoverItemFade() {
  _convertItemRoot->GetNode().SetActive(_data.convertItemId > 0);
  if (_data.convertItemId <= 0) return;
  // The card and the item it became take turns, for as long as the page stays.
  _convertItemRoot->SetAlpha(0);
  Sequence(this)
      .Append(TweenAlpha(_convertItemRoot, 1, FADE_DURATION))
      .Append(TweenAlpha(_convertItemRoot, 0, FADE_DURATION))
      .SetLoops(Tween::kForever);
}

void GachaAnimationFolder::OnClickFolder() {
  if (!isOpened && _data.onClickFolder) _data.onClickFolder(_data.index);
}

}  // namespace ostrel
