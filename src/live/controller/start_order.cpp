// MusicGameController: from the loading cover to the first beat.
#include <set>

#include "data/master/card_tables.h"
#include "data/master/ingame_tables.h"
#include "data/master/music_tables.h"
#include "data/rules/deck_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/anim/animator.h"
#include "engine/core/bind.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "live/controller/music_game_controller.h"
#include "live/hud/music_info.h"
#include "live/hud/music_ui_controller.h"
#include "live/lanes/equally_spaced.h"
#include "live/lanes/music_lane_layout.h"
#include "live/music_game_asset_loader.h"
#include "live/skills/skill_cut_in.h"
#include "live/stage/ingame_member_unit.h"
#include "live/stage/ingame_music_video.h"
#include "live/stage/music_bg_controller.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;

constexpr int kTutorialVersionId = 100120100;
constexpr float kBannerSeconds = 3;

// Narrower screens see farther up and down, so that all lanes stay in view.
float FieldOfViewFor(float aspect) {
  constexpr float kWide = 16.0f / 9;
  constexpr float kNarrow = 4.0f / 3;
  return 60 + 20 * Clamp01((kWide - aspect) / (kWide - kNarrow));
}

Rows<UserCardModel> CardsOfDeck(int deckNo) {
  const auto deck = ServerData::userDeck->GetByDeckNo(deckNo);
  Rows<UserCardModel> cards = deck ? DeckUtil::GetCardList(*deck) : Rows<UserCardModel>();
  std::erase(cards, nullptr);
  if (cards.empty()) throw std::runtime_error(fmt::format("deck {} has no cards", deckNo));
  return cards;
}

// A step without a row of its own shows the first stage; a card without any row, no picture.
Task<AssetPtr<Sprite>> PictureOf(std::shared_ptr<const UserCardModel> card) {
  const auto steps = MasterDataAccessor::cardExceed.All(card->cardId);
  auto shown = steps.First([&](const auto& row) { return row.exceed == card->selectedExceed; });
  if (!shown && !steps.empty()) shown = steps.front();
  if (!shown) {
    ReportWarning(fmt::format("card {} has no exceed steps", card->cardId));
    co_return nullptr;
  }
  co_return co_await MusicGameAssetLoader::LoadCardCImage(shown->image);
}

std::map<eComboVoiceType, std::string> ComboVoicesOf(const UserCardModel& card) {
  const int memberId = MasterDataAccessor::card.Get(card.cardId)->memberId;
  const auto row = MasterDataAccessor::ingameComboVoice.All().First(
      [memberId](const auto& voices) { return voices.memberId == memberId; });
  if (!row) return {};
  using enum eComboVoiceType;
  return {{Combo100, row->combo100},   {Combo300, row->combo300},  {Combo500, row->combo500},
          {Combo700, row->combo700},   {Combo900, row->combo900},  {Combo1100, row->combo1100},
          {Combo1300, row->combo1300}, {Combo1500, row->combo1500}};
}

Task<> LoadVoice(std::string cue) {
  return AppliSoundManager::instance->CheckCueSheetAndLoad(AppliSoundManager::AudioType::VOICE,
                                                           std::move(cue));
}

}  // namespace

OSTREL_REGISTER(MusicGameController, _laneLayout, _camera3D, _bgCamera, _laneParent, _buttonParent,
                _buttonEffectParent, _judgeEffPool, _mask, _loadView, _chanceTime, _soloPart,
                _lightImage, _ingameMemberUnit, _musicBGController, _lightEffectController,
                _skillCutIn);

Task<> MusicGameController::LoadGameOrder(std::shared_ptr<InGameSceneContext> context,
                                          AssetPtr<SongScoreData> scoreData) {
  _context = std::move(context);
  _songScoreData = std::move(scoreData);
  _musicVersion =
      MasterDataAccessor::musicDetailVersion.Find(_context->musicId, _context->versionId);
  _dtoMusicLevel = GetMusicLevel(_context->musicId, _context->difficulty);
  _isMV = !_musicVersion->mv.empty() && _context->isPrioritizeMV;
  _soloTimes = SoloTimes::Parse(_musicVersion->soloTimes);
  _endSec = std::max(_musicVersion->chorusEndTimes, 0.0f);

  Initialize();
  _userCardList = CardsOfDeck(_context->deckNo);
  _mask->SetActive(true);
  SetBrightness(_context->bgBrightness);
  SetUpLanes();
  // Side by side: the workers read and decode while the downloads run, and the live waits for the
  // slowest alone.
  const Task<> deck = SetUpDeck();
  const Task<> voices = LoadCueSheet();
  const Task<> assets = AssetLoad();
  const Task<> song = SoundSetting();
  co_await WhenAll(deck, voices, assets, song);
}

Task<> MusicGameController::InitGameOrder() {
  co_await DecodeSounds();
  MusicUIController::instance->SetResultCard(_userCardList.at(_presenter));
  MusicUIController::instance->PrepareSkillCards(_userCardList);
  co_await IngameInstantiate();
  EffectInit();
  co_await SetMV(0);
  GameInitialize();
}

