/*
 * Queues the requests of the talk pages: the top asks for the player's talks, and a room asks for
 * its own list by id.
 */
#include "story/talk/talk_schedulers.h"

#include "data/api/requests/talk_requests.h"

namespace ostrel {

TalkTopScheduler::TalkTopScheduler() {
  sceneContext->transitionType = AppliEnum::PrefabSceneTransitionType::TYPE_TALK;
}

void TalkTopScheduler::Init() {
  AddTask<TalkTopTask>();
}

void TalkRoomScheduler::Init() {
  // Queued ahead of the room's own request, and only when the context asks for it.
  if (GetSceneContext()->processTalkTopTask) AddTask<TalkTopTask>();
  AddTask<TalkRoomTask>(GetSceneContext()->talkRoomId);
}

Task<> TalkTopTask::Run() {
  co_await PostRequest<TalkInfoRequest>({});
}

Task<> TalkRoomTask::Run() {
  co_await PostRequest<TalkListRequest>({.talkRoomId = _talkRoomId});
}

}  // namespace ostrel
