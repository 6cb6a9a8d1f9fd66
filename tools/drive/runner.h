// Plays a script from its first line to its last, and says what went wrong.
#pragma once

#include <filesystem>

#include "tools/drive/script.h"
#include "tools/drive/session.h"

namespace ostrel::drive {

// The game's singletons live once in a process, so each life of the client that ends in a `restart`
// runs in a child process: call this before any thread exists. A step that fails is printed with a
// dump, and its screen is saved as `failureShot`. A script that cannot be read throws StepError.
bool RunScript(const Script& script, const SessionOptions& options,
               const std::filesystem::path& failureShot);

}  // namespace ostrel::drive
