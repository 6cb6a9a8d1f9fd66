/*
 * Loads the settings file, checks it setting by setting, and keeps one set for the whole process.
 * The checks come in two groups: the device's own seeds and choices, which both readers check, and
 * the values the server writes, which only Read checks. Each check throws a SettingsError that
 * names the setting, and the readers add the file. Use must run before Current, which hands out
 * the set that Use has stored.
 */
#include "service/core/build_settings.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/os/files.h"
#include "service/api/server_proof.h"
#include "service/core/crypto_util.h"

namespace ostrel {
namespace {

// Empty until Use has run, which is how Current tells that nothing was loaded.
std::optional<BuildSettings> current;
std::filesystem::path currentFile;

void CheckPresent(std::string_view name, const std::string& value) {
  if (value.empty()) throw SettingsError(fmt::format("\"{}\" is missing", name));
}

void CheckAddress(std::string_view name, const std::string& value) {
  CheckPresent(name, value);
  if (!value.starts_with("http://") && !value.starts_with("https://")) {
    throw SettingsError(fmt::format("\"{}\" must start with http:// or https://", name));
  }
}

// The length counts bytes. The range from space to tilde keeps out control characters and anything
// beyond ASCII, so a character here is one byte.
void CheckSeed(std::string_view name, const std::string& value, int length) {
  CheckPresent(name, value);
  const auto isPrintable = [](char character) { return character >= ' ' && character <= '~'; };
  if (std::ssize(value) != length || !std::ranges::all_of(value, isPrintable)) {
    throw SettingsError(fmt::format("\"{}\" must be {} printable ASCII characters", name, length));
  }
}

// Tries the key by encrypting the setting's own name with it and dropping the result. That covers
// the XML, the Base64 and the numbers in one go, through the same code that uses the key later.
void CheckPublicKey(std::string_view name, const std::string& value) {
  CheckPresent(name, value);
  try {
    CryptoUtil::RSAEncrypt(AsBytes(name), value);
  } catch (const CryptoError&) {
    throw SettingsError(fmt::format("\"{}\" is not an RSA key in XML key-value form", name));
  }
}

void CheckSocket(std::string_view name, const std::string& value) {
  CheckPresent(name, value);
  if (!std::filesystem::path(value).is_absolute()) {
    throw SettingsError(fmt::format("\"{}\" must be an absolute path", name));
  }
}

void CheckProofKey(std::string_view name, const std::string& value) {
  CheckPresent(name, value);
  if (!ServerProof::IsKey(value)) {
    throw SettingsError(fmt::format("\"{}\" must be {} hex digits", name, ServerProof::kKeyDigits));
  }
}

// These names must stay in step with the table in stand_in_store.cpp, where BehaviourNamed throws
// for a name it does not have. "honest" belongs to the books alone; here an empty value means the
// same.
void CheckStoreBehaviour(std::string_view name, const std::string& value) {
  static constexpr std::string_view kBehaviours[] = {"",        "fail",      "cancel",
                                                     "pending", "redeliver", "state4"};
  if (std::ranges::find(kBehaviours, value) == std::end(kBehaviours)) {
    throw SettingsError(fmt::format(
        "\"{}\" must be empty, \"fail\", \"cancel\", \"pending\", \"redeliver\" or \"state4\"",
        name));
  }
}

// What the server writes: a mistake there is mended by having it write them again.
void CheckServersOwn(const BuildSettings& settings) {
  CheckAddress("staticServerUrl", settings.staticServerUrl);
  CheckSocket("serverSocket", settings.serverSocket);
  CheckPublicKey("serverPublicKey", settings.serverPublicKey);
  CheckAddress("supportUrl", settings.supportUrl);
  CheckPresent("supportServiceCode", settings.supportServiceCode);
  CheckProofKey("serverProofKey", settings.serverProofKey);
}

void CheckDevicesOwn(const BuildSettings& settings) {
  CheckSeed("saveIvSeed", settings.saveIvSeed, BuildSettings::kSaveIvSeedLength);
  CheckSeed("saveKeySeed", settings.saveKeySeed, BuildSettings::kSaveKeySeedLength);
  CheckStoreBehaviour("storeBehaviour", settings.storeBehaviour);
}

// Shared by both readers, which differ in what they check afterwards. A key that BuildSettings
// does not have is refused, so a misspelt setting is reported.
BuildSettings ReadChecked(const std::filesystem::path& file,
                          const std::function<void(const BuildSettings&)>& check) {
  try {
    auto settings = FromJson<BuildSettings>(ReadTextFile(file), UnknownKeys::kReject);
    check(settings);
    return settings;
  } catch (const FileError& error) {
    // Passed on as it stands, while the errors below, a failed check among them, get the file's
    // name put in front.
    throw SettingsError(error.what());
  } catch (const std::runtime_error& error) {
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

BuildSettings BuildSettings::Read(const std::filesystem::path& file) {
  // The server's settings are checked outside ReadChecked, because their complaint needs another
  // ending: the command that writes them again. It also keeps the file's name from being put in
  // front twice.
  const BuildSettings settings = ReadChecked(file, CheckDevicesOwn);
  try {
    CheckServersOwn(settings);
  } catch (const SettingsError& error) {
    throw SettingsError(
        fmt::format("{}: {}. The stand-in server writes it: ./run does so at each start, as does "
                    "ostrel-server --client-settings {}",
                    file.string(), error.what(), file.string()));
  }
  return settings;
}

// For a file whose server settings are about to be replaced: missing or stale ones must not stop
// it, but bad seeds still do, since a rewrite would carry them along.
BuildSettings BuildSettings::ReadToRewrite(const std::filesystem::path& file) {
  return ReadChecked(file, CheckDevicesOwn);
}

void BuildSettings::Write(const std::filesystem::path& file) const {
  // The file holds the save seeds and the signing key, hence the access for its owner alone.
  ReplaceFile(file, AsBytes(ToJson(*this) + "\n"), FileAccess::kOwnerOnly);
}

void BuildSettings::Use(BuildSettings settings, std::filesystem::path file) {
  // Comes before either variable changes: if it throws, the earlier settings and their file stay
  // in force together.
  ServerProof::Require(settings.staticServerUrl, settings.serverSocket, settings.serverProofKey);
  current = std::move(settings);
  currentFile = std::move(file);
}

const std::filesystem::path& BuildSettings::File() {
  return currentFile;
}

// The reference leads to the stored set itself, and a later Use assigns over it. Copy a value that
// has to outlast that.
const BuildSettings& BuildSettings::Current() {
  if (!current) throw SettingsError("no settings have been loaded");
  return *current;
}

}  // namespace ostrel
