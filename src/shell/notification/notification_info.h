// What a banner announces.
#pragma once

#include <string>
#include <variant>

#include "data/common/challenge_type.h"

namespace ostrel {

struct TalkInfo {
  int talkId = 0;
};

struct ChallengeInfo {
  ChallengeDataUtil::ChallengeType challengeType{};
  // The mission's text.
  std::string description;
};

// The values are the positions in the variant.
enum class NotificationType { TALK, CHALLENGE };
using BaseNotificationInfo = std::variant<TalkInfo, ChallengeInfo>;

inline NotificationType TypeOf(const BaseNotificationInfo& info) {
  return static_cast<NotificationType>(info.index());
}

}  // namespace ostrel
