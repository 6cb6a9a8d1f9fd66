// Whether the key 0 may open, during a live, the log of each note's judgement over the lanes. It
// is for checking charts, so the game allows it only when its command line asks for it.
#pragma once

namespace ostrel::JudgementLog {

void Allow();
bool IsAllowed();

}  // namespace ostrel::JudgementLog
