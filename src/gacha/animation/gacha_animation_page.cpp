/*
 * Runs the draw's page from the intro to the result buttons, and the doors that open it.
 * ShowGachaAnimation keeps the draw on the device and opens the page from that save;
 * ResumeUnfinishedGachaDraw picks up a draw left unfinished. OnCreate awaits Initialize and then
 * starts the intro, whose callbacks lead to State::Result, where folders may be tapped. An opening
 * sequence goes through Raise and Card back to Result under _currentOpenSequenceCts, which a skip
 * cancels before it opens the rest itself. UpdateResultUI then shows the ways on once all cards
 * are open.
 */
#include "gacha/animation/gacha_animation_page.h"

#include <algorithm>
#include <set>

#include "data/api/requests/gacha_requests.h"
#include "data/common/reward_type.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/rules/gacha_options.h"
#include "data/saves/local_save_gacha_draw.h"
#include "data/saves/local_save_setting.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/shop_stores.h"
#include "data/stores/user_info.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/ui/blur.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gacha/animation/gacha_redraw_popups.h"
#include "gacha/draw/gacha_draw_flow.h"
#include "gacha/gacha_screens.h"
#include "gacha/gacha_top_scheduler.h"
#include "service/core/encoding.h"
#include "service/core/string_util.h"
#include "service/resources/appli_resource_manager.h"
#include "service/user/local_save_player_info.h"
#include "shell/destinations.h"
#include "shell/doors/gacha_doors.h"
#include "shell/loaders/gacha_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/card/gacha_animation_card.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimationBack, _animationController, _volume);
OSTREL_REGISTER(GachaAnimationStar, _line, _lineRenderer, _star);
OSTREL_REGISTER(GachaAnimationFolder, _animationController, _folderRoot, _lightImage, _shineImage,
                _folderImage, _reflectinObj, _cardRoot, _cardUnit, _cardBaseImage, _convertItemRoot,
                _convertItem, _skillRoot, _skillLevelText, _skillMaxIcon, _skillLvUpIcon, _newIcon,
                FADE_DURATION, OnClickFolder);
OSTREL_REGISTER(GachaAnimationStart, _animationController, _whiteOutAnimation, _fadeOutSeSource,
                _seFadeOutDuration);
OSTREL_REGISTER(GachaAnimation, _startAnimation, _backAnimation, _cardAnimation, _raiseAnimation,
                _stars1, _stars10, _folders1, _folders10, _folders1Root, _folders10Root,
                _openAllButton, _openAllOfTenLabel, _openTheOneLabel, _skipButton,
                _selectFolderTextRoot, _redrawResultButtonRoot, _commonResultButtonRoot,
                _oneMoreButton, _cautionObj, _gachaCoinRoot, _gachaCoinIcon, _gachaCoinCount,
                OnClickOpenAllButton, OnClickSkipButton, OnClickRedrawButton, OnClickToTopButton,
                OnClickRetryButton, OnClickConfirmButton);
OSTREL_REGISTER(GachaAnimationPrefabSceneController, _animation);

namespace {

namespace Master = MasterDataAccessor;
using State = GachaAnimation::GachaAnimState::State;
constexpr int kCard = static_cast<int>(RewardType::CARD);
// The level of a card's live skill when it is first owned.
constexpr int kFirstSkillLevel = 1;

AppliEnum::CardRarity Rarity(int rarity) {
  return static_cast<AppliEnum::CardRarity>(rarity);
}

}  // namespace

// --- The intro and the white-out ---

void GachaAnimationStart::Initialize(InitParam initParam) {
  // The animations set the pace: their named callbacks, not timers here, tell when a state or the
  // white-out has ended. The callbacks read _initParam, so it is stored before they are hooked up.
  _initParam = std::move(initParam);
  isState2End = _isWhiteOutNow = false;
  _fadeOutSeSource->SetVolume(LocalSaveSetting::Instance().se);
  _animationController->SetParameter("Count", _initParam.count);
  _animationController->AddCustomCallback("State1End", Bind(this, &Self::OnState1End));
  _animationController->AddCustomCallback("State2End", Bind(this, &Self::OnState2End));
  _animationController->AddCustomCallback("StartSeFadeOut", Bind(this, &Self::StartSeFadeOut));
  _animationController->AddCustomCallback("PlaySeGachaErrorOpen2",
                                          Bind(this, &Self::PlaySeGachaErrorOpen2));
  _whiteOutAnimation->AddCustomCallback("WhiteOutEnd", Bind(this, &Self::OnWhiteOutEnd));
}

void GachaAnimationStart::StartAnimation() {
  _animationController->AnimationStart("Start", {});
}

void GachaAnimationStart::OnState1End() {
  if (_initParam.onState1End) _initParam.onState1End();
}

void GachaAnimationStart::OnState2End() {
  // Both the animation and SkipToResultState come through here, so the page's callback may run a
  // second time after a skip; OnIntroEnd turns that away because the state is no longer Intro.
  if (_initParam.onState2End) _initParam.onState2End();
  isState2End = true;
}

void GachaAnimationStart::OnWhiteOutEnd() {
  _isEndFadeIn = true;
}

// The intro's sound plays on a source of its own, so that it can die away under the reveal.
void GachaAnimationStart::PlaySeGachaErrorOpen2() {
  _fadeOutSeSource->Play(SE_GACHA_ERROR_OPEN_2);
}

void GachaAnimationStart::StartSeFadeOut() {
  // Starts from the saved volume that Initialize also gave the source, so the sound does not jump
  // as it begins to die away.
  _fadeOutSeSource->Fade(LocalSaveSetting::Instance().se, 0, _seFadeOutDuration);
}

void GachaAnimationStart::SkipToResultState() {
  if (isState2End) return;
  _animationController->SetTrigger("Skip");
  // Called by hand so that the page reaches its result now, without waiting for the animation's
  // own State2End. It also sets the flag that makes another skip do nothing.
  OnState2End();
}

