// Plays a script from its first line to its last, and says what went wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tools/drive/script.h"
#include "tools/drive/session.h"
#include "tools/drive/sweep.h"

namespace ostrel::drive {

// The game's singletons live once in a process, so each life of the client that ends in a `restart`
// runs in a child process: call this before any thread exists. A step that fails is printed with a
// dump, and its screen is saved as `failureShot`. A script that cannot be read throws StepError.
// With a refusal, the script ends where it strikes, and succeeds if the player can go on.
bool RunScript(const Script& script, const SessionOptions& options,
               const std::filesystem::path& failureShot, const SweepOptions& sweep = {});

// Runs lines of a script from code, with the checks after each step but the wait for rest; the
// marks are watched from its first step on. A step that fails throws StepError, with its text.
void RunSteps(Session& session, const std::string& steps);

// Whether `work` has returned true in a child process. Call it before any thread exists.
bool InChildProcess(const std::function<bool()>& work);

}  // namespace ostrel::drive
