// The part of QuestUtil that tells the server how a live began and ended.
#include "data/api/answer_effects.h"
#include "data/api/requests/quest_requests.h"
#include "data/rules/quest_util.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/user_info.h"

namespace ostrel::QuestUtil {

using AppliEnum::QuestType;

namespace {

// 0 stands for a live that belongs to no event.
int EventIdOf(const InGameParameters& live) {
  return live.eventLiveData ? live.eventLiveData->eventId : 0;
}

// Other quest types have no endpoints of their own.
bool IsMainOrDaily(QuestType type) {
  return type == QuestType::MAIN || type == QuestType::DAILY;
}

QuestEndPostData SuccessBody(const ResultPostData& result, int eventId) {
  QuestEndPostData body;
  body.combo = result._combo;
  body.score = result._score;
  body.goldNoteNumber = result._goldNoteNumber;
  body.silverNoteNumber = result._silverNoteNumber;
  body.bronzeNoteNumber = result._bronzeNoteNumber;
  body.isPerfectFullCombo = result._isPerfectFullCombo;
  body.isFullCombo = result._isFullCombo;
  body.logInfo = result.logInfo;
  body.eventId = eventId;
  return body;
}

// Reads the store at each call, so two calls around a request can differ. The user must be loaded
// by then.
int PlayerLevel() {
  return ServerData::userInfo->user->level;
}

}  // namespace

// The context is taken by value, so the coroutine keeps its own handle while it waits for the
// answer.
Task<std::shared_ptr<QuestStartResponse>> QuestStartRequest(LiveContext context) {
  QuestStartPostData body;
  body.chapterId = context->chapterId;
  body.stageId = context->stageId;
  body.version = context->versionId;
  body.deckNo = context->deckNo;
  body.boostId = context->boostId;
  body.eventId = EventIdOf(*context);

  // Event data takes precedence over questType: an event live starts through the event endpoint
  // whatever its type.
  if (context->eventLiveData) co_return co_await PostRequest<EventBasicQuestStartRequest>(body);
  if (context->questType == QuestType::MAIN) {
    co_return co_await PostRequest<QuestMainStartRequest>(body);
  }
  if (context->questType == QuestType::DAILY) {
    co_return co_await PostRequest<QuestDailyStartRequest>(body);
  }
  // Null tells the caller that nothing was sent, as no endpoint fits this type.
  co_return nullptr;
}

Task<std::shared_ptr<QuestEndResponse>> QuestSuccessRequest(ResultPostData result,
                                                            LiveContext context) {
  // Leaves before anything is sent or counted, so such a live doesn't use up an auto play either.
  if (!context->eventLiveData && !IsMainOrDaily(context->questType)) co_return nullptr;
  // Must be read before the reports go out, because the loop at the end compares it with the level
  // after them.
  const int levelBefore = PlayerLevel();
  const QuestEndPostData body = SuccessBody(result, EventIdOf(*context));

  std::shared_ptr<QuestEndResponse> answer;
  if (context->eventLiveData) answer = co_await PostRequest<EventBasicQuestSuccessRequest>(body);
  // Not an else: an event live whose type is MAIN or DAILY sends a second report, and the answer
  // to that one is returned.
  if (context->questType == QuestType::MAIN) {
    answer = co_await PostRequest<QuestMainSuccessRequest>(body);
  } else if (context->questType == QuestType::DAILY) {
    answer = co_await PostRequest<QuestDailySuccessRequest>(body);
  }
  // One live is one play of a run, however many reports it takes.
  OnEndInGameRequestCommonProcess();

  // Going from level 4 to 6 logs 5 and 6, one event per level gained. An unchanged level logs
  // nothing.
  for (int level = levelBefore + 1; level <= PlayerLevel(); ++level) {
    AnswerEffects::LogAttributionEvent("USER_LEVEL", level);
  }
  co_return answer;
}

Task<std::shared_ptr<QuestEndResponse>> QuestFailureRequest(ResultFailurePostData result,
                                                            LiveContext context) {
  // Failure reports carry only combo, score, log and event, without the note counts and full combo
  // flags of a success.
  QuestFailureEndPostData body;
  body.combo = result._combo;
  body.score = result._score;
  body.logInfo = result.logInfo;
  body.eventId = EventIdOf(*context);

  std::shared_ptr<QuestEndResponse> answer;
  // One report at most is sent here, with the event endpoint chosen first.
  if (context->eventLiveData) {
    answer = co_await PostRequest<EventBasicQuestFailureRequest>(body);
  } else if (context->questType == QuestType::MAIN) {
    answer = co_await PostRequest<QuestMainFailureRequest>(body);
  } else if (context->questType == QuestType::DAILY) {
    answer = co_await PostRequest<QuestDailyFailureRequest>(body);
  } else {
    // Returns before the auto play count is lowered, just as a success of an unsupported type
    // does.
    co_return nullptr;
  }
  OnEndInGameRequestCommonProcess();
  co_return answer;
}

Task<> QuestRetireRequest(LiveContext context) {
  // Only the type is needed, so this overload isn't a coroutine itself and just returns the other
  // one's task.
  return QuestRetireRequest(context->questType);
}

Task<> QuestRetireRequest(QuestType questType) {
  // Event lives are retired through the main quest endpoint, and no body is sent for either kind.
  if (questType == QuestType::MAIN || questType == QuestType::EVENT) {
    co_await PostRequest<QuestMainRetireRequest>();
  } else if (questType == QuestType::DAILY) {
    co_await PostRequest<QuestDailyRetireRequest>();
  }
  // Runs for other types too, so a retired live lowers the count even when no request was sent.
  OnEndInGameRequestCommonProcess();
}

// The shared last step of success, failure and retirement. Each of them must call it once per
// live, after its requests, or an auto play run would count wrongly.
void OnEndInGameRequestCommonProcess() {
  LocalSaveInGame::Instance().DecreaseAutoPlayCount();
}

}  // namespace ostrel::QuestUtil
