// Stores what a draw has cost and counted.
#pragma once

namespace ostrel {

struct GachaDrawResponse;

namespace GachaUtil {

void OnDrawResponseCommonProcess(const GachaDrawResponse& answer);

}  // namespace GachaUtil

}  // namespace ostrel
