// The roads from the home page into each of the game's features, as a player takes them, which the
// benchmarks of page changes and of memory walk.
#pragma once

#include <span>

namespace ostrel::bench {

class Game;

struct FeatureRoad {
  const char* name;
  // From the home page until the feature is open and at rest.
  const char* into;
  // Back to the home page.
  const char* back;
  // What the feature asks only on a first visit, after `into`.
  const char* firstVisit = "";
};

std::span<const FeatureRoad> FeatureRoads();

// Reads the first stories by tapping, which opens the talks and the circles, and ends on the home
// page. Unlike the steps that reach into the server, this works with a server apart too.
void OpenEveryFeature(Game& game);

// Takes the road into the feature and back, with what a first visit asks.
void FirstVisit(Game& game, const FeatureRoad& road);

}  // namespace ostrel::bench
