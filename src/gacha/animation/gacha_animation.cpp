/*
 * Plays a gacha draw from its intro to the result page. Initialize turns the rewards into one
 * record per card and hands these to the folders and stars; StartIntroAnimation runs the intro,
 * and OnIntroEnd lets the folders be clicked. A folder click, the open-all button and Skip share
 * ShowRaiseAnimation and ShowCardAnimation, and a cancellation source lets Skip break off a
 * running sequence. _tempSkillLevel carries a card's skill level from one reveal to the next. Once
 * the folders are open, UpdateResultUI picks the buttons, and a redraw can be retried or
 * committed.
 */
#include "gacha/animation/gacha_animation.h"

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
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/shop_stores.h"
#include "data/stores/user_info.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "gacha/animation/gacha_animation_back.h"
#include "gacha/animation/gacha_animation_scheduler.h"
#include "gacha/animation/gacha_animation_star.h"
#include "gacha/animation/gacha_animation_start.h"
#include "gacha/animation/gacha_redraw_popups.h"
#include "gacha/draw/gacha_draw_flow.h"
#include "gacha/gacha_top_scheduler.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/card/gacha_animation_card.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimation, _startAnimation, _backAnimation, _cardAnimation, _raiseAnimation,
                _stars1, _stars10, _folders1, _folders10, _folders1Root, _folders10Root,
                _openAllButton, _openAllOfTenLabel, _openTheOneLabel, _skipButton,
                _selectFolderTextRoot, _redrawResultButtonRoot, _commonResultButtonRoot,
                _oneMoreButton, _cautionObj, _gachaCoinRoot, _gachaCoinIcon, _gachaCoinCount,
                OnClickOpenAllButton, OnClickSkipButton, OnClickRedrawButton, OnClickToTopButton,
                OnClickRetryButton, OnClickConfirmButton);

namespace {

namespace Master = MasterDataAccessor;
using State = GachaAnimation::GachaAnimState::State;
constexpr int kCard = static_cast<int>(RewardType::CARD);

void OpenGachaTop(int gachaId) {
  const auto scheduler = std::make_shared<GachaTopScheduler>();
  scheduler->GetSceneContext()->initGachaId = gachaId;
  scheduler->clearHistory = true;
  OpenPage(scheduler);
}

}  // namespace

bool GachaAnimation::IsWhiteOutNow() const {
  return _startAnimation->IsWhiteOutNow();
}

// Decides whether a card of rarity 4 or more first passes for a 3 and is raised on opening. The
// tenth card of a draw with a special bundle is excepted when the bundle's odds hold no rarity
// from 1 to 3, for then a low card could not have come from it. Otherwise the roll decides: with a
// raiseRate of 30, a roll of 29 raises and 30 does not.
bool GachaAnimation::IsRaise(int rarity, int raiseRate, int index, int specialBundleId, int roll) {
  if (rarity < 4) return false;
  if (index == 9 && specialBundleId >= 1) {
    // Adds up the low rarities found, 1 and 3 giving 4, but only a sum of zero matters.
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
  return roll < raiseRate;
}

// Makes a record for each reward that stands for a known card, and passes over the rest. A
// record's index is the position in rewards, not in this list: a card, an item and a card give 0
// and 2.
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
    // A reward that was converted still shows its card: masterIdConverted names the card then, and
    // masterId the item that came in its place.
    const int cardId = plain ? reward.masterId : reward.masterIdConverted;
    if (cardId < 1 || (!plain && reward.typeConverted != kCard)) continue;
    const auto card = Master::card.Find(cardId);
    if (!card) continue;
    GachaAnimationFolder::Data data;
    data.index = static_cast<int>(index);
    data.cardId = cardId;
    // Rarities above 4 are treated as 4 from here on.
    data.cardRarity = std::min(card->rarity, 4);
    data.convertItemRewardType = reward.type;
    data.convertItemId = redraw || plain ? 0 : reward.masterId;
    data.convertItemCount = reward.number;
    const auto owned = ServerData::userCard->GetByMasterId(cardId);
    if (redraw) {
      // No skill level is taken for a redraw, as its levels stay hidden.
      data.isNew = !owned;
    } else if (const auto rise = std::ranges::find(rises, cardId, &GachaDrawSkillUp::cardId);
               rise != rises.end()) {
      // The level from before the draw goes ahead of the store's present one, and 0 marks a card
      // that was not held yet.
      data.beforeSkillLevel = rise->beforeSkillLevel;
      data.isNew = rise->beforeSkillLevel == 0;
    } else {
      data.beforeSkillLevel = owned ? owned->skillLevel : 0;
    }
    // The insert answers false for a card already in the set: two new copies of card 12 give true,
    // then false.
    data.isNew = data.isNew && shownNew.insert(cardId).second;
    data.showSkillLevel = !redraw;
    const auto maxLevel = CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(*card);
    data.maxSkillLevel = maxLevel ? maxLevel->level : 0;
    // Lower rarities get 100 without a roll; IsRaise turns them down before it looks at the
    // number.
    const int roll = data.cardRarity >= 4 ? Random::Range(0, 100) : 100;
    data.isRaise =
        IsRaise(data.cardRarity, raiseRate, data.index, option ? option->specialBundleId : 0, roll);
    // The star is given this rarity, so a card to be raised looks like a 3 through the intro,
    // while the reveals go by cardRarity.
    data.displayRarity = data.isRaise ? 3 : data.cardRarity;
    data.onClickFolder = Bind(this, [this](int i) { OnClickFolder(i); });
    data.onLongTapCard = Bind(this, &Self::OnLongTapCard);
    list.push_back(std::move(data));
  }
  return list;
}

