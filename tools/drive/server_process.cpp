/*
 * Runs the server in a forked child, joined to this process by one shared page and two pipes.
 * Through the page the parent passes the time. On the first pipe the child sends one byte once the
 * settings are written, and the parent reads them only after that; the second carries no data, and
 * its closing ends the child's wait. Stop undoes whatever part of this exists, for the destructor
 * and a failed constructor alike.
 */
#include "tools/drive/server_process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/server.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

using Clock = std::atomic<std::int64_t>;
static_assert(Clock::is_always_lock_free, "the clock is shared between processes");

std::int64_t Count(Time::WallTime time) {
  return time.time_since_epoch().count();
}

// The child's life: it serves until the parent closes its end of `holdFile`, or dies.
[[noreturn]] void Serve(server::ServerOptions options, const std::filesystem::path& settingsFile,
                        int readyFile, int holdFile) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int status = EXIT_FAILURE;
  try {
    const server::Server server(std::move(options));
    server.WriteClientSettings(settingsFile);
    const char ready = 1;
    if (write(readyFile, &ready, 1) == 1) {
      char nothing = 0;
      // The parent never writes here, so the read blocks until the last copy of the writing end is
      // closed; only an interrupted call is repeated.
      while (read(holdFile, &nothing, 1) < 0 && errno == EINTR) {
      }
      status = EXIT_SUCCESS;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "the server's process: {}\n", error.what());
  }
  std::fflush(nullptr);
  // Nothing of the parent's may be destroyed here, such as its data folder.
  _exit(status);
}

}  // namespace

ServerProcess::ServerProcess(server::ServerOptions options,
                             const std::filesystem::path& settingsFile, Time::WallTime now) {
  // The mapping must be shared: after the fork, a private one would leave the child with the first
  // time for good.
  void* page =
      mmap(nullptr, sizeof(Clock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) throw StepError("cannot share the clock with the server");
  _clock = new (page) Clock(Count(now));
  options.clock = [clock = _clock] {
    return Time::WallTime(std::chrono::milliseconds(clock->load(std::memory_order_relaxed)));
  };

  int ready[2];
  int hold[2];
  if (pipe(ready) != 0) {
    Stop();
    throw StepError("cannot start the server's process");
  }
  if (pipe(hold) != 0) {
    close(ready[0]);
    close(ready[1]);
    Stop();
    throw StepError("cannot start the server's process");
  }
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  _child = fork();
  if (_child == 0) {
    close(ready[0]);
    close(hold[1]);
    Serve(std::move(options), settingsFile, ready[1], hold[0]);
  }
  // With this end left open, a child that died early would never give the read below its end of
  // file.
  close(ready[1]);
  close(hold[0]);
  _holdFile = hold[1];

  char answer = 0;
  ssize_t count = 0;
  // A failed fork skips the loop with `count` at 0, and so ends in the same error as a child that
  // sent nothing.
  while (_child > 0 && (count = read(ready[0], &answer, 1)) < 0 && errno == EINTR) {
  }
  close(ready[0]);
  try {
    if (count != 1) throw StepError("the server's process did not start");
    _settings = BuildSettings::Read(settingsFile);
  } catch (...) {
    // No destructor runs for an object whose constructor throws.
    Stop();
    throw;
  }
}

ServerProcess::~ServerProcess() {
  Stop();
}

void ServerProcess::Stop() {
  // The pipe is closed before the wait, since the child serves until then and the wait would not
  // end.
  if (_holdFile >= 0) close(std::exchange(_holdFile, -1));
  int status = 0;
  if (_child > 0) {
    while (waitpid(_child, &status, 0) < 0 && errno == EINTR) {
    }
    _child = -1;
  }
  if (_clock) munmap(std::exchange(_clock, nullptr), sizeof(Clock));
}

void ServerProcess::ShowTime(Time::WallTime now) {
  _clock->store(Count(now), std::memory_order_relaxed);
}

}  // namespace ostrel::drive
