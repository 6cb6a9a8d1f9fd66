// The settings file (--settings): which server the client talks to, and the seeds of its saves.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/json/record.h"

namespace ostrel {

// One line that names the file and the setting.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BuildSettings {
  static constexpr int kSaveIvSeedLength = 16;
  static constexpr int kSaveKeySeedLength = 32;

  // Where "setting.json" is fetched from, which in turn names the other servers. Every request to
  // its origin goes over serverSocket, and nothing of it over the network.
  std::string staticServerUrl;
  // The stand-in server's Unix socket, in its data folder, which only the player may enter: an
  // absolute path.
  std::string serverSocket;
  // In XML key-value form.
  std::string serverPublicKey;
  std::string saveIvSeed;
  std::string saveKeySeed;
  std::string supportUrl;
  std::string supportServiceCode;
  // Of the rewarded-video network. Its stand-in needs none.
  std::string adAppKey;
  // With which the stand-in store signs its receipts, and the server checks them: hex digits.
  std::string storeReceiptKey;
  // With which the stand-in server at serverSocket shows, on each connection, that it is the
  // game's own, before anything is sent to it: 64 hex digits. Without it nothing is sent.
  std::string serverProofKey;
  // How the stand-in store behaves: empty for an honest store, or "fail", "cancel", "pending",
  // "redeliver" or "state4" (see service/billing/stand_in_store.h).
  std::string storeBehaviour;
  // Where the stand-in sign-in service keeps its accounts. Beside the stand-in server's data they
  // outlive an install of the game, as accounts of a real service would. Empty: in the data folder.
  std::string signInFolder;
  // A developer's: the event ranking's first tab then lists the player's own user at ranks 1 to
  // 21, for trying the list out. Players never see it.
  bool showTestRanking = false;
  OSTREL_FIELDS(BuildSettings, staticServerUrl, serverSocket, serverPublicKey, saveIvSeed,
                saveKeySeed, supportUrl, supportServiceCode, adAppKey, storeReceiptKey,
                serverProofKey, storeBehaviour, signInFolder, showTestRanking)

  // Reads the file and checks every setting; throws SettingsError, which says what mends it.
  static BuildSettings Read(const std::filesystem::path& file);
  // Checks only what the stand-in server does not write again: the seeds and the player's choices.
  // Throws SettingsError.
  static BuildSettings ReadToRewrite(const std::filesystem::path& file);
  // Readable by its owner only.
  void Write(const std::filesystem::path& file) const;

  // `file` is where the settings lie, for the player to be told where to mend them. From now on
  // the game's requests to staticServerUrl go over serverSocket, and only to a server that shows
  // the proof key.
  static void Use(BuildSettings settings, std::filesystem::path file = {});
  // Throws SettingsError before `Use`.
  static const BuildSettings& Current();
  // Empty when the settings came from no file that is known.
  static const std::filesystem::path& File();
};

}  // namespace ostrel