// The screen turns white before a group of cards is revealed, and clears once they are.
Task<> GachaAnimationStart::ShowWhiteOutAnimation(CancellationToken ct) {
  // A screen that is already white is left so, and the caller goes on at once. Skip relies on
  // this: when it cuts a sequence during the white-out, with no raise to show first,
  // ShowCardAnimation finds the screen white and does not start over.
  if (_isWhiteOutNow) co_return;
  // Cleared before the animation starts; the flag left by an earlier white-out would otherwise end
  // the wait below at once.
  _isEndFadeIn = false;
  _isWhiteOutNow = true;
  _whiteOutAnimation->AnimationStart("WhiteOut", {});
  while (!_isEndFadeIn) co_await NextFrame(ct);
}

void GachaAnimationStart::FinishWhiteOut() {
  // Callers need not know whether the screen is white: without a white-out under way, no "Result"
  // trigger is sent.
  if (!_isWhiteOutNow) return;
  _isWhiteOutNow = false;
  _whiteOutAnimation->SetTrigger("Result");
}

// --- The sky ---

namespace {
// How far the sky is blurred, in design pixels, when it is wholly out of focus.
constexpr float kFullBlur = 10;
}  // namespace

void GachaAnimationBack::DepthOfField::SetGaussianEnd(float distance) {
  _gaussianEnd = distance;
  // The span is 3000 - 900 = 2100. A distance of 3000 gives a share of 0 and no blur, 1950 gives
  // 0.5 and a strength of 5, and 900 gives 1 and the full 10. The clamp holds distances outside
  // the span to the nearer end.
  const float share = (DOF_END_FROM - distance) / float(DOF_END_FROM - DOF_END_TO);
  _volume->SetStrength(kFullBlur * std::clamp(share, 0.0f, 1.0f));
}

void GachaAnimationBack::Initialize(InitParam initParam) {
  _initParam = initParam;
  isState2End = false;
  // The focus gets its volume here, before the first SetGaussianEnd, because that call passes the
  // strength straight on to the volume.
  _depthOfField = DepthOfField(_volume);
  _depthOfField.SetGaussianEnd(DOF_END_FROM);
  _volume->GetNode().SetActive(false);
  _animationController->SetParameter("Count", _initParam.count);
  _animationController->AddCustomCallback("Blur", Bind(this, &Self::BlurBack));
  _animationController->AnimationStart({});
}

void GachaAnimationBack::StartState2() {
  _animationController->SetTrigger("State2");
}

void GachaAnimationBack::BlurBack() {
  _volume->GetNode().SetActive(true);
  // Read once as the tween begins, so the blur grows from wherever the focus stands. After a skip
  // it stands at 900 already, and a late "Blur" callback then tweens from 900 to 900 with no
  // visible change.
  const float from = _depthOfField.GaussianEnd();
  _blurTweener = Tween(this, DOF_FADE_DURATION, [this, from](float t) {
    _depthOfField.SetGaussianEnd(from + (DOF_END_TO - from) * t);
  });
}

void GachaAnimationBack::SkipToResultState() {
  if (isState2End) return;
  _animationController->SetTrigger("Skip");
  _volume->GetNode().SetActive(true);
  // A tween left running would set the focus back to a midway value on its next step, so it is
  // completed rather than overtaken. With none running, the focus is set to its end directly.
  if (_blurTweener.IsActive()) {
    _blurTweener.Complete();
  } else {
    _depthOfField.SetGaussianEnd(DOF_END_TO);
  }
  isState2End = true;
}

// --- A star ---

std::string GachaAnimationStar::TrailMaterialName(int rarity) {
  // Rarity 4 gives line_ssr_mat, 3 gives line_sr_mat, and anything else line_nr_mat. The rarity
  // comes from displayRarity, so a raised card's star trails as SR and does not give the raise
  // away.
  const char* look = rarity == 4 ? "ssr" : rarity == 3 ? "sr" : "nr";
  return fmt::format("misc/animations/page/gacha/texture/line_{}_mat", look);
}

Task<> GachaAnimationStar::Initialize(int rarity, bool isNotifyDownload, CancellationToken ct) {
  _rarity = rarity;
  co_await Load(isNotifyDownload, ct);
}

Task<> GachaAnimationStar::Load(bool isNotifyDownload, CancellationToken ct) {
  // The trail's material is announced whatever the caller asks: it is small and always wanted.
  const auto material = co_await AppliResourceManager::LoadAssetAsync<Material>(
      TrailMaterialName(_rarity), /*isNotifyDownload=*/true, ct);
  // A star may have no line renderer, and likewise no _line in EnableLineTrail; it then keeps its
  // picture and goes without a trail.
  if (_lineRenderer) _lineRenderer->SetTrailMaterial(material);
  co_await LoaderGacha::LoadAnimationStar(Rarity(_rarity), _star, isNotifyDownload, ct);
}

void GachaAnimationStar::EnableLineTrail(bool isEnable) {
  if (!_line) return;
  if (isEnable) {
    _line->Play();
  } else {
    // Stop ends the flow of new particles and Clear removes those already out, so that no trail
    // hangs on the screen after the intro is skipped.
    _line->Stop();
    _line->Clear();
  }
}

// --- A folder ---

Task<> GachaAnimationFolder::Initialize(Data data, bool isNotifyDownload, CancellationToken ct) {
  isRaised = isOpened = false;
  // Stored before anything else is set up, since UpdateSkillLevel, the loads and the callbacks
  // below all read _data.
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
  // The text starts at the level held before the draw; SwitchFolderToCard raises it as copies of
  // the card are opened.
  if (_data.showSkillLevel) UpdateSkillLevel(_data.beforeSkillLevel);
  if (_data.convertItemId > 0) {
    _convertItem->SetData({.rewardType = static_cast<RewardType>(_data.convertItemRewardType),
                           .masterId = _data.convertItemId,
                           .count = _data.convertItemCount});
  }
  // A stand-alone card model at level 1, built only to draw the picture: the player's own card of
  // that id, if there is one, is not touched.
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
  // The loads run side by side, and the folder is ready when the slowest is done.
  co_await WhenAll(std::move(loads));
}

