/*
 * Registers the common base of the result pages with the engine.
 */
#include "live/result/result_base.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(ResultBase);

}  // namespace ostrel
