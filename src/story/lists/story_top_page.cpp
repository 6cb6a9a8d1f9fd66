#include "story/lists/story_top_page.h"

#include "data/rules/story_util.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "story/story_list_schedulers.h"

namespace ostrel {

OSTREL_REGISTER(StoryTopPrefabSceneController, _badgeMain, OnClickMain, OnClickEvent,
                OnClickCharacter, OnClickAlbum, OnClickDocument);

Task<> StoryTopPrefabSceneController::OnCreate() {
  _badgeMain->SetActive(StoryUtil::IsExistUnreadStory());
  return {};
}

void StoryTopPrefabSceneController::OnClickMain() {
  OpenPage<StoryEpisodeListScheduler>();
}

void StoryTopPrefabSceneController::OnClickEvent() {
  Destination::EventAlbumTop();
}

// The members' own shelves of stories.
void StoryTopPrefabSceneController::OnClickCharacter() {
  OpenPage<StoryMemberTopScheduler>();
}

void StoryTopPrefabSceneController::OnClickAlbum() {
  Destination::MemberTop();
}

void StoryTopPrefabSceneController::OnClickDocument() {
  Destination::DocumentTop();
}

}  // namespace ostrel
