// Random play.
#include "tools/drive/monkey.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

Action Monkey(Arguments& words) {
  // Braced initializers are evaluated from left to right, so the words are taken as STEPS, SEED
  // and then the optional "faults". The seed is converted to unsigned, so -1 becomes 4294967295.
  const MonkeyOptions options{.steps = words.Integer(),
                              .seed = static_cast<std::uint32_t>(words.Integer()),
                              .hasFaults = words.Accept("faults")};
  return [options](Session& session) { RunMonkey(session, options); };
}

const StepFamily kSteps{
    {"monkey", "STEPS SEED [faults]",
     "Plays at random, and fails on an error or a hang. With faults, the server fails at times.",
     Monkey},
};

}  // namespace
}  // namespace ostrel::drive
