// The marks of the member album: what the player has been given that she has not looked at yet.
// The client reads them and takes them off; only the server adds to them.
#pragma once

#include <string>

namespace ostrel::server {

class Player;

// A voice line by its id.
void MarkNewVoice(Player& player, int memberVoiceId);
// The pictures of a card from stage `from` (left out) to `to`: a stage whose picture repeats the
// one before is no picture of its own. A new card has its first picture from stage -1 to 0.
void MarkNewPictures(Player& player, int cardId, int from, int to);
void MarkNewStory(Player& player, int storyId);

}  // namespace ostrel::server
