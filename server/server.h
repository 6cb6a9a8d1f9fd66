// The stand-in game and content server. It serves from its constructor to its destructor, on
// threads of its own, as a program or inside a test.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/fault.h"
#include "server/server_options.h"
#include "service/core/build_settings.h"

namespace ostrel::server {

class Api;
class Call;
class Listener;
struct Delivery;
struct HttpReply;
struct HttpRequest;

struct LoggedRequest {
  std::string path;
  // As it came over the wire.
  std::string bytes;
  // Whether an injected fault answered it, or spoilt its answer.
  bool isFaulted = false;

  // The decrypted body of an API request.
  std::string BodyJson() const;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();

  // The game reaches the server over a Unix socket in its data folder, which no other account may
  // enter: its requests and downloads go there, under this origin, which names no port.
  static constexpr std::string_view kGameOrigin = "http://localhost";
  static constexpr std::string_view kSocketName = "game.sock";

  const std::string& Url() const { return _url; }
  std::string ApiUrl() const;
  const std::filesystem::path& Socket() const { return _socket; }
  // The port on the loopback address that serves only what the player's browser opens, the help
  // pages: anyone on the machine may reach it, so it holds nothing of any player.
  int Port() const;
  // Such as "http://127.0.0.1:8080".
  const std::string& PagesUrl() const { return _pagesUrl; }
  std::string PublicKey() const;

  // Makes a client's settings file, or points an existing one at this server. The seeds of the
  // client's saves are those that this server first wrote, whatever the file says (a file that says
  // otherwise is named in a warning), and random ones only when there are none. It keeps seeds
  // only once the saves beside the file open with them, and sets aside a kept copy that cannot be
  // read rather than write over it. Returns what the file then holds; throws SettingsError, which
  // says what the player can do, for a file that is damaged.
  BuildSettings WriteClientSettings(const std::filesystem::path& file) const;

  // Makes the next request whose path contains `pathPart` fail.
  void Inject(std::string pathPart, Fault fault) {
    _faults.Add(std::move(pathPart), std::move(fault));
  }
  void ClearFaults() { _faults.Clear(); }
  bool HasFaultsLeft() const { return !_faults.IsEmpty(); }

  // Those so far whose path contains `pathPart`, oldest first.
  std::vector<LoggedRequest> Requests(std::string_view pathPart = {}) const;
  std::size_t RequestCount() const;
  // The `index`th of all requests, counted from 0.
  LoggedRequest RequestAt(std::size_t index) const;
  // The paths of all requests from the `first`th on, oldest first; cheap enough for every frame.
  std::vector<std::string> RequestPaths(std::size_t first = 0) const;
  // Whether a fault struck each of them.
  std::vector<bool> FaultsStruck(std::size_t first = 0) const;

  // Reads or changes the server's state as a handler would, in one transaction.
  void Transact(const std::function<void(Call&)>& work);

 private:
  Delivery Deliver(const HttpRequest& request);
  HttpReply Answer(const HttpRequest& request);
  HttpReply ServePage(const HttpRequest& request) const;

  ServerOptions _options;
  std::string _url;
  std::string _pagesUrl;
  std::filesystem::path _socket;
  std::unique_ptr<Api> _api;
  FaultPlan _faults;
  mutable std::mutex _logMutex;
  std::vector<LoggedRequest> _log;
  // Last, so that their threads have stopped before the rest goes.
  std::unique_ptr<Listener> _pages;
  std::unique_ptr<Listener> _listener;
};

}  // namespace ostrel::server
