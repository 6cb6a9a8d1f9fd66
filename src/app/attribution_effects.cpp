// The milestones that answers reveal go to the attribution tracker.
#include "data/api/answer_effects.h"
#include "shell/services/attribution_util.h"

namespace ostrel {

void AnswerEffects::LogAttributionEvent(std::string_view type, int value) {
  AttributionUtil::LogEvent(type, value);
}

}  // namespace ostrel
