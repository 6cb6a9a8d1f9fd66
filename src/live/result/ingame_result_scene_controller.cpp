/*
 * Takes a finished live to its result: the state before the report is saved, the report is sent,
 * three pages are filled, and the first is shown. From then on NextButton moves from the score to
 * the items, to the cards and, in an event, to the event panel. The pages share `_context`, which
 * holds user and cards from before and after, while `_response` stays null unless a success was
 * answered. SetInitCard has to run before Initialize, because the member it stores selects the
 * voice.
 */
#include "live/result/ingame_result_scene_controller.h"

#include <algorithm>

#include "data/master/card_tables.h"
#include "data/rules/deck_util.h"
#include "data/saves/local_save_setting.h"
#include "data/stores/card_stores.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "live/auto_play_manager.h"
#include "live/music_ingame_base.h"
#include "live/music_reward_popup.h"
#include "live/result/card_result.h"
#include "live/result/ingame_event_result_controller.h"
#include "live/result/music_result.h"
#include "live/result/user_result.h"
#include "live/stage/card_c_unit.h"
#include "service/api/abstract_base_request.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {
namespace {

using Cards = std::vector<std::shared_ptr<const UserCardModel>>;

constexpr char kResultMusic[] = "bgm_3003";
// The most cards taken from an answer when the stored deck turned out empty.
constexpr std::size_t kDeckCards = 5;

// As the stores hold them now, without the empty slots.
Cards DeckCards(int deckNo) {
  Cards cards;
  // The deck number must name a stored deck, as the result is dereferenced at once.
  for (const auto& card : DeckUtil::GetCardList(*ServerData::userDeck->GetByDeckNo(deckNo))) {
    if (card) cards.push_back(card);
  }
  return cards;
}

// A card that the answer does not mention has not changed.
Cards CardsAfter(Cards cards, const Rows<UserCardModel>& answered) {
  // `cards` is the function's own copy, so the caller's list stays as it was. Order and length are
  // kept, and each index still means the same slot as in the list from before the live.
  for (auto& card : cards) {
    const auto found = std::ranges::find(answered, card->cardId, &UserCardModel::cardId);
    if (found != answered.end()) card = *found;
  }
  return cards;
}

// The cards of the answer as the stores held them before it, so that a card shows what it gained.
Cards CardsBefore(const Cards& after, const Cards& stored) {
  Cards before;
  for (const auto& card : after) {
    const auto found = std::ranges::find(stored, card->cardId, &UserCardModel::cardId);
    // A card that was not stored before stands in for itself and so shows no gain. The result
    // keeps the order and length of `after`.
    before.push_back(found != stored.end() ? *found : card);
  }
  return before;
}

// Not while a page is on its way, which a second press would start again.
void LeaveLive() {
  const auto& pages = AppliUiChangeSceneManager::instance;
  // Without a page manager there is no change of page to wait for, and leaving goes ahead.
  if (pages &&
      pages->GetChangeSceneStatus() != AppliUiChangeSceneManager::ChangeSceneStatus::FINISH) {
    return;
  }
  if (const auto leave = MusicIngameBase::instance->EndCallBack()) leave();
}

}  // namespace

OSTREL_REGISTER(IngameResultSceneController, _ingameParent, _nextButton, _musicPage, _userPage,
                _cardPage, _musicInfoButton, _card, _gameJudges, _nextButtonImages, _musicResult,
                _cardCUnit, _eventResult, NextButton, TapInfo);

void IngameResultSceneController::SetInitCard(std::shared_ptr<const UserCardModel> cardModel) {
  // Read before the model is moved away on the next line. ResultVoice needs the member later.
  _memberId = MasterDataAccessor::card.Get(cardModel->cardId)->memberId;
  _cardCUnit->SetInitData(std::move(cardModel));
}

Task<> IngameResultSceneController::Initialize(
    std::shared_ptr<IngameResultSceneContext> resultData) {
  _context = std::move(resultData);
  _isEvent = _eventResult->IsEvent;
  // Hidden until OnMusicPageShown, so that no tap can turn a page while the report is still on its
  // way.
  _nextButton->SetActive(false);
  ShowButtonPicture(ButtonType::Next);
  _gameJudges.at(static_cast<int>(Judge::Clear))->SetActive(_context->IsSuccess());
  _gameJudges.at(static_cast<int>(Judge::Failed))->SetActive(!_context->IsSuccess());

  // A snapshot, which no later answer can change under the pages.
  _context->_prevUserModel = ServerData::userInfo->user;
  // Has to precede the report: asked for afterwards, the song's record could already include this
  // live.
  co_await ReadPreData();
  co_await Report();
  AppliSoundManager::instance->PlayBgm(kResultMusic);
  if (!ServerData::userInfo->IsCompleteTutorial()) co_await TutorialManager::instance->PlayNext();
  co_await FillPages();

  // Shown only now, when all three pages have been filled.
  _ingameParent->SetActive(true);
  // Not awaited, so that loading the voice does not hold up the score animation.
  ResultVoice();
  _musicResult->AnimationStart(Bind(this, &IngameResultSceneController::OnMusicPageShown));
}

