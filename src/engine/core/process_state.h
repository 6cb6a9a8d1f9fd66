// What outlives an engine in its process: singletons, loaded saves, paths and caches that the code
// above the engine keeps in statics. A player's process runs the game once, but the tests and the
// drive run engine after engine in one process; before each they forget all of it, so that every
// run starts as a fresh process would.
#pragma once

namespace ostrel {

// Registers `forget`, which puts one piece of that state back as a fresh process has it. Returns
// true, so that a file can register as it is loaded: `const bool kForgets = ForgetsBetweenRuns(…)`.
bool ForgetsBetweenRuns(void (*forget)());

// Runs every registered `forget`, in the order they came. Only while no engine exists.
void ForgetTheLastRun();

}  // namespace ostrel
