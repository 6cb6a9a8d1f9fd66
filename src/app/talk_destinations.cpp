// The talk pages.
#include "shell/destinations.h"
#include "story/talk/talk_schedulers.h"

namespace ostrel::Destination {

void TalkTop(PageOpening opening) {
  OpenPage<TalkTopScheduler>(opening);
}

// The lambda refers to this function's parameters, so it has to run before OpenPage returns.
// Unlike TalkTop, this sets processTalkTopTask.
void TalkRoom(int talkRoomId, int talkId) {
  OpenPage<TalkRoomScheduler>([&](TalkRoomSceneContext& context) {
    context.processTalkTopTask = true;
    context.talkRoomId = talkRoomId;
    context.talkId = talkId;
  });
}

}  // namespace ostrel::Destination