Task<> IngameResultSceneController::ReadPreData() {
  MusicPreData& preData = _context->_preData;
  // Assigning the whole struct also puts score, combo and clear count back to their defaults,
  // which remain if the request is refused or the song has no record at this difficulty.
  preData = {.preCardModelList = DeckCards(Live().deckNo)};
  // After a refusal the pages compare with nothing: the result goes on all the same.
  const auto answer = co_await UnlessRefused(MusicGameUtil::UserMusicInfoRequest(Live().musicId));
  if (!answer) co_return;
  const auto& records = answer->user_music_list;
  const auto record = std::ranges::find(records, Live().difficulty, &UserMusicModel::difficult);
  if (record == records.end()) co_return;
  preData.preScore = (*record)->highScore;
  preData.preCombo = (*record)->maxCombo;
  preData.preClearCount = (*record)->clearCount;
}

// Without an answer, or after a refusal that the player has closed, the pages show the stored user
// and the deck as it was, so the player can leave.
Task<> IngameResultSceneController::Report() {
  // Deck and stored cards are both copied before the request, since its answer may replace what
  // the stores hold.
  const Cards cards = DeckCards(Live().deckNo);
  const auto storedCards = ServerData::userCard->All();
  const Cards stored(storedCards.begin(), storedCards.end());
  if (_context->IsSuccess()) {
    _response = co_await UnlessRefused(
        QuestUtil::QuestSuccessRequest(_context->ToResultPostData(), _context->_ingameContext));
  } else {
    // The answer is not kept, so `_response` stays null and nothing is treated as a reward.
    co_await UnlessRefused(QuestUtil::QuestFailureRequest(_context->ToResultFailurePostData(),
                                                          _context->_ingameContext));
  }
  // Read after the report. CardPage compares its rank with that of `_prevUserModel` to find a
  // rank-up.
  _context->_userModel = ServerData::userInfo->user;
  _context->_resultCardModelList = _response ? CardsAfter(cards, _response->user_card) : cards;
  // The deck may have been changed on another device meanwhile: the answer's cards are the deck's.
  if (cards.empty() && _response) {
    Cards answered(_response->user_card.begin(), _response->user_card.end());
    // An answer with 8 cards is cut to its first 5, and one with 3 keeps all 3.
    answered.resize(std::min(answered.size(), kDeckCards));
    // Built from the same list before it is moved, so that both lists hold the same card at the
    // same index.
    _context->_preData.preCardModelList = CardsBefore(answered, stored);
    _context->_resultCardModelList = std::move(answered);
  }
}

Task<> IngameResultSceneController::FillPages() {
  // The card page gets the cards and the fan total from before the live first, and the context
  // with the new ones in the loop below.
  _cardPage->PrevInitialize(_context->_preData.preCardModelList,
                            _context->_prevUserModel->totalFan);
  const std::array<Ref<ResultBase>, 3> pages{_musicPage, _userPage, _cardPage};
  for (const auto& page : pages) co_await page->Initialize(_context, Live().musicId, _isEvent);
  if (_response) _userPage->DropDataSetting(*_response);
  // ItemPage hides the button, and the user page brings it back through this callback.
  _userPage->CloseCallBack(Bind(this, [this] { _nextButton->SetActive(true); }));
}

Task<> IngameResultSceneController::ResultVoice() {
  const Ref<AppliSoundManager> sound = AppliSoundManager::instance;
  sound->SetVolumeVoice(LocalSaveSetting::Instance().voice);
  const std::string cue = MusicGameUtil::GetScoreRankVoice(
      Live().musicId, _context->_score, Live().difficulty, _memberId, _context->IsSuccess());
  // The cue sheet must be loaded before the voice can play from it.
  co_await sound->CheckCueSheetAndLoad(AppliSoundManager::AudioType::VOICE, cue);
  co_await sound->PlayVoice(cue);
}

void IngameResultSceneController::OnMusicPageShown() {
  if (AutoPlayManager::instance) AutoPlayManager::instance->OnEndInGameResult();
  // In an event the picture stays on Next, because the event panel is still to come after the
  // cards.
  if (!_isEvent) ShowButtonPicture(ButtonType::OK);
  _nextButton->SetActive(true);
}

void IngameResultSceneController::ShowButtonPicture(ButtonType type) {
  // Exactly the picture at the index of `type` is lit, so the list must follow the order of
  // ButtonType.
  for (int i = 0; i < std::ssize(_nextButtonImages); ++i) {
    _nextButtonImages[i]->SetActive(i == static_cast<int>(type));
  }
}

