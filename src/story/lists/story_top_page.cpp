/*
 * Sets the unread badge when the page is created and sends the buttons on: the main story opens
 * through its scheduler, while events, members and documents go through Destination.
 */
#include "story/lists/story_top_page.h"

#include "data/rules/story_util.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "story/story_list_schedulers.h"

namespace ostrel {

OSTREL_REGISTER(StoryTopPrefabSceneController, _badgeMain, OnClickMain, OnClickEvent,
                OnClickCharacter, OnClickAlbum, OnClickDocument);

Task<> StoryTopPrefabSceneController::OnCreate() {
  // The badge is worked out only here, so it shows the state at the page's creation.
  _badgeMain->SetActive(StoryUtil::IsExistUnreadStory());
  return {};
}

void StoryTopPrefabSceneController::OnClickMain() {
  OpenPage<StoryEpisodeListScheduler>();
}

void StoryTopPrefabSceneController::OnClickEvent() {
  Destination::EventAlbumTop();
}

// The members' own stories are read from their album pages, so this button leads nowhere.
void StoryTopPrefabSceneController::OnClickCharacter() {}

void StoryTopPrefabSceneController::OnClickAlbum() {
  Destination::MemberTop();
}

void StoryTopPrefabSceneController::OnClickDocument() {
  Destination::DocumentTop();
}

}  // namespace ostrel
