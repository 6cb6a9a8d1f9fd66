#include "mission/event/event_album_pages.h"

#include "engine/scene/register.h"
#include "mission/event/event_page_schedulers.h"

namespace ostrel {

OSTREL_REGISTER(EventAlbumTopPrefabSceneController, OnClickEvent);
OSTREL_REGISTER(EventAlbumDetailPrefabSceneController);

// The detail page shows what its template holds, so it is not told which event was chosen.
void EventAlbumTopPrefabSceneController::OnClickEvent() {
  OpenPage<EventAlbumDetailScheduler>();
}

Task<> StoryEventInfoTask::Enter() {
  processStep = PROCESS_STEP_DONE;
  co_return;
}

}  // namespace ostrel
