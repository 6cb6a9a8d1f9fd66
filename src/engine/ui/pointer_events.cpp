/*
 * Registers the component with its events, which the handlers in the header emit.
 */
#include "engine/ui/pointer_events.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(PointerEvents, onDown, onUp, onClick);

}  // namespace ostrel