// Sets the page up for ten cards or for one. Exactly ten records use the ten-card set; with any
// other number only the first is kept, so 7 records show one card.
Task<> GachaAnimation::Initialize(InitParam initParam, CancellationToken ct) {
  _initParam = std::move(initParam);
  auto records = GetGachaAnimationFolderDataList();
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
  // The end of the intro's first state starts the background's second, and the end of its second
  // lets the folders be clicked.
  _startAnimation->Initialize({.count = ten ? 10 : 1,
                               .onState1End = Bind(this, [this] { _backAnimation->StartState2(); }),
                               .onState2End = Bind(this, &Self::OnIntroEnd)});
  co_await _cardAnimation->Initialize(cardIds, ct);
  _raiseAnimation->SetActive(false);
  // The loads are gathered here and awaited at the end, so that the rest of the page is laid out
  // without waiting for them.
  std::vector<Task<>> loads;
  for (std::size_t i = 0; i < _targetFolders.size(); ++i) {
    _targetFolders[i]->SetActive(i < records.size());
    if (i < records.size()) {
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
    // Starts at the level before the draw; SwitchFolderToCard adds one for each copy it turns, up
    // to the maximum.
    _tempSkillLevel[rise.cardId] = rise.beforeSkillLevel;
  }
  RewardGachaCoinSetting();
  _openAllButton->SetActive(false);
  // Comes after the folders' active flags and _showGachaCoin are set, since it reads both.
  UpdateResultUI();
  co_await WhenAll(std::move(loads));
}

// What the draw's gacha point now comes to, shown with the result.
void GachaAnimation::RewardGachaCoinSetting() {
  const auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  const int itemId = option ? option->addGachaPoint : 0;
  const auto held = itemId ? ServerData::userItem->GetByMasterId(itemId) : nullptr;
  // Where the option gives no gacha point, or the user has no entry for it, the result leaves the
  // coin display out.
  _showGachaCoin = held != nullptr;
  if (!held) return;
  _gachaCoinIcon->SetData(
      {.rewardType = RewardType::ITEM, .masterId = itemId, .isShowCount = false});
  _gachaCoinCount->SetText(held->number);
}

void GachaAnimation::StartIntroAnimation() {
  // Until this is set, OnClickSkipButton does nothing.
  _isReady = true;
  _gachaAnimState.ChangeState(State::Intro);
  _startAnimation->StartAnimation();
}

void GachaAnimation::OnIntroEnd() {
  // An end that arrives outside the intro is ignored, so that it cannot throw a later state back
  // to Result.
  if (_gachaAnimState.currentState != State::Intro) return;
  _gachaAnimState.ChangeState(State::Result);
  _openAllButton->SetActive(!AllOpened());
}

// Finds a folder by its reward's index, not by its place among the folders. Inactive ones are
// passed over, for Initialize gave them no record. The answer is empty when none fits.
Ref<GachaAnimationFolder> GachaAnimation::FolderAt(int index) const {
  for (const auto& folder : _targetFolders) {
    if (folder->GetNode().ActiveSelf() && folder->data().index == index) return folder;
  }
  return {};
}

// Inactive folders count as opened, so a page without a single card is done from the start.
bool GachaAnimation::AllOpened() const {
  return std::ranges::all_of(_targetFolders, [](const auto& folder) {
    return !folder->GetNode().ActiveSelf() || folder->isOpened;
  });
}

// Opens one folder, playing its raise first if that is still to come. Clicks count only in the
// Result state and while no other sequence runs, since the reveals share one card animation and
// one cancellation source.
Task<> GachaAnimation::OnClickFolder(int index) {
  const auto folder = FolderAt(index);
  if (!folder || folder->isOpened || State() != State::Result || IsSequenceRunning()) co_return;
  _currentOpenSequenceCts = CancellationSource::Linked({DestroyToken()});
  const CancellationToken ct = _currentOpenSequenceCts->Token();
  try {
    if (folder->data().isRaise && !folder->isRaised) co_await ShowRaiseAnimation({index}, ct);
    co_await ShowCardAnimation({index}, ct);
    UpdateResultUI();
  } catch (const Cancelled&) {
  }
  // Skip clears the field itself when it cancels, so only a sequence that was not cancelled does
  // so here.
  if (!ct.IsCancelled()) _currentOpenSequenceCts.reset();
}

void GachaAnimation::OnClickOpenAllButton() {
  if (AllOpened() || State() != State::Result || IsSequenceRunning()) return;
  OpenAll();
}

// Opens what is still closed. A folder due for a raise goes into both lists: with 0, 1 and 2
// closed and 1 to be raised, raise holds 1 while open holds 0, 1 and 2. The raises play together,
// and then the cards are revealed one after another.
Task<> GachaAnimation::OpenAll() {
  _currentOpenSequenceCts = CancellationSource::Linked({DestroyToken()});
  const CancellationToken ct = _currentOpenSequenceCts->Token();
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

// Plays the page's raise animation once for the whole list, then the folders' own raises side by
// side. It leaves the state at Raise; the ShowCardAnimation that follows moves it on.
Task<> GachaAnimation::ShowRaiseAnimation(std::vector<int> indexList, CancellationToken ct) {
  if (indexList.empty()) co_return;
  _gachaAnimState.ChangeState(State::Raise);
  // Cleared before the start, or the true left by an earlier raise would end the wait at once.
  _isRaiseAnimationEnd = false;
  _raiseAnimation->AnimationStart(Bind(this, [this] { _isRaiseAnimationEnd = true; }));
  while (!_isRaiseAnimationEnd) co_await NextFrame(ct);
  std::vector<Task<>> raises;
  for (const int index : indexList) {
    if (const auto folder = FolderAt(index)) raises.push_back(folder->ShowRaiseAnimation(ct));
  }
  co_await WhenAll(std::move(raises));
}

// Reveals the cards one by one in the order of the list, once the white-out has come up. An empty
// list returns before any change of state. A cancel during the reveals is tidied up and thrown on,
// so that the caller skips its UpdateResultUI.
Task<> GachaAnimation::ShowCardAnimation(std::vector<int> indexList, CancellationToken ct) {
  if (indexList.empty()) co_return;
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  _gachaAnimState.ChangeState(State::Card);
  co_await _startAnimation->ShowWhiteOutAnimation(ct);
  try {
    for (const int index : indexList) {
      const auto folder = FolderAt(index);
      if (!folder) continue;
      const auto& record = folder->data();
      // The reveal shows the level going up by one, as far as the maximum. With a card at level 2
      // of 5 drawn twice, the first copy goes from 2 to 3 and the second from 3 to 4. A card
      // without an entry in _tempSkillLevel shows no rise.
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
      // The folder is turned before the reveal plays, so that a skip in the middle finds this card
      // done. It must come after the levels above are read, as it raises the stored one.
      SwitchFolderToCard(index);
      if (rare) _skipButton->SetActive(false);
      co_await _cardAnimation->ShowAnimation({}, ct);
    }
  } catch (const Cancelled&) {
    // A skip: the reveal on screen ends at once, and the skip goes on from there.
    _cardAnimation->ForceEndAnimation();
    _startAnimation->FinishWhiteOut();
    _gachaAnimState.ChangeState(State::Result);
    throw;
  }
  _startAnimation->FinishWhiteOut();
  _gachaAnimState.ChangeState(State::Result);
}

// Turns a folder to its card and counts the copy towards the skill level. An opened folder returns
// at once, so Skip can run this over the whole set without counting a copy twice.
void GachaAnimation::SwitchFolderToCard(int index) {
  const auto folder = FolderAt(index);
  if (!folder || folder->isOpened) return;
  const int cardId = folder->data().cardId;
  if (const auto found = _tempSkillLevel.find(cardId);
      found != _tempSkillLevel.end() && found->second < folder->data().maxSkillLevel) {
    ++found->second;
    // Folders with another copy of the card are brought to the new level too, opened or not.
    for (const auto& other : _targetFolders) {
      if (other->data().cardId == cardId) other->UpdateSkillLevel(found->second);
    }
  }
  folder->ShowCard();
}

void GachaAnimation::OnClickSkipButton() {
  // Before the folders are ready there is nothing to skip to.
  if (!_isReady || AllOpened() || State() == State::Skip) return;
  // During the intro a skip only jumps to its end and opens no folder; opening the cards takes
  // another click.
  if (State() == State::Intro) {
    for (const auto& star : _targetStars) star->EnableLineTrail(false);
    _startAnimation->SkipToResultState();
    _backAnimation->SkipToResultState();
    return;
  }
  Skip();
}

// Breaks off a running sequence, raises and reveals the rarest cards that are still closed, and
// turns the rest at once. Of ten closed cards with two of rarity 4, two are revealed and eight are
// simply turned.
Task<> GachaAnimation::Skip() {
  _gachaAnimState.ChangeState(State::Skip, true);
  // This source is separate from the running sequence's, or cancelling that one would stop the
  // skip as well.
  const CancellationSource source = CancellationSource::Linked({DestroyToken()});
  if (_currentOpenSequenceCts) {
    _currentOpenSequenceCts->Cancel();
    _currentOpenSequenceCts.reset();
    // The next reveal uses the same card animation, so the earlier one must have ended.
    co_await _cardAnimation->WaitEnd(source.Token());
  }
  // Gathered after the wait, so that folders the cancelled sequence has already turned or raised
  // are not taken again.
  std::vector<int> raise, rare;
  for (const auto& folder : _targetFolders) {
    if (!folder->GetNode().ActiveSelf() || folder->isOpened) continue;
    if (folder->data().isRaise && !folder->isRaised) raise.push_back(folder->data().index);
    if (folder->data().cardRarity > 3) rare.push_back(folder->data().index);
  }
  // IsRaise asks for a rarity of at least 4, so a folder in raise is in rare too, and the
  // ShowCardAnimation below takes the state on from Raise.
  if (!raise.empty()) {
    _startAnimation->FinishWhiteOut();
    co_await NextFrame(source.Token());
    co_await ShowRaiseAnimation(raise, source.Token());
  }
  // The rarest cards are still revealed in full.
  if (rare.empty()) _startAnimation->FinishWhiteOut();
  co_await ShowCardAnimation(rare, source.Token());
  for (const auto& folder : _targetFolders) SwitchFolderToCard(folder->data().index);
  UpdateResultUI();
  _gachaAnimState.ChangeState(State::Result, true);
}

// Hides the result while a folder is still closed, and shows it after the last one. That second
// case does more than set buttons: it may drop the saved draw, starts the fade of the covers and
// can open the reward popup.
void GachaAnimation::UpdateResultUI() {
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
      // Another draw is offered when the option has no step, loops, or has a successor. Step 3 of
      // 3 without a loop finds no step 4, and the button stays hidden.
      oneMore = option->step < 1 || option->isLoop >= 1 ||
                std::ranges::any_of(
                    GachaUtil::GetDtoGachaDetailList(*gacha),
                    [&](const auto& row) { return row->step == option->step + 1; });
    } else if (gacha->type == "Ticket") {
      // The tickets must cover the whole draw: 9 of them are too few where times is 10.
      oneMore = ServerData::userTicket->GetTicketCount(option->ticketId) >= option->times;
    } else {
      // A limit below 1 means none. A free draw must also stay under freeLimit: with a freeLimit
      // of 1 and one free draw made, the button is hidden.
      oneMore = option->limit < 1 || draws < option->limit;
      if (_initParam.context->isFree && option->freeLimit >= 1) {
        oneMore = oneMore && ServerData::userGachaCount->GetFreeDrawCount(gacha->id, option->id) <
                                 option->freeLimit;
      }
    }
  }
  _oneMoreButton->SetActive(oneMore);
  for (const auto& folder : _targetFolders) folder->StartCoverItemFade();

  // Rewards that stand for no card go into a popup. The gacha point is left out, as the coin
  // display is there for it.
  Rows<RewardModel> others;
  for (const auto& reward : _initParam.context->rewards) {
    if (reward->type == kCard || reward->masterIdConverted != 0) continue;
    if (option && reward->masterId == option->addGachaPoint) continue;
    others.push_back(reward);
  }
  if (!others.empty()) AppliUiPopupManager::ShowRewardListPopup({.rewards = others});
}

