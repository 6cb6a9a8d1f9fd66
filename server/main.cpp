// ostrel-server: the stand-in game and content server, on a Unix socket in its data folder and,
// for the help pages, on the loopback address.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/os/files.h"
#include "server/server.h"

namespace ostrel::server {
namespace {

using namespace std::chrono_literals;

// How long a stop may take before the process ends without waiting for what is under way.
constexpr auto kMostStopTime = 10s;

// Call it before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

// Without the destructors of static objects, which other threads may still be using.
[[noreturn]] void EndNow(std::string_view why) {
  const std::string line = fmt::format("ostrel-server: {}\n", why);
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
  std::_Exit(EXIT_FAILURE);
}

// Waits for a stop signal on a thread of its own, so that a stop is heard whatever the server is
// doing. Before the server is ready, nothing that a stop could cut short is under way, and a start
// that hangs must not outlive it: the process ends at once. Afterwards the server is let finish
// what it serves, for a while.
class StopSignals {
 public:
  StopSignals() : _signals(BlockStopSignals()) {
    std::thread([this] { Listen(); }).detach();
  }

  // Returns once a stop signal has come after `SetReady`.
  void SetReadyAndWait() {
    std::unique_lock lock(_mutex);
    _isReady = true;
    _stopped.wait(lock, [this] { return _isStopping; });
  }

 private:
  void Listen() {
    int signal = 0;
    sigwait(&_signals, &signal);
    {
      const std::scoped_lock lock(_mutex);
      if (!_isReady) EndNow(fmt::format("stopped by signal {} before it was ready", signal));
      _isStopping = true;
    }
    _stopped.notify_all();
    // A second signal, or a stop that does not end. Other signals may break the wait off.
    const auto until = std::chrono::steady_clock::now() + kMostStopTime;
    while (true) {
      const auto left =
          std::chrono::ceil<std::chrono::seconds>(until - std::chrono::steady_clock::now());
      const timespec wait{.tv_sec = std::max<std::time_t>(left.count(), 0), .tv_nsec = 0};
      const int got = sigtimedwait(&_signals, nullptr, &wait);
      if (got >= 0 || errno != EINTR || left.count() <= 0) {
        EndNow("stopped without waiting for what it was serving");
      }
    }
  }

  sigset_t _signals;
  std::mutex _mutex;
  std::condition_variable _stopped;
  bool _isReady = false;
  bool _isStopping = false;
};

int Run(int argc, char** argv) {
  // Players' keys and sign-ins: nothing that this server writes is for other users to read.
  ::umask(S_IRWXG | S_IRWXO);
  ServerOptions options{.seed = std::random_device()(), .logsRequests = false};
  std::filesystem::path clientSettings;
  CLI::App app(
      "The stand-in game and content server. The game reaches it over a Unix socket in its data "
      "folder; the help pages are served on 127.0.0.1 only.");
  app.add_option("--data", options.dataFolder, "The folder for its players and keys")->required();
  app.add_option("--port", options.port,
                 "The port of the help pages; 0, the default, takes any free one")
      ->check(CLI::Range(0, 65535));
  app.add_option("--content", options.content.root, "The built content")->capture_default_str();
  app.add_option("--client-settings", clientSettings,
                 "A client's settings file to make, or to point at this server");
  bool completesTutorial = false;
  app.add_flag("--complete-tutorial", completesTutorial,
               "Players who register from now on start with the tutorial done");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  }
  if (!FolderExists(options.content.Served())) {
    throw std::runtime_error(
        fmt::format("{} holds no built content; see --content", options.content.root.string()));
  }

  // Never destroyed: its thread may look at it until the process has ended.
  StopSignals& stopSignals = *new StopSignals;
  options.completesTutorial = completesTutorial;
  const Server server(std::move(options));
  if (!clientSettings.empty()) server.WriteClientSettings(clientSettings);
  // Whoever has started the server waits for this line.
  fmt::print("Listening on {} and on {}\n", server.PagesUrl(), server.Socket().string());
  std::fflush(stdout);

  stopSignals.SetReadyAndWait();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ostrel::server

int main(int argc, char** argv) {
  try {
    return ostrel::server::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "ostrel-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
