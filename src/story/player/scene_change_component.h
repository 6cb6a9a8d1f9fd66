// The scene change lives beside the title: see story_title_component.h.
#pragma once

#include "story/player/story_title_component.h"