void MusicGameController::Initialize() {
  StatusInitialize();
  AppliSoundManager::instance->StopBgm();
  // Watched, as a window can change its shape in the middle of a song.
  Timer::Watch(this, Screen::Aspect,
               [this](float aspect) { _camera3D->SetFieldOfView(FieldOfViewFor(aspect)); });
  const int bgType = _isMV ? static_cast<int>(BG_Type::Other) : _context->bgType;
  _musicBGController->SetBackground(bgType, _context->cardImageFile);
}

Task<> MusicGameController::SetUpDeck() {
  _presenter = Random::Range(0, static_cast<int>(_userCardList.size()));
  std::vector<Task<AssetPtr<Sprite>>> pictures;
  for (const auto& card : _userCardList) pictures.push_back(PictureOf(card));
  _userCardSpriteList = co_await ValuesOf(std::move(pictures));
  _ingameMemberUnit->SetMemberUnit({_userCardList.begin(), _userCardList.end()});
  _ingameSkillManager.InitCardSkill(_userCardList);
}

Task<> MusicGameController::LoadCueSheet() {
  // Each once: a sheet loaded twice at the same time would be read twice.
  std::set<std::string> cues;
  for (const auto& card : _userCardList) {
    for (const auto& [step, cue] : ComboVoicesOf(*card)) {
      _comboVoiceLists[step].push_back(cue);
      cues.insert(cue);
    }
  }
  for (const auto& skill : MasterDataAccessor::cardSkillIngameLiveMaster.All()) {
    cues.insert(skill->voice);
  }
  std::vector<Task<>> loads;
  for (const std::string& cue : cues) loads.push_back(LoadVoice(cue));
  co_await WhenAll(std::move(loads));
}

// Once their sheets are loaded: the combo voices of the deck and the voices of its skills.
Task<> MusicGameController::DecodeSounds() {
  std::vector<std::string> voices;
  for (const auto& [step, cues] : _comboVoiceLists) {
    voices.insert(voices.end(), cues.begin(), cues.end());
  }
  for (int deckNo = 0; deckNo < std::ssize(_userCardList); ++deckNo) {
    voices.push_back(_ingameSkillManager.Skill(deckNo).master->voice);
  }
  co_await AppliSoundManager::instance->DecodeInGameSounds(std::move(voices));
}

void MusicGameController::SetUpLanes() {
  _laneLayout->SetLane(DEFAULT_LANE);
  _laneLayout->SetLaneBaseAlpha(static_cast<float>(_context->laneAlpha));
  const EquallySpaced::Slots lanes = EquallySpaced::SplitEqually(MAX_LANE, DEFAULT_LANE);
  _lanePositionList = lanes.centres;
  _splitSize = lanes.size;
}

Task<> MusicGameController::SetMV(float time) {
  if (!_isMV) co_return;
  _lightEffectController->ActivePenlight(false);
  co_await IngameMusicVideo::instance->Load(_musicVersion->mv, time);
}

Task<> MusicGameController::SoundSetting() {
  _playedVersionId =
      ServerData::userInfo->IsCompleteTutorial() ? _context->versionId : kTutorialVersionId;
  return AppliSoundManager::instance->LoadMusic(_playedVersionId);
}

void MusicGameController::GameInitialize() {
  _judge.Initialize();
  // What the song needs later is made now, so that its frames take nothing from the heap: the
  // tables of score bonuses, read at the first judgement, and the words of notices and marks that
  // are first shown in the middle of it.
  MasterDataAccessor::ingameComboCombo.All();
  MasterDataAccessor::ingameNotesType.All();
  for (const Node* root : {&GetNode(), &MusicUIController::instance->GetNode()}) {
    for (const Ref<Text>& text : root->GetComponentsInChildren<Text>(true)) text->Prepare();
  }
  _isVoltagePlus = false;
  _laneLeftMaxPosition = _lanePositionList.front();
  _laneRightMaxPosition = _lanePositionList.back();
  _bonusNotesIds = GetBonusList(_songScoreData->ScoreDataList, _context->bonusNotesGold,
                                _context->bonusNotesSilver, _context->bonusNotesBronze);
  // In this order, because a jacket that is already loaded shows the banner within the call.
  const Ref<MusicInfo>& banner = MusicUIController::instance->MusicInfo();
  banner->showCallBack(Bind(this, [this] { ShowLoadView(false); }));
  banner->Initialize(_context, kBannerSeconds, Bind(this, &MusicGameController::GameStart));
}

Task<> MusicGameController::GameStart() {
  if (_ingameStatus != IngameStatus::Wait) co_return;
  // The live counts as playing only once the song is, so that no pause can come between the two.
  if (_isMV) co_await IngameMusicVideo::instance->Play();
  // It may have been retired, or its page left, while the video started.
  if (IsDestroyed() || _ingameStatus != IngameStatus::Wait) co_return;
  AppliSoundManager& sound = *AppliSoundManager::instance;
  sound.StopBgm();
  sound.SetStartMusicTime(0);
  co_await sound.PlayMusic(_playedVersionId);
  _ingameStatus = IngameStatus::Play;
  if (Engine::Current().IsPaused() || !Input::HasFocus()) PauseForAbsence();
}

}  // namespace ostrel
