// Plays at random, to find what no script thought of.
#pragma once

#include <cstdint>

namespace ostrel::drive {

class Session;

struct MonkeyOptions {
  int steps = 0;
  std::uint32_t seed = 0;
  // Whether the server also refuses, delays and cuts requests and downloads.
  bool hasFaults = false;
};

// Throws StepError on an unexpected error and on a hang, after printing a script that repeats it.
// Ends by listing the templates that it never saw.
void RunMonkey(Session& session, const MonkeyOptions& options);

}  // namespace ostrel::drive
