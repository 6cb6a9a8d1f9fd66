/*
 * Polls the player's talks on a timer and gathers the ids of reserved ones whose time has passed.
 * The ids go to the server in one request, and the talks in its answer, not the ids sent, decide
 * which banners appear. A flag held for the length of the request keeps the next ticks from
 * sending the same ids again.
 */
#include "story/talk/appli_talk_manager.h"

#include <vector>

#include "data/api/requests/talk_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/stories.h"
#include "data/stores/story_stores.h"
#include "engine/core/scoped.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/page/appli_ui_change_scene_manager.h"

namespace ostrel {

OSTREL_REGISTER(AppliTalkManager, _checkInterval);

void AppliTalkManager::OnAwake() {
  CheckTalk();
  _disposable = Timer::Every(this, _checkInterval / 1000.0, [this] { CheckTalk(); });
}

void AppliTalkManager::CheckTalk() {
  if (!AppliUiChangeSceneManager::exists() ||
      !AppliUiChangeSceneManager::instance->IsCurrentSceneNotificationDisplay() || _checking)
    return;
  std::vector<int> dueIds;
  for (const auto& talk : ServerData::userTalk->All()) {
    const auto status = static_cast<AppliEnum::TalkStatus>(talk->status);
    const bool isReserved =
        status == AppliEnum::TalkStatus::RESERVED || status == AppliEnum::TalkStatus::RE_RESERVED;
    if (isReserved && AppliDateTimeUtil::IsOver(talk->reservedAt)) dueIds.push_back(talk->talkId);
  }
  if (!dueIds.empty()) ReportReady(std::move(dueIds));
}

// The ids come by value because the coroutine outlives the call in CheckTalk that started it.
Task<> AppliTalkManager::ReportReady(std::vector<int> dueIds) {
  // Lives in the coroutine, so `_checking` stays set across the wait for the server and clears on
  // each way out.
  const ScopedFlag checking(_checking);
  // A failed request ends this check quietly; the next tick tries again.
  const auto request = std::make_shared<TalkReadyRequest>();
  // Ids 3 and 7 go out as "3|7".
  request->requestBody = {.talkIds = Join(dueIds, "|")};
  const auto answer = co_await request->Post();
  if (!request->ok || !answer || !AppliNotificationManager::exists()) co_return;
  for (const auto& talk : answer->user_talk)
    AppliNotificationManager::instance->ResistTalkNotification({talk->talkId});
}

}  // namespace ostrel
