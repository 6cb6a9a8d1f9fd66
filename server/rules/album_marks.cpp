/*
 * Adds entries to the `|`-separated list that the player's confirm row of each type holds, through
 * one helper that skips an entry already there, so marking twice changes nothing.
 */
#include "server/rules/album_marks.h"

#include <fmt/format.h>

#include "data/api/models/user_models.h"
#include "data/master/card_tables.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

// The types and entries that the client's album reads.
void Mark(Player& player, const char* type, const std::string& entry) {
  std::string& data = player.TableOf<UserConfirmModel>().Obtain(&UserConfirmModel::type, type).data;
  // The outer bars make the search match whole entries: in `12|30` the entry `2` is not found,
  // though `12` is.
  const std::string bar = "|" + data + "|";
  if (bar.find("|" + entry + "|") != std::string::npos) return;
  data = data.empty() ? entry : data + "|" + entry;
}

}  // namespace

void MarkNewVoice(Player& player, int memberVoiceId) {
  Mark(player, "voice", std::to_string(memberVoiceId));
}

void MarkNewPictures(Player& player, int cardId, int from, int to) {
  if (!MasterDataAccessor::cardExceed.IsExists(cardId)) return;
  std::string previous;
  for (const auto& row : MasterDataAccessor::cardExceed.All(cardId)) {
    if (row->image == previous) continue;
    // Updated before the range check, so that the first stage in range is still compared with the
    // one just below it.
    previous = row->image;
    if (row->exceed > from && row->exceed <= to) {
      Mark(player, "photo", fmt::format("{0}_{1}", cardId, row->exceed));
    }
  }
}

void MarkNewStory(Player& player, int storyId) {
  Mark(player, "story", std::to_string(storyId));
}

}  // namespace ostrel::server
