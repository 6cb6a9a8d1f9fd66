// Changes to a deck, and sending the changed deck to the server.
#pragma once

#include "data/api/models/card_models.h"
#include "engine/core/task.h"

namespace ostrel {

// Puts `card` into the slot `position`, counted from 1; null empties it. A card that sits in
// another slot changes places with the one that was there.
UserDeckModel WithCardAt(UserDeckModel deck, int position, const Row<UserCardModel>& card);

// Stores the name and all five slots. False when the server refused them.
Task<bool> PostDeck(UserDeckModel deck);

}  // namespace ostrel
