// ostrel-server: the stand-in game and content server, on the loopback address only.
#include <csignal>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/os/files.h"
#include "server/server.h"

namespace ostrel::server {
namespace {

// Call it before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

int Run(int argc, char** argv) {
  // Players' keys and sign-ins: nothing that this server writes is for other users to read.
  ::umask(S_IRWXG | S_IRWXO);
  ServerOptions options{.seed = std::random_device()(), .logsRequests = false};
  std::filesystem::path clientSettings;
  CLI::App app("The stand-in game and content server. It listens on 127.0.0.1 only.");
  app.add_option("--data", options.dataFolder, "The folder for its players and keys")->required();
  app.add_option("--port", options.port, "The port; 0, the default, takes any free one")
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

  const sigset_t stopSignals = BlockStopSignals();
  options.completesTutorial = completesTutorial;
  const Server server(std::move(options));
  if (!clientSettings.empty()) server.WriteClientSettings(clientSettings);
  // Whoever has started the server waits for this line.
  fmt::print("Listening on {}\n", server.Url());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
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
