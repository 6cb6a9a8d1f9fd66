/*
 * Fills the view with its context's description; either button closes it and runs the context's
 * callback, and the quest button then leads on to the song list.
 */
#include "story/lists/story_mission_view.h"

#include "data/rules/story_text.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(StoryMissionViewController, _textDescription, OnClickClose, OnClickQuest);

Task<> StoryMissionViewController::OnCreate() {
  _context = GetViewContext<Context>();
  _textDescription->SetText(StoryUtil::ReplaceBreak(_context->description));
  return {};
}

void StoryMissionViewController::CloseAndTell() {
  Close(Status::SUCCESS_CLOSE);
  // The exchange empties the stored callback before running it, so a second tap has nothing left
  // to run.
  if (const auto onClose = std::exchange(_context->onClose, {})) onClose();
}

void StoryMissionViewController::OnClickClose() {
  CloseAndTell();
}

void StoryMissionViewController::OnClickQuest() {
  CloseAndTell();
  Destination::QuestMusicList();
}

}  // namespace ostrel
