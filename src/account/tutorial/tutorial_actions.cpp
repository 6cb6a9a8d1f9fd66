// What each kind of tutorial row opens, and when it asks for the next row.
#include "account/tutorial/member_select_view.h"
#include "account/tutorial/tutorial_profile_register_page.h"
#include "data/api/appli_request.h"
#include "data/api/requests/account_requests.h"
#include "data/api/requests/home_requests.h"
#include "data/api/requests/setting_requests.h"
#include "data/common/appli_enum/home.h"
#include "data/common/appli_enum/lives.h"
#include "data/master/card_tables.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "data/master/mypage_tables.h"
#include "data/master/quest_records.h"
#include "data/master/quest_tables.h"
#include "data/rules/deck_util.h"
#include "data/rules/music_util.h"
#include "data/rules/quest_util.h"
#include "data/rules/story_util.h"
#include "data/rules/user_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_setting.h"
#include "engine/core/bind.h"
#include "shell/destinations.h"
#include "shell/doors/live_doors.h"
#include "shell/doors/mypage_doors.h"
#include "shell/doors/story_doors.h"
#include "shell/movie/movie_scheduler.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_rows.h"
#include "shell/tutorial/tutorial_ui_controller.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

constexpr int kTutorialChapterId = 11001;
// Selects the stage, note speed and base score; the chart has its own number below.
constexpr int kTutorialDifficulty = 1;
// The first live's chart is numbered 0, although it runs as the first difficulty.
constexpr int kTutorialChart = 0;
constexpr char kTitlePage[] = "misc/prefabs/page/top/top_main_content_prefab";

void ProcessScene(SchedulerPtr scheduler, bool forceChangeScene) {
  AppliUiChangeSceneManager::instance->ProcessScene(std::move(scheduler), false, forceChangeScene);
}

}  // namespace

// False on the title page and the profile page, true on every other. The profile page plays its
// success voice just before it asks for the next row, so a story opened from there is not told to
// stop the voice.
bool TutorialManager::IsStopVoice() {
  const std::string& page = AppliUiChangeSceneManager::instance->CurrentSceneName;
  return page != kTitlePage && page != TutorialProfileRegsiterScheduler::kPage;
}

Task<> TutorialManager::ActionStoryPlay() {
  // The value is the episode's id in decimal; part and chapter are derived from it.
  const int storyId = ParseDecimal(_currentData->actionValue);
  StoryDoor::Play({.typeId = 1,
                   .partId = StoryUtil::GetPartId(storyId),
                   .chapterId = StoryUtil::GetChapterId(storyId),
                   .episodeId = storyId,
                   .isVoice = true,
                   .onNextSceneProcess = Bind(this, &TutorialManager::AskNext),
                   .isStopVoice = IsStopVoice()},
                  PageOpening::Rebuild);
  SetMaskActive(false);
  co_return;
}

// The file and the callback go into the context before the change is requested. AskNext is handed
// over, not called here, so the row lasts until the callback runs.
Task<> TutorialManager::ActionMoviePlay() {
  const auto scheduler = std::make_shared<MovieScheduler>();
  MovieSceneContext& context = *scheduler->GetSceneContext();
  context.movieFile = _currentData->actionValue;
  context.onNextSceneProcess = Bind(this, &TutorialManager::AskNext);
  // A change to the page that is shown is passed over, and a movie page plays one movie. When the
  // server has not kept the clear that the movie's end posted, the same tutorial starts again on
  // this page, and its movie needs a page of its own.
  const bool isOnMoviePage =
      AppliUiChangeSceneManager::instance->CurrentSceneName == scheduler->SceneName();
  ProcessScene(scheduler, isOnMoviePage);
  SetMaskActive(false);
  co_return;
}

// Hands no callback over: the page itself calls TutorialManager::PlayNext once the name is saved.
void TutorialManager::ActionProfile() {
  ProcessScene(std::make_shared<TutorialProfileRegsiterScheduler>(), false);
  SetMaskActive(false);
}

void TutorialManager::ActionSceneChange() {
  // Any other value changes no page and goes straight to the next row.
  if (_currentData->actionValue == TutorialDefine::SceneChangeList::Mypage) {
    Destination::Mypage();
  }
  // The change has started, so the row waits for the home page.
  AskNext();
}

