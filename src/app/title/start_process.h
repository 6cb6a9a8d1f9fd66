// What a tap on the title sets off: the terms, registration, the login, and the way on from there.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

// Needs a prepared environment. However it ends, the title is ready for the next tap.
Task<> StartProcess();

}  // namespace ostrel