// Asks to draw the same option again, except in a Step gacha without a loop, where step 2 leads on
// to step 3. After the last step there is no next option, and the click does nothing.
void GachaAnimation::OnClickRedrawButton() {
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  if (!gacha || !option) return;
  if (gacha->type == "Step" && option->step > 0 && option->isLoop == 0) {
    DtoPtr<BaseDtoGachaDetail> next;
    for (const auto& row : GachaUtil::GetDtoGachaDetailList(*gacha)) {
      if (row->step == option->step + 1) next = row;
    }
    if (!next) return;
    option = next;
  }
  const auto consume = GachaUtil::GetConsumeData(*gacha, *option);
  GachaUtil::ShowGachaConfirmPopup(gacha->id, option->id, consume.IsFree());
}

void GachaAnimation::GoToGachaTop() {
  OpenGachaTop(_initParam.context->gachaId);
}

void GachaAnimation::OnClickToTopButton() {
  GoToGachaTop();
}

void GachaAnimation::OnClickRetryButton() {
  if (_isCommitted) {
    LeaveCommittedDraw(_initParam.context->gachaId);
    return;
  }
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  ShowPopup<GachaRedrawRetryPopup>(
      GachaRedrawRetryPopup::Data{.isTutorial = gacha && gacha->type == "Tutorial",
                                  .onClickPositive = Bind(this, [this] { Retry(); })});
}

