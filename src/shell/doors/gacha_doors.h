// The gacha's screens that other features open. src/app defines the popup; the gacha itself
// defines the resumption of a draw, which is its own logic.
#pragma once

#include "engine/core/task.h"

namespace ostrel::GachaDoor {

// The odds and the description.
Task<> ShowGachaInfoPopup(int gachaId);

// Shows again a draw whose page did not reach its end, when the game was killed; false when there
// is none, or when the server has already taken the commit of a redraw.
Task<bool> ResumeUnfinishedGachaDraw();

}  // namespace ostrel::GachaDoor
