// The kinds of mission, and the categories of achievements.
#pragma once

namespace ostrel::ChallengeDataUtil {

enum class ChallengeType { DAILY, WEEKLY, GUIDE, ACHIEVEMENT, SPECIAL, BEGINNER };
enum class ChallengeAchievementCategory { NONE, COLLECTION, LIVE, TRAINING };

}  // namespace ostrel::ChallengeDataUtil