// The closed folder's pictures of a rarity: its body, its shine, and its light from SR up.
Task<> GachaAnimationFolder::Load(int rarity, bool isNotifyDownload, CancellationToken ct) {
  // Set on each load, because a folder is loaded a second time when it is raised: the light must
  // follow the rarity now shown, not the one shown before.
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

// Two callbacks of one animation mark the steps: "RaiseFlash" lets the new pictures load, and
// "RaiseEnd" sets isRaised. Should the load outlast the animation, isRaised is already true and
// the last wait ends without a frame.
Task<> GachaAnimationFolder::ShowRaiseAnimation(CancellationToken ct) {
  // The folder takes its true look under the raise's flash: those pictures come from the cache
  // when another card of the draw has them, or are small.
  _isRaiseFlashUp = false;
  _animationController->AnimationStart("Raise", {});
  while (!_isRaiseFlashUp) co_await NextFrame(ct);
  // Uses cardRarity where Initialize used displayRarity, which is how a folder shown as 3 becomes
  // a 4.
  co_await Load(_data.cardRarity, false, ct);
  while (!isRaised) co_await NextFrame(ct);
}

void GachaAnimationFolder::ShowCard() {
  _folderRoot->SetActive(false);
  _reflectinObj->SetActive(false);
  _cardRoot->SetActive(true);
  // The mark that the page goes by: AllOpened, the tap checks and the lists built by OpenAll and
  // Skip all read it, so a card shown without it would be opened again.
  isOpened = true;
}

void GachaAnimationFolder::UpdateSkillLevel(int after) {
  if (!_data.showSkillLevel) return;
  _skillLevelText->SetFormatText(SKILL_LEVEL_FORMAT, after, _data.maxSkillLevel);
  // Max is shown for a skill that was already full before the draw. With a maximum of 5, a level
  // going from 5 to 5 shows it, while 4 to 5 shows the level-up icon instead.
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
  // With FADE_DURATION at 1 the item takes a second to appear and a second to go, then starts
  // again. The loop has no end of its own, so a second call would set another one running on the
  // same item.
  Sequence(this)
      .Append(TweenAlpha(_convertItemRoot, 1, FADE_DURATION))
      .Append(TweenAlpha(_convertItemRoot, 0, FADE_DURATION))
      .SetLoops(Tween::kForever);
}

void GachaAnimationFolder::OnClickFolder() {
  // An opened folder stays silent here; whether a closed one may open just now is decided by the
  // page's OnClickFolder, which knows the state and the running sequence.
  if (!isOpened && _data.onClickFolder) _data.onClickFolder(_data.index);
}

// --- The page ---

bool GachaAnimation::IsRaise(int rarity, int raiseRate, int index, int specialBundleId, int roll) {
  // Cards below 4 have nothing to be raised to, so they are never raised whatever the roll.
  if (rarity < 4) return false;
  // Index 9 is the tenth reward. The loop looks for odds rows of rarity 1, 2 or 3 in the bundle:
  // one with rarities 3 and 4 leaves lower at 3 and goes on to the roll, one with rarity 4 alone
  // leaves it at 0 and is not raised. A lower rarity shown there would be one that the bundle
  // cannot give.
  if (index == 9 && specialBundleId >= 1) {
    int lower = 0;
    for (const int below : {1, 2, 3}) {
      for (const auto& row : Master::gachaOddsRarity.All(specialBundleId)) {
        if (row->rarity == below) {
          lower += below;
          break;
        }
      }
    }
    if (lower == 0) return false;
  }
  // With a rate of 30, a roll of 29 raises the card and a roll of 30 does not; a rate of 0 raises
  // none, as rolls start at 0.
  return roll < raiseRate;
}

// Turns the rewards into one record for each card, in the order drawn. Rewards that are not cards
// are left out here, and UpdateResultUI lists them in a popup at the end.
std::vector<GachaAnimationFolder::Data> GachaAnimation::GetGachaAnimationFolderDataList() {
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  const auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  const bool redraw = gacha && gacha->isRedraw >= 1;
  const int raiseRate = ConstantMasterAccessor::GetIntValue(ConstantId::kGachaRaisePercent);
  const auto& rises = _initParam.context->skillUps;
  // Only the first copy of a card is new; the ones after it only raise its skill.
  std::set<int> shownNew;
  std::vector<GachaAnimationFolder::Data> list;
  for (std::size_t index = 0; index < _initParam.context->rewards.size(); ++index) {
    const RewardModel& reward = *_initParam.context->rewards[index];
    const bool plain = reward.type == kCard;
    // A card given as itself has its id in masterId. A card given as an item has the item in
    // masterId and the card it stands for in masterIdConverted, so the folder can still show the
    // card.
    const int cardId = plain ? reward.masterId : reward.masterIdConverted;
    if (cardId < 1 || (!plain && reward.typeConverted != kCard)) continue;
    const auto card = Master::card.Find(cardId);
    if (!card) continue;
    GachaAnimationFolder::Data data;
    // The place among the rewards, not in this list: if a reward is left out, the two differ. It
    // is the key by which FolderAt finds a folder, and the index that IsRaise tests for the tenth
    // card.
    data.index = static_cast<int>(index);
    data.cardId = cardId;
    // A rarity above 4 counts as 4 from here on, so that the later tests against 3 and 4 and the
    // picture loads meet no higher value.
    data.cardRarity = std::min(card->rarity, 4);
    data.convertItemRewardType = reward.type;
    // An id of 0 means that there is no item to show. A redraw is not yet the player's, so its
    // cards come without one.
    data.convertItemId = redraw || plain ? 0 : reward.masterId;
    data.convertItemCount = reward.number;
    const auto owned = ServerData::userCard->GetByMasterId(cardId);
    // Cards of a redraw are not owned until the commit, so the store can still tell which are new.
    // For other draws the store may already hold them, and the level before the draw tells
    // instead: 0 means that the card was not owned.
    if (redraw) {
      data.isNew = !owned;
    } else if (const auto rise = std::ranges::find(rises, cardId, &GachaDrawSkillUp::cardId);
               rise != rises.end()) {
      data.beforeSkillLevel = rise->beforeSkillLevel;
      data.isNew = rise->beforeSkillLevel == 0;
    } else {
      data.beforeSkillLevel = owned ? owned->skillLevel : 0;
    }
    // The order of the test matters: a card enters the set only when it is new. Of three copies of
    // a new card, the first insert succeeds and keeps the mark, and the other two fail and lose
    // it.
    data.isNew = data.isNew && shownNew.insert(cardId).second;
    data.showSkillLevel = !redraw;
    const auto maxLevel = CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(*card);
    data.maxSkillLevel = maxLevel ? maxLevel->level : 0;
    // Random numbers are drawn for the rarest cards alone; the others get 100, which no percentage
    // exceeds.
    const int roll = data.cardRarity >= 4 ? Random::Range(0, 100) : 100;
    data.isRaise =
        IsRaise(data.cardRarity, raiseRate, data.index, option ? option->specialBundleId : 0, roll);
    // The folder and the star show 3 until ShowRaiseAnimation loads cardRarity, which keeps the
    // true value all along.
    data.displayRarity = data.isRaise ? 3 : data.cardRarity;
    data.onClickFolder = Bind(this, [this](int i) { OnClickFolder(i); });
    data.onLongTapCard = Bind(this, &Self::OnLongTapCard);
    list.push_back(std::move(data));
  }
  return list;
}

Task<> GachaAnimation::Initialize(InitParam initParam, CancellationToken ct) {
  _initParam = std::move(initParam);
  auto records = GetGachaAnimationFolderDataList();
  // The page has two layouts, for ten cards and for one. With any count but ten the single layout
  // is used and the first record alone is kept.
  const bool ten = records.size() == 10;
  if (!ten && records.size() > 1) records.resize(1);
  _targetFolders = ten ? _folders10 : _folders1;
  _targetStars = ten ? _stars10 : _stars1;
  _backAnimation->Initialize({.count = ten ? 10 : 1});
  _folders10Root->SetActive(ten);
  _folders1Root->SetActive(!ten);
  _openAllOfTenLabel->SetActive(ten);
  _openTheOneLabel->SetActive(!ten);
  std::vector<int> cardIds;
  for (const auto& record : records) cardIds.push_back(record.cardId);
  // The end of the intro's first state starts the sky's second, and the end of its second opens
  // the page to taps. Both are hooked up here, before StartIntroAnimation can set the intro going.
  _startAnimation->Initialize({.count = ten ? 10 : 1,
                               .onState1End = Bind(this, [this] { _backAnimation->StartState2(); }),
                               .onState2End = Bind(this, &Self::OnIntroEnd)});
  co_await _cardAnimation->Initialize(cardIds, ct);
  _raiseAnimation->SetActive(false);
  std::vector<Task<>> loads;
  for (std::size_t i = 0; i < _targetFolders.size(); ++i) {
    // A folder without a record is switched off, and FolderAt and AllOpened pass over it. A draw
    // with no card to show therefore counts as wholly opened.
    _targetFolders[i]->SetActive(i < records.size());
    if (i < records.size()) {
      // Star and folder are paired by their place in the two lists, so the lists must run in the
      // same order, with a star for each record. The star gets displayRarity for the same reason
      // as the folder: it must not betray a raise.
      loads.push_back(
          _targetStars[i]->Initialize(records[i].displayRarity, IS_NOTIFY_DOWNLOAD_ON_INIT, ct));
      loads.push_back(_targetFolders[i]->Initialize(records[i], IS_NOTIFY_DOWNLOAD_ON_INIT, ct));
    }
  }
  // The other set's stars would shoot too, trails and all, and a single card would come with the
  // ten draw's sky.
  for (const auto& star : ten ? _stars1 : _stars10) star->GetNode().SetActive(false);
  for (std::size_t i = 0; i < _targetStars.size(); ++i) {
    _targetStars[i]->GetNode().SetActive(i < records.size());
  }
  for (const auto& rise : _initParam.context->skillUps) {
    // The running level of each card, starting from before the draw. It goes up by one with each
    // copy opened, so two copies of a card at level 2 show 2 to 3 and then 3 to 4, whichever
    // folder is opened first.
    _tempSkillLevel[rise.cardId] = rise.beforeSkillLevel;
  }
  // Goes before UpdateResultUI, which reads the _showGachaCoin set here.
  RewardGachaCoinSetting();
  _openAllButton->SetActive(false);
  UpdateResultUI();
  // Awaited last, so that the buttons are already in their first state while the pictures load.
  // OnCreate starts the intro only after this returns.
  co_await WhenAll(std::move(loads));
}

// What the draw's gacha point now comes to, shown with the result.
void GachaAnimation::RewardGachaCoinSetting() {
  const auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  const int itemId = option ? option->addGachaPoint : 0;
  const auto held = itemId ? ServerData::userItem->GetByMasterId(itemId) : nullptr;
  // The coin stays hidden when the option gives no point or when the player holds none of that
  // item.
  _showGachaCoin = held != nullptr;
  if (!held) return;
  _gachaCoinIcon->SetData(
      {.rewardType = RewardType::ITEM, .masterId = itemId, .isShowCount = false});
  _gachaCoinCount->SetText(Vyn::StringUtil::IntToAmountString(held->number));
}

void GachaAnimation::StartIntroAnimation() {
  // Until this is set the skip button is ignored, so a skip cannot reach folders whose pictures
  // are still loading.
  _isReady = true;
  _gachaAnimState.ChangeState(State::Intro);
  _startAnimation->StartAnimation();
}

void GachaAnimation::OnIntroEnd() {
  // Passes once for each intro: the first call moves the state on, and one that arrives after a
  // skip finds it changed and would otherwise bring the open-all button back over a sequence.
  if (_gachaAnimState.currentState != State::Intro) return;
  _gachaAnimState.ChangeState(State::Result);
  _openAllButton->SetActive(!AllOpened());
}

// Searches by data().index, as the place in the list may differ: if the first reward is an item
// and the second a card, that card has index 1 but sits in folder 0. Gives an empty Ref when no
// active folder matches.
Ref<GachaAnimationFolder> GachaAnimation::FolderAt(int index) const {
  for (const auto& folder : _targetFolders) {
    if (folder->GetNode().ActiveSelf() && folder->data().index == index) return folder;
  }
  return {};
}

bool GachaAnimation::AllOpened() const {
  return std::ranges::all_of(_targetFolders, [](const auto& folder) {
    return !folder->GetNode().ActiveSelf() || folder->isOpened;
  });
}

Task<> GachaAnimation::OnClickFolder(int index) {
  const auto folder = FolderAt(index);
  // Taps count in State::Result with no sequence running, so two folders cannot open at once and
  // nothing opens during the intro or a skip.
  if (!folder || folder->isOpened || State() != State::Result || IsSequenceRunning()) co_return;
  // Having a value here is what IsSequenceRunning reports. The source is linked to the page's own
  // token, so leaving the page ends the sequence as a skip does.
  _currentOpenSequenceCts = CancellationSource::Linked({DestroyToken()});
  const CancellationToken ct = _currentOpenSequenceCts->Token();
  try {
    // A raise that finished before its sequence was cut is not played again: isRaised stays set
    // while the folder is still closed.
    if (folder->data().isRaise && !folder->isRaised) co_await ShowRaiseAnimation({index}, ct);
    co_await ShowCardAnimation({index}, ct);
    UpdateResultUI();
  } catch (const Cancelled&) {
  }
  // A cancelled sequence leaves the source alone. Skip resets it itself, and by then the member
  // may no longer be the one this coroutine created.
  if (!ct.IsCancelled()) _currentOpenSequenceCts.reset();
}

void GachaAnimation::OnClickOpenAllButton() {
  if (AllOpened() || State() != State::Result || IsSequenceRunning()) return;
  OpenAll();
}

Task<> GachaAnimation::OpenAll() {
  _currentOpenSequenceCts = CancellationSource::Linked({DestroyToken()});
  const CancellationToken ct = _currentOpenSequenceCts->Token();
  // A folder to be raised goes into both lists. All raises are played together first, and after
  // them the cards are revealed one by one in the order of the folders.
  std::vector<int> raise, open;
  for (const auto& folder : _targetFolders) {
    if (!folder->GetNode().ActiveSelf() || folder->isOpened) continue;
    if (folder->data().isRaise && !folder->isRaised) raise.push_back(folder->data().index);
    open.push_back(folder->data().index);
  }
  try {
    co_await ShowRaiseAnimation(raise, ct);
    co_await ShowCardAnimation(open, ct);
    UpdateResultUI();
  } catch (const Cancelled&) {
  }
  if (!ct.IsCancelled()) _currentOpenSequenceCts.reset();
}

Task<> GachaAnimation::ShowRaiseAnimation(std::vector<int> indexList, CancellationToken ct) {
  if (indexList.empty()) co_return;
  _gachaAnimState.ChangeState(State::Raise);
  // Cleared before the start, as a raise earlier on this page leaves it true and the wait would
  // end at once.
  _isRaiseAnimationEnd = false;
  _raiseAnimation->AnimationStart(Bind(this, [this] { _isRaiseAnimationEnd = true; }));
  while (!_isRaiseAnimationEnd) co_await NextFrame(ct);
  std::vector<Task<>> raises;
  for (const int index : indexList) {
    if (const auto folder = FolderAt(index)) raises.push_back(folder->ShowRaiseAnimation(ct));
  }
  // The screen-wide raise has ended by now; the folders then change together, and the longest of
  // them decides when the cards may come.
  co_await WhenAll(std::move(raises));
}

Task<> GachaAnimation::ShowCardAnimation(std::vector<int> indexList, CancellationToken ct) {
  // With nothing to reveal there must be no white-out either, since the screen would flash for no
  // card. Skip calls this with an empty list when no rare card is left.
  if (indexList.empty()) co_return;
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  _gachaAnimState.ChangeState(State::Card);
  // Stands outside the try: a skip during this wait leaves the screen white and goes straight to
  // the caller. Skip then either clears the screen or goes on under it.
  co_await _startAnimation->ShowWhiteOutAnimation(ct);
  try {
    for (const int index : indexList) {
      const auto folder = FolderAt(index);
      if (!folder) continue;
      const auto& record = folder->data();
      // Without a running level both ends are equal and no rise is shown. With one, the rise is a
      // single step held to the maximum: 4 of 5 gives 4 to 5, and 5 of 5 gives 5 to 5. It must be
      // read before SwitchFolderToCard adds that step.
      int from = record.beforeSkillLevel, to = from;
      if (const auto found = _tempSkillLevel.find(record.cardId); found != _tempSkillLevel.end()) {
        from = found->second;
        to = std::min(from + 1, record.maxSkillLevel);
      }
      GachaAnimationCard::Data data{.cardId = record.cardId,
                                    .isNew = record.isNew,
                                    .hideSkillLevel = gacha && gacha->isRedraw >= 1,
                                    .skillLevelFrom = from,
                                    .skillLevelTo = to,
                                    .converted = record.convertItemId > 0};
      // The rarest cards begin with the member's words, which only the reveal's own button cuts
      // short; the page's comes back with the card.
      const bool rare = record.cardRarity > 3;
      if (rare) data.onCardStateStart = Bind(this, [this] { _skipButton->SetActive(true); });
      co_await _cardAnimation->Load(std::move(data));
      // The folder turns to its card before the reveal plays. If a skip cuts the reveal short the
      // card already counts as opened, so Skip does not reveal it again.
      SwitchFolderToCard(index);
      if (rare) _skipButton->SetActive(false);
      co_await _cardAnimation->ShowAnimation({}, ct);
    }
  } catch (const Cancelled&) {
    // A skip: the reveal on screen ends at once, and the skip goes on from there.
    _cardAnimation->ForceEndAnimation();
    _startAnimation->FinishWhiteOut();
    _gachaAnimState.ChangeState(State::Result);
    // Thrown on so that the caller leaves out its UpdateResultUI; the skip calls it when all is
    // open. The change to Result above has no effect during a skip, because an unforced change
    // cannot leave State::Skip.
    throw;
  }
  _startAnimation->FinishWhiteOut();
  _gachaAnimState.ChangeState(State::Result);
}

void GachaAnimation::SwitchFolderToCard(int index) {
  const auto folder = FolderAt(index);
  // Makes a repeated call harmless, so that Skip can run over all folders, those revealed
  // included, without raising a skill level twice.
  if (!folder || folder->isOpened) return;
  const int cardId = folder->data().cardId;
  if (const auto found = _tempSkillLevel.find(cardId);
      found != _tempSkillLevel.end() && found->second < folder->data().maxSkillLevel) {
    // The level belongs to the card, not to the folder, so all its copies show the new number,
    // even those already open. At the maximum it stops rising, and the folder still opens.
    ++found->second;
    for (const auto& other : _targetFolders) {
      if (other->data().cardId == cardId) other->UpdateSkillLevel(found->second);
    }
  }
  folder->ShowCard();
}

void GachaAnimation::OnClickSkipButton() {
  // Before the folders are ready there is nothing to skip to.
  if (!_isReady || AllOpened() || State() == State::Skip) return;
  if (State() == State::Intro) {
    // A skip during the intro goes only as far as the closed folders: the start animation calls
    // OnIntroEnd, which sets State::Result. Another press is needed to open them.
    for (const auto& star : _targetStars) star->EnableLineTrail(false);
    _startAnimation->SkipToResultState();
    _backAnimation->SkipToResultState();
    return;
  }
  Skip();
}

Task<> GachaAnimation::Skip() {
  // From here until the forced change at the end, taps and further skips are turned away, and the
  // changes to Raise, Card and Result inside the shared methods are ignored.
  _gachaAnimState.ChangeState(State::Skip, true);
  // A source of its own, kept out of _currentOpenSequenceCts, so that nothing but the end of the
  // page can cancel the skip.
  const CancellationSource source = CancellationSource::Linked({DestroyToken()});
  if (_currentOpenSequenceCts) {
    _currentOpenSequenceCts->Cancel();
    _currentOpenSequenceCts.reset();
    // Waits for the cut reveal to be over, since the loop below goes by isOpened and the rare
    // cards use the same _cardAnimation again.
    co_await _cardAnimation->WaitEnd(source.Token());
  }
  std::vector<int> raise, rare;
  for (const auto& folder : _targetFolders) {
    if (!folder->GetNode().ActiveSelf() || folder->isOpened) continue;
    if (folder->data().isRaise && !folder->isRaised) raise.push_back(folder->data().index);
    if (folder->data().cardRarity > 3) rare.push_back(folder->data().index);
  }
  if (!raise.empty()) {
    // A sequence cut during its white-out has left the screen white, and the raise would play
    // unseen beneath it.
    _startAnimation->FinishWhiteOut();
    co_await NextFrame(source.Token());
    co_await ShowRaiseAnimation(raise, source.Token());
  }
  // The rarest cards are still revealed in full.
  if (rare.empty()) _startAnimation->FinishWhiteOut();
  co_await ShowCardAnimation(rare, source.Token());
  // The cards left over open without a reveal. FolderAt and the isOpened check pass over those
  // that the loop above has already shown.
  for (const auto& folder : _targetFolders) SwitchFolderToCard(folder->data().index);
  UpdateResultUI();
  // Forced, as nothing else gets the page out of State::Skip; without it no later change of state
  // would take effect.
  _gachaAnimState.ChangeState(State::Result, true);
}

void GachaAnimation::UpdateResultUI() {
  // Also called from Initialize, where the folders are closed and the call serves to hide all that
  // belongs to the result.
  const bool done = AllOpened();
  _selectFolderTextRoot->SetActive(!done);
  if (!done) {
    _redrawResultButtonRoot->SetActive(false);
    _commonResultButtonRoot->SetActive(false);
    _cautionObj->SetActive(false);
    _gachaCoinRoot->SetActive(false);
    return;
  }
  _openAllButton->SetActive(false);
  _skipButton->SetActive(false);
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  const auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  const bool redraw = gacha && gacha->isRedraw >= 1;
  // Every card has been seen; a redraw waits for its commit.
  if (!redraw) LocalSaveGachaDraw::Forget();
  _redrawResultButtonRoot->SetActive(redraw);
  _commonResultButtonRoot->SetActive(!redraw);
  _cautionObj->SetActive(!redraw);
  _gachaCoinRoot->SetActive(!redraw && _showGachaCoin);
  bool oneMore = false;
  if (gacha && option) {
    const int draws = ServerData::userGachaCount->GetDrawCount(gacha->id, option->id);
    if (gacha->type == "Step") {
      // A step gacha goes on if it has no steps, loops, or has a next one. After step 2 of 3 the
      // row with step 3 is found and the button shows; after step 3 of 3 without a loop it does
      // not.
      oneMore = option->step < 1 || option->isLoop >= 1 ||
                std::ranges::any_of(
                    GachaUtil::GetDtoGachaDetailList(*gacha),
                    [&](const auto& row) { return row->step == option->step + 1; });
    } else if (gacha->type == "Ticket") {
      oneMore = ServerData::userTicket->GetTicketCount(option->ticketId) >= option->times;
    } else {
      // A limit below 1 means no limit. With a limit of 5, four draws leave the button on and five
      // turn it off. A free draw must also be within its own free limit, where one is set.
      oneMore = option->limit < 1 || draws < option->limit;
      if (_initParam.context->isFree && option->freeLimit >= 1) {
        oneMore = oneMore && ServerData::userGachaCount->GetFreeDrawCount(gacha->id, option->id) <
                                 option->freeLimit;
      }
    }
  }
  _oneMoreButton->SetActive(oneMore);
  for (const auto& folder : _targetFolders) folder->StartCoverItemFade();

  Rows<RewardModel> others;
  for (const auto& reward : _initParam.context->rewards) {
    // Leaves what no folder has shown: cards are out, and so are items given in place of a card,
    // which blink on their folders. The gacha point is out too, as the coin display tells of it.
    if (reward->type == kCard || reward->masterIdConverted != 0) continue;
    if (option && reward->masterId == option->addGachaPoint) continue;
    others.push_back(reward);
  }
  if (!others.empty()) AppliUiPopupManager::ShowRewardListPopup({.rewards = others});
}

void GachaAnimation::OnClickRedrawButton() {
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  if (!gacha || !option) return;
  // A stepped gacha that does not loop goes on to the step after the one just drawn, and the press
  // does nothing if there is none. Other kinds ask for the same option again.
  if (gacha->type == "Step" && option->step > 0 && option->isLoop == 0) {
    DtoPtr<BaseDtoGachaDetail> next;
    for (const auto& row : GachaUtil::GetDtoGachaDetailList(*gacha)) {
      if (row->step == option->step + 1) next = row;
    }
    if (!next) return;
    option = next;
  }
  // Worked out for the option about to be drawn, not taken from the context: the draw on the page
  // may have been free and the next one not.
  const auto consume = GachaUtil::GetConsumeData(*gacha, *option);
  GachaUtil::ShowGachaConfirmPopup(gacha->id, option->id, consume.IsFree());
}

void GachaAnimation::GoToGachaTop() {
  const auto scheduler = std::make_shared<GachaTopScheduler>();
  scheduler->GetSceneContext()->initGachaId = _initParam.context->gachaId;
  // The way back starts from an empty history, so going back from the gachas does not lead to this
  // page.
  scheduler->clearHistory = true;
  OpenPage(scheduler);
}

void GachaAnimation::OnClickToTopButton() {
  GoToGachaTop();
}

void GachaAnimation::OnClickRetryButton() {
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  ShowPopup<GachaRedrawRetryPopup>(
      GachaRedrawRetryPopup::Data{.isTutorial = gacha && gacha->type == "Tutorial",
                                  .onClickPositive = Bind(this, [this] { Retry(); })});
}

// Goes on after the popup and the page are gone.
Task<> GachaAnimation::Retry() {
  const auto context = _initParam.context;
  const auto answer =
      co_await GachaUtil::PostRetryDraw(context->gachaId, context->detailId, context->isFree);
  // Without an answer the kept draw is left as it is, and the page, if it still stands, goes on
  // offering it.
  if (!answer) co_return;
  GachaUtil::GoToGachaAnimation(context->gachaId, context->detailId, context->isFree,
                                answer->reward, answer->transactionId);
}

void GachaAnimation::OnClickConfirmButton() {
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  const auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  // The commit pays what the draw costs now; a free one, as the tutorial's, costs nothing.
  const GachaUtil::ConsumeData consume = !_initParam.context->isFree && gacha && option
                                             ? GachaUtil::GetConsumeData(*gacha, *option)
                                             : GachaUtil::ConsumeData{};
  ShowPopup<GachaRedrawConfirmPopup>(Bind(this, [this] { Commit(); }), consume);
}

Task<> GachaAnimation::Commit() {
  // Held by its own pointer, because the page may be gone before the server answers. Nothing after
  // the wait touches a member, which is also why the way to the gachas is built here and not
  // through GoToGachaTop.
  const auto context = _initParam.context;
  const auto answer =
      co_await PostRequest<GachaRetryCommitRequest>({.gachaId = context->gachaId,
                                                     .gachaDetailId = context->detailId,
                                                     .transactionId = context->transactionId});
  if (!answer) co_return;
  // Only after the answer: if the app is killed or the request fails before this, the draw is
  // still on the device and ResumeUnfinishedGachaDraw decides by the server's count whether it is
  // open.
  LocalSaveGachaDraw::Forget();
  if (!ServerData::userInfo->IsCompleteTutorial())
    co_return co_await TutorialManager::instance->PlayNext();
  const auto scheduler = std::make_shared<GachaTopScheduler>();
  scheduler->GetSceneContext()->initGachaId = context->gachaId;
  scheduler->clearHistory = true;
  OpenPage(scheduler);
}

void GachaAnimation::OnLongTapCard(int index) {
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  // The details of a card open from the finished result alone, and not for a redraw, whose cards
  // are not yet the player's.
  if ((gacha && gacha->isRedraw >= 1) || !AllOpened()) return;
  if (const auto folder = FolderAt(index)) Destination::CardDetail(folder->data().cardId);
}

namespace {

// Fills the page's context from the saved draw, so a fresh draw and one resumed after a restart go
// the same way.
void OpenGachaAnimation(const LocalSaveGachaDraw& draw) {
  const auto scheduler = std::make_shared<GachaAnimationScheduler>();
  auto& context = *scheduler->GetSceneContext();
  context.gachaId = draw.gachaId;
  context.detailId = draw.detailId;
  context.isFree = draw.isFree;
  context.rewards = draw.rewards;
  context.transactionId = draw.transactionId;
  context.skillUps = draw.skillUps;
  scheduler->recordHistory = false;
  // Forced, so that a retry builds the page afresh.
  OpenPage(scheduler, PageOpening::Rebuild);
}

}  // namespace

void ShowGachaAnimation(int gachaId, int gachaDetailId, bool isFree, Rows<RewardModel> rewards,
                        std::string transactionId) {
  std::vector<GachaDrawSkillUp> skillUps;
  // Read from the card store, so the answer to this draw must have reached the store before this
  // is called.
  for (const auto& rise : ServerData::userCard->GetSkillUpDataList()) {
    skillUps.push_back({rise.cardId, rise.beforeSkillLevel, rise.afterSkillLevel});
  }
  // Until the player has seen them all, or committed them, the cards wait on the device too, with
  // which of them were new: after a kill the store only knows that they are owned.
  const int drawCountBefore =
      transactionId.empty() ? -1 : ServerData::userGachaCount->GetDrawCount(gachaId, gachaDetailId);
  // The save comes before the page, so a kill at any moment of the animation finds the draw on the
  // device. A draw without a transaction is kept with a count of -1, which spares the resume its
  // check with the server.
  LocalSaveGachaDraw::Keep(LocalSavePlayerInfo::Instance().playerId, gachaId, gachaDetailId, isFree,
                           std::move(rewards), std::move(transactionId), std::move(skillUps),
                           drawCountBefore);
  OpenGachaAnimation(LocalSaveGachaDraw::Instance());
}

namespace {

// A redraw whose answer never came has left the server holding cards that the device has never
// seen, in the place of the draw that it keeps; only a redraw shows an open one. Refused, it leaves
// nothing to show: the player draws again from the gacha's page.
Task<bool> ShowAnotherRedraw(GachaRedrawSent sent) {
  std::shared_ptr<GachaRetryDrawResponse> answer;
  try {
    // The kept draw notes how often its option had been drawn, which the login does not load.
    if (co_await PostRequest<GachaInfoRequest>())
      answer = co_await GachaUtil::PostRetryDraw(sent.gachaId, sent.detailId, sent.isFree);
  } catch (const RequestRefused&) {
  }
  if (!answer) {
    LocalSaveGachaDraw::Forget();
    co_return false;
  }
  ShowGachaAnimation(sent.gachaId, sent.detailId, sent.isFree, answer->reward,
                     answer->transactionId);
  co_return true;
}

// A draw whose answer never came. Where the server has counted it, it holds the answer to the
// same bytes, and sends it again: the player sees the cards that were drawn, paid for once. Where
// it has not, nothing was drawn, and there is nothing to show.
Task<bool> ShowLostDraw(GachaDrawSent sent) {
  std::shared_ptr<GachaDrawResponse> answer;
  try {
    // Without the server's counts it cannot be told whether the draw was made, so the note of it
    // stays on the device for another try.
    if (!co_await PostRequest<GachaInfoRequest>()) co_return false;
    // The count noted before sending is the measure: if it was 3 and the server now says 4, the
    // draw was made and its answer is fetched; if it still says 3, the note is dropped below.
    if (ServerData::userGachaCount->GetDrawCount(sent.gachaId, sent.detailId) >
        sent.drawCountBefore) {
      const auto request = std::make_shared<GachaDrawRequest>();
      request->requestBody = {
          .gachaId = sent.gachaId, .gachaDetailId = sent.detailId, .isFree = sent.isFree};
      // Sends the very bytes kept from the first try instead of building the request anew, as the
      // server knows the draw by them.
      answer = co_await request->Resend(FromBase64(sent.sentBytes));
      if (!request->ok) answer.reset();
    }
  } catch (const RequestRefused&) {
  }
  if (!answer) {
    LocalSaveGachaDraw::Forget();
    co_return false;
  }
  ShowGachaAnimation(sent.gachaId, sent.detailId, sent.isFree, answer->reward, "");
  co_return true;
}

}  // namespace

Task<bool> GachaDoor::ResumeUnfinishedGachaDraw() {
  // A draw kept for another player is not shown. The result tells the caller whether the animation
  // page has been opened.
  if (!LocalSaveGachaDraw::Instance().IsPending(LocalSavePlayerInfo::Instance().playerId))
    co_return false;
  // Looked at before the kept draw, since a request without an answer may have changed what the
  // server holds. The note is copied out and passed by value, because the functions called replace
  // or forget the save while they still need it.
  if (const auto sent = LocalSaveGachaDraw::Instance().redrawSent)
    co_return co_await ShowAnotherRedraw(*sent);
  if (const auto sent = LocalSaveGachaDraw::Instance().drawSent)
    co_return co_await ShowLostDraw(*sent);
  // A kill after the server had taken the commit, and before the device forgot the redraw, would
  // offer a draw that is no longer open: the server has counted it once more.
  const int before = LocalSaveGachaDraw::Instance().drawCountBefore;
  if (before >= 0) {
    // No answer means no decision: nothing is shown, and the save stays for the next start.
    if (!co_await PostRequest<GachaInfoRequest>()) co_return false;
    const LocalSaveGachaDraw& save = LocalSaveGachaDraw::Instance();
    // With a count of 2 kept and 3 on the server, the commit was taken and the cards are already
    // the player's, so the save is dropped. With 2 on both sides the redraw is still open and its
    // page is shown again.
    if (ServerData::userGachaCount->GetDrawCount(save.gachaId, save.detailId) > before) {
      LocalSaveGachaDraw::Forget();
      co_return false;
    }
  }
  OpenGachaAnimation(LocalSaveGachaDraw::Instance());
  co_return true;
}

Task<> GachaAnimationPrefabSceneController::OnCreate() {
  auto context = GetSceneContext<GachaAnimationSceneContext>();
  if (!context) context = std::make_shared<GachaAnimationSceneContext>();
  // Awaited in full before the intro starts, as the animations rely on the callbacks and pictures
  // that Initialize puts in place.
  co_await _animation->Initialize({.context = context}, DestroyToken());
  _animation->StartIntroAnimation();
}

}  // namespace ostrel
