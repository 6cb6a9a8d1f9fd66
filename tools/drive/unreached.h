// Why random play may never show a template. The monkey sorts the templates it never reached by
// these reasons; one that none explains is a door that random play misses and no journey takes.
#pragma once

#include <span>
#include <string_view>

namespace ostrel::drive {

enum class UnreachedReason {
  // Nothing in the game loads it.
  kUnopened,
  // It is only ever made inside another template: a picture, an effect, a cell, a part.
  kInside,
  // A page, view or popup behind a road that random play seldom finishes.
  kRoad,
  kUnexplained,
};

struct UnreachedEntry {
  // A template's path, or the start of several that ends with "/".
  std::string_view path;
  UnreachedReason reason;
  // For a road: the journey in tests/journeys that takes it, or empty while none does.
  std::string_view journey = {};
  // What keeps it out of random play's reach, or why nothing loads it.
  std::string_view because = {};
};

std::span<const UnreachedEntry> UnreachedEntries();

// The entry that explains `templatePath`, the longest match first, or null.
const UnreachedEntry* ExplainUnreached(std::string_view templatePath);

}  // namespace ostrel::drive
