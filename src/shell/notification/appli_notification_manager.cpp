/*
 * Loads the banner host's prefab once, puts the host under this component's node and hands
 * banners, hiding and counts on to it. Until Initialize has got that far there is no host, so a
 * banner announced earlier is dropped and both counts read 0.
 */
#include "shell/notification/appli_notification_manager.h"

#include "engine/scene/register.h"
#include "shell/notification/appli_notification.h"
#include "shell/page/load_template.h"

namespace ostrel {

OSTREL_REGISTER(AppliNotificationManager);

Task<> AppliNotificationManager::Initialize() {
  if (_notification) co_return;
  const auto prefab = co_await LoadTemplate(PREFAB);
  // Another call may have finished meanwhile.
  if (_notification) co_return;
  _notification = prefab->Instantiate<AppliNotification>(GetNode());
  // The host allows this once. Nothing suspends between the second check and the assignment, so
  // overlapping calls cannot create two hosts.
  _notification->Initialize();
}

void AppliNotificationManager::Destroy() {
  if (_notification) _notification->GetNode().DestroyNow();
}

void AppliNotificationManager::HideAll() {
  if (_notification) _notification->HideAll();
}

void AppliNotificationManager::ResistTalkNotification(TalkInfo info) {
  if (_notification) _notification->Enqueue(info);
}

void AppliNotificationManager::ResistChallengeNotification(ChallengeInfo info) {
  if (_notification) _notification->Enqueue(std::move(info));
}

std::size_t AppliNotificationManager::QueuedCount() const {
  return _notification ? _notification->QueuedCount() : 0;
}

std::size_t AppliNotificationManager::GoneCount() const {
  return _notification ? _notification->GoneCount() : 0;
}

}  // namespace ostrel
