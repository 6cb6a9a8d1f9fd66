// Stands in for the parts of the game that do not exist yet. This file only shrinks.
#include "data/api/answer_effects.h"

namespace ostrel {

// Nobody taps for these, so they pass without a toast.
namespace AnswerEffects {

void ShowTalkBanner(int) {}
void ShowChallengeBanner(ChallengeDataUtil::ChallengeType, std::string_view) {}
void LogAttributionEvent(std::string_view, int) {}
void SetServerProduct(const DtoVector<DTOShopProduct>&) {}

}  // namespace AnswerEffects
}  // namespace ostrel
