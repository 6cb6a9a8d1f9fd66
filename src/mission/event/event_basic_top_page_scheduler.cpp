#include "mission/event/event_basic_top_page_scheduler.h"

#include "data/api/requests/event_requests.h"

namespace ostrel {
namespace {

// The event's status and stories, then the player's point and rank in it.
class EventBasicHomeCheckTask : public SceneTask<EventBasicTopSceneContext> {
  Task<> Run() override {
    const int eventId = context->eventId;
    co_await PostRequest<EventBasicHomeCheckRequest>({.eventId = eventId});
    co_await PostRequest<EventBasicRankingInfoRequest>({.eventId = eventId});
  }
};

}  // namespace

void EventBasicTopPageScheduler::Init() {
  AddTask<EventBasicHomeCheckTask>();
}

}  // namespace ostrel