Task<> TutorialManager::ActionFavoriteMember() {
  const Ref<MemberSelectViewController> view =
      co_await OpenView<MemberSelectViewController>(MemberSelectViewController::kPrefab);
  MemberSelectViewController::Data data;
  data.memberList = MemberMasterAccessor::GetAvailableList();
  // The view is captured so that OnSelectFavoriteMember can close it after the requests.
  data.onSelect =
      Bind(this, [this, view](int memberId) { OnSelectFavoriteMember(memberId, view); });
  view->Initialize(std::move(data));
  SetMaskActive(false);
}

// Saves the choice in two requests, first the home page, then the profile cards, and only then
// refreshes the backgrounds, closes the view and asks for the next row. Either request may be
// refused without stopping the rest.
Task<> TutorialManager::OnSelectFavoriteMember(int memberId, Ref<MemberSelectViewController> view) {
  using enum AppliEnum::MypageDesignType;
  const auto costumes = Master::mypageCostume.All(memberId);
  // Without a costume of her own the member wears the first one there is.
  const int costume = costumes.empty() ? 1 : costumes.front()->id;
  MypageSettingPageInfo page{
      .myPageNo = 1,
      .type = static_cast<int>(CHARA),
      .setChara = {.charaInfo = {{memberId, costume}, {0, costume}},
                   .bgId = ConstantMasterAccessor::GetIntValue(ConstantId::kDefaultMypageBgId)}};
  // A refused choice leaves the home page and the profile as they were: the tutorial goes on.
  co_await UnlessRefused(PostRequest<MypageSettingRequest>({.pageInfo = std::vector{page}}));

  // Starts zeroed; just the first slot is filled, and a player without cards posts it as it is.
  UserUtil::ProfileCards cards{};
  const auto owned = ServerData::userCard->All();
  // Finds the first owned card of the chosen member; a card with no master row is passed over. If
  // the player owns cards of members 3 and 5, choosing 5 gives the card of 5, and choosing 8 falls
  // back to the first owned card.
  const auto theirs = std::ranges::find_if(owned, [memberId](const auto& card) {
    const auto master = Master::card.Find(card->cardId);
    return master && master->memberId == memberId;
  });
  if (theirs != owned.end()) {
    cards[0] = {(*theirs)->cardId, 0};
  } else if (!owned.empty()) {
    cards[0] = {(*owned.begin())->cardId, 0};
  }
  co_await UnlessRefused(UserUtil::PostProfileEditCardRequest(cards));

  MypageDoor::UpdateAllMypageBg();
  // The view may have gone while the requests ran.
  if (view) view->Close();
  AskNext();
}

// The popup can end in two ways, saved or closed, and `_isTimingAnswered` decides which of the two
// asks for the next row.
Task<> TutorialManager::ActionTapTiming() {
  // Reset for each run; a true left from an earlier run would keep a plain close from going on.
  _isTimingAnswered = false;
  const Ref<BasePopup> popup =
      co_await MypageDoor::NotesTiming(Bind(this, [this](int timing) { OnChangeTiming(timing); }));
  popup->SetButtonType(false, true);
  SetMaskActive(false);
  // Closed without saving, the timing stays as it was and the tutorial goes on all the same.
  co_await popup->Closed();
  // After a save the flag is already true, so nothing happens here and OnChangeTiming asks; after
  // a plain close it is false, and this line asks.
  if (!std::exchange(_isTimingAnswered, true)) AskNext();
}

Task<> TutorialManager::OnChangeTiming(int timing) {
  // Set before the request is awaited, so a popup that closes meanwhile finds the answer given.
  _isTimingAnswered = true;
  // A copy of all live settings, so the post changes the timing and repeats the rest.
  LiveSettingData live = ServerData::userSetting->Data().liveSettingData;
  live.timing = timing;
  const auto request = std::make_shared<UserSettingSaveRequest>();
  request->SetPostData(live);
  // A refused timing stays as it was, and the tutorial goes on all the same.
  co_await UnlessRefused(request->Post());
  AskNext();
}

// Only lifts the mask; the next row is not asked for here.
void TutorialManager::ActionFree() {
  SetMaskActive(false);
}

void TutorialManager::ActionGacha() {
  SetMaskActive(false);
}

