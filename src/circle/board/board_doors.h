// The tabs of the circle's board that do not exist yet; src/app defines the door.
#pragma once

namespace ostrel::CircleDoor {

// A tap on the board's switch towards a tab that is not there.
void BoardTabUnbuilt();

}  // namespace ostrel::CircleDoor
