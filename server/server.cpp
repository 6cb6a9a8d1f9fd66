#include "server/server.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "server/api/api.h"
#include "server/api/call.h"
#include "server/http/content_site.h"
#include "server/http/listener.h"
#include "server/rules/new_player.h"
#include "server/rules/news.h"
#include "server/rules/notations.h"
#include "server/state/regular_files.h"
#include "service/core/guid.h"
#include "service/user/local_save_file.h"

namespace ostrel::server {
namespace {

constexpr const char* kSupportServiceCode = "dcognu-vqpimuehgq";
constexpr const char* kSaveSeedsFile = "client_save_seeds.json";
constexpr const char* kSignInFolder = "sign_in";

// What the server makes in its data folder.
const std::filesystem::path kOwnPlaces[] = {
    kSaveSeedsFile,         kSignInFolder,    "public_key.xml", "private_key.pem",
    "players.db",           "players.db-wal", "players.db-shm", "store_receipt_key.txt",
    "server_proof_key.txt",
};

BuildSettings NewClientSettings() {
  return {.saveIvSeed = NewCompactGuid().substr(0, BuildSettings::kSaveIvSeedLength),
          .saveKeySeed = NewCompactGuid()};
}

// The seeds of the client's saves, kept apart from its settings: a player who removes the settings
// file, to mend it, must get back the keys that the saves were written with.
struct SaveSeeds {
  std::string saveIvSeed;
  std::string saveKeySeed;
  OSTREL_FIELDS(SaveSeeds, saveIvSeed, saveKeySeed)
};

std::optional<SaveSeeds> ReadSaveSeeds(const std::filesystem::path& file) {
  try {
    auto seeds = FromJson<SaveSeeds>(ReadRegularFile(file, kMostKeptFileBytes, Links::kRefused));
    const bool isWhole = std::ssize(seeds.saveIvSeed) == BuildSettings::kSaveIvSeedLength &&
                         std::ssize(seeds.saveKeySeed) == BuildSettings::kSaveKeySeedLength;
    if (isWhole) return seeds;
  } catch (const std::runtime_error&) {
  }
  return std::nullopt;
}

// A kept copy that cannot be read may still be all that is left of the right seeds, to be mended
// by hand: it goes beside its place, and is never written over.
void SetSeedsAside(const std::filesystem::path& file) {
  if (!SetAside(file)) {
    throw SettingsError(fmt::format("{} cannot be read, and cannot be set aside", file.string()));
  }
}

// Seeds are kept only where the saves beside the settings open with them. After a double fault,
// a kept copy that cannot be read and settings that name other seeds, taking those would leave
// the right ones nowhere; until the saves open with the seeds of the settings, as they do once
// they are mended or once the player has chosen to start again, nothing is kept.
void KeepSeeds(const std::filesystem::path& seedsFile, const BuildSettings& settings,
               const std::filesystem::path& settingsFile) {
  const std::filesystem::path clientFolder = std::filesystem::absolute(settingsFile).parent_path();
  std::error_code error;
  const bool isDamaged = std::filesystem::exists(std::filesystem::symlink_status(seedsFile, error));
  if (!LocalSaveFile::SavesOpenWith(clientFolder, settings.saveIvSeed, settings.saveKeySeed)) {
    ReportWarning(fmt::format(
        "{}: its saveIvSeed and saveKeySeed open none of the saves beside it, and {}; they are "
        "not kept until the saves open with them",
        settingsFile.string(),
        isDamaged ? seedsFile.string() + ", which kept the right ones, cannot be read"
                  : "no copy of the right ones is kept"));
    return;
  }
  if (isDamaged) SetSeedsAside(seedsFile);
  const SaveSeeds seeds{.saveIvSeed = settings.saveIvSeed, .saveKeySeed = settings.saveKeySeed};
  ReplaceFile(seedsFile, AsBytes(ToJson(seeds)), FileAccess::kOwnerOnly);
}

HttpReply Damaged(HttpReply reply) {
  if (!reply.body.empty()) reply.body[reply.body.size() / 2] ^= '\xFF';
  return reply;
}

}  // namespace

std::string LoggedRequest::BodyJson() const {
  return ApiRequest::Open(bytes).bodyJson;
}

Server::Server(ServerOptions options) : _options(std::move(options)) {
  // The folder holds every player's keys and the sign-in service's accounts, so what the server
  // makes in it is the owner's alone.
  CreateDataFolder(_options.dataFolder);
  _api = std::make_unique<Api>(_options);
  if (_options.completesTutorial) {
    Transact([&](Call& call) { SetNewPlayersCompleteTutorial(call, *_options.completesTutorial); });
  }
  ReplaceFile(_options.dataFolder / "public_key.xml", AsBytes(PublicKey()), FileAccess::kOwnerOnly);
  // The database has just been made with whatever the process's mask allows, and an older version
  // made the rest for everyone. The user's own files in the folder stay as they are.
  KeepToOwner(_options.dataFolder, kOwnPlaces);

  _url = kGameOrigin;
  _socket = std::filesystem::absolute(_options.dataFolder / kSocketName);
  _listener = std::make_unique<Listener>(ListenerPlace{.socket = _socket}, _api->ServerProofKey(),
                                         _options.idleTime);
  _pages = std::make_unique<Listener>(ListenerPlace{.port = _options.port}, "", _options.idleTime);
  _pagesUrl = fmt::format("http://127.0.0.1:{}", Port());
  _listener->Start([this](const HttpRequest& request) { return Deliver(request); });
  _pages->Start([this](const HttpRequest& request) { return Delivery{ServePage(request)}; });
}

Server::~Server() = default;

int Server::Port() const {
  return _pages->Port();
}

std::string Server::ApiUrl() const {
  return _url + std::string(kApiPath);
}

std::string Server::PublicKey() const {
  return _api->PublicKey();
}

BuildSettings Server::WriteClientSettings(const std::filesystem::path& file) const {
  const std::filesystem::path seedsFile = _options.dataFolder / kSaveSeedsFile;
  const std::optional<SaveSeeds> kept = ReadSaveSeeds(seedsFile);
  BuildSettings settings;
  if (FileExists(file)) {
    try {
      settings = BuildSettings::ReadToRewrite(file);
    } catch (const SettingsError& error) {
      throw SettingsError(fmt::format(
          "{}\nIt holds the keys of the saves on this device. {}", error.what(),
          kept ? "Mend it, or remove it: it is then written again with the same keys."
               : "Mend it, or remove it to start again with new keys; the game then offers to "
                 "take your account over, or to start as a new player."));
    }
    // Keys of another install, or mistyped ones, would read none of the saves: the keys that they
    // were written with stay, here and in the settings.
    if (kept &&
        (settings.saveIvSeed != kept->saveIvSeed || settings.saveKeySeed != kept->saveKeySeed)) {
      ReportWarning(fmt::format(
          "{}: its saveIvSeed and saveKeySeed are not the keys that the saves on this device were "
          "written with; it is written again with those",
          file.string()));
      settings.saveIvSeed = kept->saveIvSeed;
      settings.saveKeySeed = kept->saveKeySeed;
    }
  } else {
    settings = NewClientSettings();
    if (kept) {
      settings.saveIvSeed = kept->saveIvSeed;
      settings.saveKeySeed = kept->saveKeySeed;
    }
  }
  settings.staticServerUrl = _url;
  settings.serverSocket = _socket.string();
  settings.serverPublicKey = PublicKey();
  settings.storeReceiptKey = _api->StoreReceiptKey();
  settings.serverProofKey = _api->ServerProofKey();
  settings.supportUrl = _pagesUrl + std::string(kSupportPath);
  settings.supportServiceCode = kSupportServiceCode;
  settings.signInFolder = std::filesystem::absolute(_options.dataFolder / kSignInFolder).string();
  // The settings lie in the game's data folder, which is the player's alone once the game has made
  // it; before the game starts, this may be what makes it.
  CreateFolders(std::filesystem::absolute(file).parent_path(), FileAccess::kOwnerOnly);
  settings.Write(file);
  if (!kept) KeepSeeds(seedsFile, settings, file);
  return settings;
}

std::vector<LoggedRequest> Server::Requests(std::string_view pathPart) const {
  const std::scoped_lock lock(_logMutex);
  std::vector<LoggedRequest> requests;
  for (const LoggedRequest& request : _log) {
    if (request.path.find(pathPart) != std::string::npos) requests.push_back(request);
  }
  return requests;
}

std::size_t Server::RequestCount() const {
  const std::scoped_lock lock(_logMutex);
  return _log.size();
}

LoggedRequest Server::RequestAt(std::size_t index) const {
  const std::scoped_lock lock(_logMutex);
  return _log.at(index);
}

std::vector<std::string> Server::RequestPaths(std::size_t first) const {
  const std::scoped_lock lock(_logMutex);
  std::vector<std::string> paths;
  for (std::size_t index = first; index < _log.size(); ++index) paths.push_back(_log[index].path);
  return paths;
}

std::vector<bool> Server::FaultsStruck(std::size_t first) const {
  const std::scoped_lock lock(_logMutex);
  std::vector<bool> struck;
  for (std::size_t index = first; index < _log.size(); ++index) {
    struck.push_back(_log[index].isFaulted);
  }
  return struck;
}

void Server::Transact(const std::function<void(Call&)>& work) {
  _api->Transact(work);
}

Delivery Server::Deliver(const HttpRequest& request) {
  std::optional<Fault> fault;
  {
    // Under one lock, so that a request is never seen in the log before its fault is.
    const std::scoped_lock lock(_logMutex);
    fault = _faults.Take(request.path);
    if (_options.logsRequests) {
      _log.push_back({.path = request.path, .bytes = request.body, .isFaulted = fault.has_value()});
    }
  }
  if (!fault) return {Answer(request)};
  switch (fault->kind) {
    case Fault::Kind::kResultCode:
      return {{.body = _api->Refuse(fault->code, fault->text)}};
    case Fault::Kind::kHttpStatus:
      return {{.status = fault->code}};
    case Fault::Kind::kAnswer:
      return {{.body = fault->text}};
    case Fault::Kind::kRedirect:
      return {{.status = HttpStatus::kFound, .location = fault->text}};
    case Fault::Kind::kDelay:
      return {.reply = Answer(request), .pauseSeconds = fault->seconds};
    case Fault::Kind::kTrickle:
      return {.reply = Answer(request), .secondsPerByte = fault->seconds};
    case Fault::Kind::kCut:
      return {.reply = Answer(request), .isCut = true};
    case Fault::Kind::kDamage:
      return {Damaged(Answer(request))};
  }
}

// A page holds nothing of any player's, and changes nothing.
HttpReply Server::ServePage(const HttpRequest& request) const {
  if (request.isPost || !request.path.starts_with(kSupportPath)) return HttpReply::NotFound();
  return GetContent(request.path, _options.content, _pagesUrl, {});
}

HttpReply Server::Answer(const HttpRequest& request) {
  if (!request.isPost) {
    const Publication world{
        .readNews =
            [this](const std::filesystem::path& name) {
              std::string text;
              _api->Transact([&](Call& call) { text = ToJson(ReadPublishedNews(call, name)); });
              return text;
            },
        .revisedMasterTables =
            [this] {
              std::map<std::string, std::string> tables;
              _api->Transact([&](Call& call) { tables = RevisedMasterTables(call); });
              return tables;
            }};
    return GetContent(request.path, _options.content, _url, world);
  }
  const std::string prefix = fmt::format("{}/", kApiPath);
  if (!request.path.starts_with(prefix)) return HttpReply::NotFound();
  return _api->Handle(request.path.substr(prefix.size()), request.body, request.address);
}

}  // namespace ostrel::server