// Gathers chart, stage, deck score and settings first, then retires a quest still open, starts the
// new one on the server and only then opens the live. A failure while gathering therefore comes
// before any quest request is sent.
Task<> TutorialManager::ActionIngameStart() {
  const auto chapter = Master::questMainChapter.Get(kTutorialChapterId);
  const int musicId = chapter->musicId;
  const auto music = Master::music.Get(musicId);
  const AssetPtr<SongScoreData> chart = co_await LiveDoor::LoadSongScore(musicId, kTutorialChart);
  // The first version is used; the music needs at least one.
  const int versionId = Master::musicDetailVersion.All(musicId).front()->id;

  DtoPtr<DTOQuestMainStage> stage;
  // Takes the first row of the wanted difficulty; without one the throw below stops the start
  // before any quest request.
  for (const auto& row : Master::questMainStage.All(kTutorialChapterId)) {
    if (row->difficult == kTutorialDifficulty) {
      stage = row;
      break;
    }
  }
  if (!stage) throw std::runtime_error("the tutorial's chapter has no stage of its difficulty");
  const QuestStageMasterData stageRecord(*stage);

  // Deck 1 is scored here and named again in `deckNo` below, so the two must change together.
  const auto deck = ServerData::userDeck->GetByDeckNo(1);
  const int total = DeckUtil::GetScoreData(*deck, music->attribute1, music->attribute2,
                                           music->attribute3, music->attribute4)
                        .total.total;
  const int baseScore = MusicUtil::CalculateBaseScore(total, musicId, kTutorialDifficulty, *chart);
  const LiveSettingData& live = ServerData::userSetting->Data().liveSettingData;

  const auto context = std::make_shared<InGameParameters>();
  context->musicId = musicId;
  context->difficulty = kTutorialDifficulty;
  context->versionId = versionId;
  context->speed = ServerData::userSetting->GetNotesSpeed(kTutorialDifficulty);
  context->timing = live.timing;
  context->isAutoPlay = false;
  context->baseScore = baseScore;
  context->deckNo = 1;
  context->questType = AppliEnum::QuestType::MAIN;
  context->chapterId = kTutorialChapterId;
  context->stageId = stage->id;
  context->boostId = 1;
  context->questStageMaster = stageRecord;
  context->notesDesignId = live.notesDesignId;
  context->mirrorModeIndex = 0;
  context->isBonusNotesEffect = live.isBonusNotesEffect;
  context->isVibration = live.isVibration;
  context->notesSize = live.notesSize;
  context->longLineAlphe = live.longLineAlphe;
  context->sameTapLineAlpha = live.sameTapLineAlpha;
  context->isShowFastOrSlow = live.isShowFastOrSlow;
  context->isShowSkillPerformance = live.isShowSkillPerformance;
  context->isShowSoloPartPerformance = live.isShowSoloPartPerformance;
  context->isShowNotesEffect = live.isShowNotesEffect;
  context->isShowJudge = live.isShowJudge;
  context->isShowCombo = live.isShowCombo;
  context->bgType = live.bgType;
  context->isPrioritizeMV = live.isPrioritizeMV;
  context->bgBrightness = live.bgBrightness;

  // A non-zero status counts as a quest still open; it is retired under its own type before the
  // new start.
  if (const auto status = ServerData::userQuestStatus->GetData(); status && status->status) {
    co_await QuestUtil::QuestRetireRequest(static_cast<AppliEnum::QuestType>(status->questType));
  }
  co_await QuestUtil::QuestStartRequest(context);

  // This row goes on through PlayNextTutorial rather than AskNext.
  LiveDoor::Start(*context, chart, Bind(this, [this] { PlayNextTutorial(); }));
  SetMaskActive(false);
}

void TutorialManager::ActionNaviMessage() {
  // The next row is asked for by the callback, and the mask is left as it is.
  _uiController->PlayNaviMessage(_currentData, Bind(this, &TutorialManager::AskNext));
}

void TutorialManager::ActionTap() {
  _uiController->Focus(*_currentData, TutorialDefine::FocusType::FocusAndTap,
                       Bind(this, &TutorialManager::AskNext));
}

void TutorialManager::ActionFocus() {
  _uiController->Focus(*_currentData, TutorialDefine::FocusType::FocusOnly,
                       Bind(this, &TutorialManager::AskNext));
  AskNext();
}

Task<> TutorialManager::ActionTips() {
  const int categoryId = ParseDecimal(_currentData->actionValue);
  co_await AppliUiPopupManager::ShowTipsPopup(categoryId, true,
                                              Bind(this, &TutorialManager::AskNext));
  SetMaskActive(false);
}

}  // namespace ostrel
