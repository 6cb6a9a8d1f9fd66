#include "server/api/api.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "data/master/master_data_cache.h"
#include "engine/core/log.h"
#include "engine/os/files.h"
#include "server/api/key_masking.h"
#include "server/api/route.h"
#include "server/state/regular_files.h"
#include "service/api/http_manager.h"
#include "service/api/request_signing.h"
#include "service/api/server_proof.h"
#include "service/api/wire_envelope.h"
#include "service/core/crypto_util.h"
#include "service/core/date_time_util.h"
#include "service/core/encoding.h"
#include "service/core/guid.h"

namespace ostrel::server {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

// Made at the first start, and handed to the clients in their settings. A key that is not of the
// form that the clients take would be written into every settings file, which would then be
// refused at each start: it is set aside as damaged, and a new one made.
std::string ReadOrMakeKey(const std::filesystem::path& file, std::string_view what,
                          const std::function<bool(std::string_view)>& isKey,
                          const std::function<std::string()>& make) {
  const std::optional<std::string> key =
      ReadKeptFile(file, what, [&](std::string_view kept) { return isKey(Trimmed(kept)); });
  if (key) return std::string(Trimmed(*key));
  std::string made = make();
  CreateFolders(file.parent_path());
  ReplaceFile(file, AsBytes(made), FileAccess::kOwnerOnly);
  return made;
}

// A test may serve content that has no tables.
std::unique_ptr<const MasterDataArchive> LoadMaster(const ContentLayout& content) {
  const auto file = content.Served() / "master" / MasterDataCache::kFileName;
  return FileExists(file) ? std::make_unique<MasterDataArchive>(
                                AsBytes(ReadRegularFile(file, kMostServedFileBytes)))
                          : std::make_unique<MasterDataArchive>();
}

// Takes the same time wherever the two differ.
bool IsSameProof(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void Authenticate(Call& call, Access access, std::string_view path,
                  const RequestCommonData& common) {
  Player* player = call.FindPlayer(common.playerId);
  // A client whose player is gone must still reach the title, to start anew or take over another.
  if (!player && access == Access::kAnyone) return;
  Require(player, "unknown player", ResultCode::kUnknownPlayer);

  const auto proves = [&](const std::string& key) {
    return !key.empty() &&
           IsSameProof(common.authorization, MakeAuthorization(common.playerId, key));
  };
  if (proves(player->Keys().nextCommonKey)) UseKeyOfNewDevice(*player);
  const Credentials& keys = player->Keys();
  if (!proves(keys.commonKey)) {
    const bool isFormer = std::ranges::any_of(keys.formerCommonKeys, proves);
    // A device that the player was taken from may still take over another, or this one back.
    if (isFormer && access == Access::kAnyone) return;
    Require(!isFormer, "the player has been taken over by another device", ResultCode::kTakenOver);
    throw Refusal(ResultCode::kBadAuthorization, "wrong authorization");
  }
  if (access == Access::kSession) {
    Require(
        !keys.sessionKey.empty() &&
            IsSameProof(common.signature, MakeSignature(path, common.requestId, keys.sessionKey)),
        "wrong signature", ResultCode::kBadSignature);
  }
  if (access != Access::kAnyone) call.ActAs(*player);
}

}  // namespace

ApiRequest ApiRequest::Open(std::string_view wire) {
  const auto envelope = FromJson<EncryptPostData>(WireEnvelope::Open(wire));
  if (envelope.d.empty()) return {envelope.c};
  const Bytes body = HttpManager::DecryptData(FromBase64(envelope.d), envelope.c.deviceId);
  return {envelope.c, std::string(AsText(body))};
}

Api::Api(const ServerOptions& options)
    : _clock(options.clock),
      _servedFolder(options.content.Served()),
      _key(options.privateKeyFile.empty() ? options.dataFolder / "private_key.pem"
                                          : options.privateKeyFile),
      _storeReceiptKey(ReadOrMakeKey(
          options.dataFolder / "store_receipt_key.txt", "store receipt key",
          [](std::string_view key) { return !key.empty(); },
          [] { return NewCompactGuid() + NewCompactGuid(); })),
      _serverProofKey(ReadOrMakeKey(options.dataFolder / "server_proof_key.txt", "server proof key",
                                    ServerProof::IsKey, ServerProof::NewKey)),
      _master(LoadMaster(options.content)),
      _database(options.dataFolder / "players.db"),
      _dice(options.seed) {}

Api::~Api() = default;

HttpReply Api::Handle(std::string_view path, std::string_view wire, std::string address) {
  const Route* route = Route::Find(path);
  if (!route) return HttpReply::NotFound();
  ApiRequest request;
  try {
    request = ApiRequest::Open(wire);
  } catch (const std::runtime_error& error) {
    return {HttpStatus::kBadRequest, error.what()};
  }

  // The request id repeats within a second, so a resend is known by all of its bytes.
  const std::string requestHash = CryptoUtil::Sha256(AsBytes(fmt::format("{} {}", path, wire)));
  const std::scoped_lock lock(_mutex);
  std::string keeper;
  try {
    if (auto reply = _database.FindReply(requestHash)) return {.body = std::move(*reply)};
    return {.body = Apply(*route, path, request, requestHash, std::move(address), keeper)};
  } catch (const Refusal& refusal) {
    std::string reply = Refuse(refusal.Code(), refusal.what());
    // Anyone may send a request that proves nothing, as often as they like: each kept answer
    // would take room on the disk, and its resend is refused just the same.
    if (!keeper.empty()) _database.KeepReply(keeper, requestHash, reply);
    return {.body = std::move(reply)};
  } catch (const DamagedDatabase& error) {
    ReportError(fmt::format("server: {}: {}", path, error.what()));
    return {.body = Refuse(ResultCode::kDamagedData, "the server's file of players is damaged")};
  } catch (const std::exception& error) {
    ReportError(fmt::format("server: {}: {}", path, error.what()));
    return {.body = Refuse(ResultCode::kServerFault, "the server has failed")};
  }
}

std::string Api::Apply(const Route& route, std::string_view path, const ApiRequest& request,
                       std::string_view requestHash, std::string address, std::string& keeper) {
  const MasterDataScope tables(*_master);
  Database::Transaction transaction(_database);
  Call call(_database, _clock(), _dice);
  Authenticate(call, route.access, path, request.common);
  if (call.HasMe()) keeper = call.Me().Id();
  call.servedFolder = _servedFolder;
  call.storeReceiptKey = _storeReceiptKey;
  call.guid = UnmaskGuid(request.common.maskData);
  call.clientAddress = std::move(address);

  const std::string answer = route.handle(call, request.bodyJson);
  const Bytes body = HttpManager::EncryptData(AsBytes(answer), request.common.deviceId);
  std::string reply = Seal({.c = call.reply, .d = ToBase64(body)});

  call.Save();
  // An answer to nobody in particular, as an empty look-up or the versions, changed nothing and is
  // simply given again.
  if (call.HasMe()) _database.KeepReply(call.Me().Id(), requestHash, reply);
  transaction.Commit();
  return reply;
}

void Api::Transact(const std::function<void(Call&)>& work) {
  const std::scoped_lock lock(_mutex);
  const MasterDataScope tables(*_master);
  Database::Transaction transaction(_database);
  Call call(_database, _clock(), _dice);
  call.servedFolder = _servedFolder;
  call.storeReceiptKey = _storeReceiptKey;
  work(call);
  call.Save();
  transaction.Commit();
}

std::string Api::Refuse(int code, std::string reason) const {
  return Seal({.c = {.r = code, .ed = std::move(reason)}});
}

std::string Api::Seal(EncryptBaseResponseData envelope) const {
  envelope.c.t = DateTimeUtil::DateTimeTostring(_clock());
  return WireEnvelope::Seal(ToJson(envelope));
}

std::string Api::UnmaskGuid(const std::string& maskData) const {
  if (maskData.empty()) return {};
  try {
    return _key.Decrypt(FromBase64(maskData)).value_or("");
  } catch (const Base64Error&) {
    return {};
  }
}

}  // namespace ostrel::server
