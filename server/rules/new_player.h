// Makes a player who is ready to play.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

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

// Lets a feature add its own starting rows, after all of the above, from its own file:
//   const NewPlayerStep kFirstSongs(ReleaseFirstSongs);
struct NewPlayerStep {
  explicit NewPlayerStep(void (*step)(Call&));
};

}  // namespace ostrel::server
