// When the server keeps no player under the device's id, because the account was deleted while its
// answer was lost or because the server has lost its players, every request would be refused
// alike; and so it would when another device has taken the player over. The game says which, and
// offers to start again as a new player, or to go back to the title.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class BasePopup;

namespace LostPlayer {

// The result code with which the server says that it keeps no player of that id.
inline constexpr int kUnknownPlayerResult = 500001;
// The one with which it says that another device has taken the player over, and holds its keys.
inline constexpr int kTakenOverResult = 500004;

// Completes when the popup is open; either of its roads leads to the title.
Task<Ref<BasePopup>> ShowLostPlayerPopup();
Task<Ref<BasePopup>> ShowTakenOverPopup();

}  // namespace LostPlayer
}  // namespace ostrel
