/*
 * Registers the stage components' base, which binds no fields or handlers.
 */
#include "story/player/base_story_component.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(BaseStoryComponent);

}  // namespace ostrel