// Goes on after the popup and the page are gone.
Task<> GachaAnimation::Retry() {
  // Copied out of the page, for nothing after the request may touch a member.
  const auto context = _initParam.context;
  const auto answer =
      co_await GachaUtil::PostRetryDraw(context->gachaId, context->detailId, context->isFree);
  if (!answer) co_return;
  GachaUtil::GoToGachaAnimation(context->gachaId, context->detailId, context->isFree,
                                answer->reward, answer->transactionId);
}

void GachaAnimation::OnClickConfirmButton() {
  if (_isCommitted) {
    LeaveCommittedDraw(_initParam.context->gachaId);
    return;
  }
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  const auto option =
      GachaUtil::GetDtoGachaDetail(_initParam.context->gachaId, _initParam.context->detailId);
  // The commit pays what the draw costs now; a free one, as the tutorial's, costs nothing.
  const GachaUtil::ConsumeData consume = !_initParam.context->isFree && gacha && option
                                             ? GachaUtil::GetConsumeData(*gacha, *option)
                                             : GachaUtil::ConsumeData{};
  ShowPopup<GachaRedrawConfirmPopup>(Bind(this, [this] { Commit(); }), consume);
}

// Goes on after the popup, and after the page where another has taken its place.
Task<> GachaAnimation::Commit() {
  const auto context = _initParam.context;
  // Taken before the request: afterwards the page may be gone, and this token tells whether
  // _isCommitted can still be written.
  const CancellationToken page = DestroyToken();
  const auto answer =
      co_await PostRequest<GachaRetryCommitRequest>({.gachaId = context->gachaId,
                                                     .gachaDetailId = context->detailId,
                                                     .transactionId = context->transactionId});
  // Without an answer the saved draw is kept and _isCommitted stays false, so confirming again
  // sends the same transaction.
  if (!answer) co_return;
  LocalSaveGachaDraw::Forget();
  if (!page.IsCancelled()) _isCommitted = true;
  co_await LeaveCommittedDraw(context->gachaId);
}

// Where the way on from a commit fails, as the gachas' list turned away, the page stays with the
// cards that the commit settled: its buttons then lead on the same way, and never draw or pay
// for them again.
Task<> GachaAnimation::LeaveCommittedDraw(int gachaId) {
  // No member is read here, as Commit comes this way even when the page is gone; the gacha is
  // passed in for that reason.
  if (!ServerData::userInfo->IsCompleteTutorial())
    co_return co_await TutorialManager::instance->PlayNext();
  OpenGachaTop(gachaId);
}

void GachaAnimation::OnLongTapCard(int index) {
  const auto gacha = Master::gacha.Find(_initParam.context->gachaId);
  // A redraw's cards are not settled while they are on show, so they lead to no detail page; nor
  // do other cards until the last folder is open.
  if ((gacha && gacha->isRedraw >= 1) || !AllOpened()) return;
  if (const auto folder = FolderAt(index)) Destination::CardDetail(folder->data().cardId);
}

}  // namespace ostrel
