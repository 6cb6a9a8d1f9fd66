// The compiler itself enforces the rules for coroutines. Each of these must be refused, and nothing
// else: the test compiles this file with clang's -verify.
#include "engine/core/wait.h"

namespace ostrel {

// expected-error@engine/core/task.h:* 6 {{a coroutine outlives its call}}
// expected-error@* 6 {{this function cannot be a coroutine}}
// expected-note@* 0+ {{}}

Task<> ByReference(const std::string&) {
  co_await NextFrame();
}

Task<> ByLaterReference(int, int&) {
  co_await NextFrame();
}

Task<> ByView(std::string_view) {
  co_await NextFrame();
}

Task<> ByPointer(Object*) {
  co_await NextFrame();
}

void CapturingLambda(int frames) {
  [frames]() -> Task<> { co_await DelayFrames(frames); }();
}

struct Uncounted {
  Task<> Wait() { co_await DelayFrames(frames); }
  int frames = 1;
};

}  // namespace ostrel
