// Makes a player who is ready to play.
#pragma once

#include <string>

#include "data/api/models/base_model.h"
#include "data/api/models/user_models.h"

namespace ostrel::server {

class Call;
class Player;

// The settings as the client last saved them: the JSON text of a UserSettingData.
struct StoredSettings : BaseModel {
  std::string data;
  OSTREL_DERIVED_FIELDS(StoredSettings, BaseModel, data)
};

// The tutorial is complete, and the player has a name, the gifts of the "/register/init" table, a
// full first deck, the first story and a home design. `call` acts as that player from then on.
Player& CreatePlayer(Call& call);

// Whether a player who registers starts with the tutorial done. Off, as `./run` has it, she plays
// it from its first step; journeys and tests switch it on. It is kept with the players.
struct NewPlayerRules : BaseModel {
  bool completesTutorial = false;
  OSTREL_DERIVED_FIELDS(NewPlayerRules, BaseModel, completesTutorial)
};
void SetNewPlayersCompleteTutorial(Call& call, bool completes);
// What a player who registers now is given of the tutorial: all of it, or nothing yet.
void SetUpTutorial(Call& call, UserModel& user);

// Lets a feature add its own starting rows, after all of the above, from its own file:
//   const NewPlayerStep kFirstSongs(ReleaseFirstSongs);
struct NewPlayerStep {
  explicit NewPlayerStep(void (*step)(Call&));
};

}  // namespace ostrel::server
