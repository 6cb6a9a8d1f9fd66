// What happens to the common keys of every successful answer.
#pragma once

#include <string_view>

#include "data/api/endpoint.h"

namespace ostrel::AnswerMerge {

// Whether the body names a player other than the stored one. Such an answer is not taken in.
bool IsForAnotherPlayer(const BaseAppliPostBody& body);

// Sets the answer's time, merges its common keys into the stores, and raises its banners.
void Receive(BaseAppliResponse& answer, std::string_view serverTime, std::string_view path);

}  // namespace ostrel::AnswerMerge
