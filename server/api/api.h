// The game API behind HTTP: opens an envelope, checks who sent it, runs its handler in one
// transaction and seals the answer.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "server/api/server_key.h"
#include "server/http/http_reply.h"
#include "server/server_options.h"
#include "server/state/database.h"
#include "service/api/api_records.h"

namespace ostrel {
class MasterDataArchive;
}

namespace ostrel::server {

class Call;
class Route;

struct ApiRequest {
  RequestCommonData common;
  std::string bodyJson;

  // Throws for anything that is not a sound envelope.
  static ApiRequest Open(std::string_view wire);
};

// Any thread may call it; requests take turns.
class Api {
 public:
  explicit Api(const ServerOptions& options);
  ~Api();

  // `address` is the client's.
  HttpReply Handle(std::string_view path, std::string_view wire, std::string address = {});
  // A reply that carries only a result code.
  std::string Refuse(int code, std::string reason) const;
  // Runs `work` as if it were a request's handler.
  void Transact(const std::function<void(Call&)>& work);

  std::string PublicKey() const { return _key.PublicXml(); }
  const std::string& StoreReceiptKey() const { return _storeReceiptKey; }
  // With which the listener shows a client that it is the game's server.
  const std::string& ServerProofKey() const { return _serverProofKey; }

 private:
  // Sets `keeper` to the player whose the request has shown itself to be, as soon as it has.
  std::string Apply(const Route& route, std::string_view path, const ApiRequest& request,
                    std::string_view requestHash, std::string address, std::string& keeper);
  std::string Seal(EncryptBaseResponseData envelope) const;
  std::string UnmaskGuid(const std::string& maskData) const;

  std::function<Time::WallTime()> _clock;
  std::filesystem::path _servedFolder;
  ServerKey _key;
  std::string _storeReceiptKey;
  std::string _serverProofKey;
  std::unique_ptr<const MasterDataArchive> _master;
  std::mutex _mutex;
  Database _database;
  std::mt19937_64 _dice;
};

}  // namespace ostrel::server
