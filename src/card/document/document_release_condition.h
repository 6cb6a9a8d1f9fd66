// Opens the popup that tells how a locked entry of the documents opens.
#pragma once

#include <string>

namespace ostrel {

void ShowReleaseCondition(std::string conditions);

}  // namespace ostrel
