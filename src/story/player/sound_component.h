// The sound lives beside the movie: see movie_component.h.
#pragma once

#include "story/player/movie_component.h"