void IngameResultSceneController::NextButton() {
  // Leaving is the last step and stays so: when a refusal has kept the player on the result, the
  // button leaves again.
  if (!_context->IsSuccess() || (_pageCount >= 2 && !_isEvent)) return LeaveLive();
  // Without an event, the first tap is step 0 (items), the second is step 1 (cards), and the third
  // finds a count of 2 above and leaves. In an event the third tap is step 2 and fills the event
  // panel; later steps match no branch.
  const int step = _pageCount++;
  if (step == 0) {
    ItemPage();
  } else if (step == 1) {
    CardPage();
  } else if (step == 2) {
    _eventResult->SetData(IngameEventData::SetEventData());
  }
}

void IngameResultSceneController::TapInfo() {
  // Without earlier data the popup keeps its buttons and no reward list follows.
  InfoButton(std::nullopt);
}

void IngameResultSceneController::ItemPage() {
  // Set before CloseCallBack can run, which ignores calls at any other stage.
  _currentResult = ResultSchedule::Item;
  _nextButton->SetActive(false);
  _musicPage->SetActive(false);
  if (ChallengeRewards().empty()) {
    // With no challenge reward to show, the popup is skipped and the user page opens directly.
    CloseCallBack();
  } else {
    InfoButton(_context->_preData);
  }
}

Rows<RewardModel> IngameResultSceneController::ChallengeRewards() const {
  Rows<RewardModel> rewards;
  if (!_response) return rewards;
  std::ranges::copy_if(_response->reward, std::back_inserter(rewards), [](const auto& reward) {
    return reward->reasonId == static_cast<int>(AppliEnum::ReasonType::QUEST_MUSIC_CHALLENGE);
  });
  return rewards;
}

Task<> IngameResultSceneController::InfoButton(std::optional<MusicPreData> preData) {
  const auto popup = co_await ShowPopup<MusicRewardPopup>();
  _rewardPopup = popup;
  if (preData) {
    // The player cannot close the popup until the reward list gives the button back. That list
    // opens once the popup's animation has ended.
    popup->SetHideButtonType();
    popup->EndAnimationCallBack(Bind(this, &IngameResultSceneController::ShowRewardListPopup));
  }
  popup->SetCallbackClose(Bind(this, &IngameResultSceneController::CloseCallBack));
  CloseOnOpenInAutoPlay(popup);
  // Comes last, so that the callbacks are in place before the popup starts its work.
  popup->Initialize(Live().musicId, Live().difficulty, std::move(preData));
}

Task<> IngameResultSceneController::ShowRewardListPopup() {
  // `exchange` returns the old value: the first call gets false and goes on, and later calls stop
  // here.
  if (std::exchange(_isInitRewardList, true)) co_return;
  const auto allowClosing = Bind(this, [this] {
    // The popup may be gone by the time this runs, so the reference is tested first.
    if (_rewardPopup) _rewardPopup->SetButtonType(true, false);
  });
  CloseOnOpenInAutoPlay(co_await AppliUiPopupManager::ShowRewardListPopup(
      {.rewards = ChallengeRewards()}, allowClosing));
}

void IngameResultSceneController::CloseCallBack() {
  // The stage is tested first, so closing an info popup on the score page does not use up the
  // single run. Once on the item page, the first close opens the user page and later ones do
  // nothing.
  if (_currentResult != ResultSchedule::Item || std::exchange(_isInitDropAnim, true)) return;
  _userPage->SetActive(true);
  _userPage->UserResultAnimation();
}

Task<> IngameResultSceneController::CardPage() {
  // From here on, closing an info popup no longer brings the user page back.
  _currentResult = ResultSchedule::Card;
  _nextButton->SetActive(false);
  _card->SetActive(false);
  _userPage->SetActive(false);
  _cardPage->SetActive(true);
  _musicInfoButton->SetActive(false);

  _cardPage->PlayFanLevelAnimation();
  // The steps from here wait for one another, so the animations and rank-up views do not overlap.
  co_await _cardPage->PlayCardLevelAnimation();
  co_await _cardPage->ArtistFanUpAnimation();
  if (ServerData::userMember->IsAnyMemberRankUp()) co_await AppliUiViewManager::MemberRankUp();
  if (_context->_prevUserModel->rank < _context->_userModel->rank) {
    // Given the old rank: going from 11 to 12 passes 11.
    co_await AppliUiViewManager::ArtistRankUp(_context->_prevUserModel->rank);
  }
  if (_response) co_await _cardPage->StoryAnimation(_response->releasedStoryIds);
  // Comes back last, so that a tap cannot leave or open the event panel in the middle of the
  // animations.
  _nextButton->SetActive(true);
}

}  // namespace ostrel
