/*
 * Merges story progress into its store and, after a story is read, notes what the reading opened.
 * Released songs go to TempData, while new member documents are appended to id lists in the local
 * save, which is then written once.
 */
#include "data/api/requests/story_requests.h"

#include <fmt/format.h>

#include "data/common/id_list.h"
#include "data/saves/local_save_document.h"
#include "data/stores/story_stores.h"
#include "data/stores/temp_data.h"

namespace ostrel {

namespace {

void MarkNewDocuments(const StoryMainReadResponse& answer) {
  LocalSaveDocument& save = LocalSaveDocument::Instance();
  for (const auto& row : answer.user_member_personal) {
    // A personal document needs both ids, so member 3 with document 12 is noted as "3-12"; a
    // relationship has an id of its own.
    save.memberPersonal =
        IdList::Append(save.memberPersonal, fmt::format("{}-{}", row->memberId, row->personalId));
  }
  for (const auto& row : answer.user_member_relationship) {
    save.memberRelationship =
        IdList::Append(save.memberRelationship, std::to_string(row->relationshipId));
  }
  LocalSaveDocument::Save();
}

}  // namespace

void StoryMainReleaseRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userStoryMain->Merge(answer.user_story_main);
}

void StoryMainReadRequest::OnAppliReceiveData(const Answer& answer) {
  // Without a result body nothing is merged, noted or saved.
  if (!GetResultBody()) return;
  ServerData::userStoryMain->Merge(answer.user_story_main);
  for (const auto& music : answer.user_music_released) TempData::musicReleased.Add(music->musicId);
  MarkNewDocuments(answer);
}

}  // namespace ostrel
