// The back button lives beside the choices: see choice_component.h.
#pragma once

#include "story/player/choice_component.h"
