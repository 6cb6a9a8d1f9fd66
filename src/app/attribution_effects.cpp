// The milestones that answers reveal go to the attribution tracker.
#include "account/services/attribution_util.h"
#include "data/api/answer_effects.h"

namespace ostrel {

void AnswerEffects::LogAttributionEvent(std::string_view type, int value) {
  AttributionUtil::LogEvent(type, value);
}

}  // namespace ostrel
