#include "service/core/build_settings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/os/files.h"
#include "service/api/server_proof.h"
#include "service/core/crypto_util.h"

namespace ostrel {
namespace {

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

void CheckSeed(std::string_view name, const std::string& value, int length) {
  CheckPresent(name, value);
  const auto isPrintable = [](char character) { return character >= ' ' && character <= '~'; };
  if (std::ssize(value) != length || !std::ranges::all_of(value, isPrintable)) {
    throw SettingsError(fmt::format("\"{}\" must be {} printable ASCII characters", name, length));
  }
}

void CheckPublicKey(std::string_view name, const std::string& value) {
  CheckPresent(name, value);
  try {
    CryptoUtil::RSAEncrypt(AsBytes(name), value);
  } catch (const CryptoError&) {
    throw SettingsError(fmt::format("\"{}\" is not an RSA key in XML key-value form", name));
  }
}

void CheckHex(std::string_view name, const std::string& value) {
  if (!std::ranges::all_of(
          value, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); })) {
    throw SettingsError(fmt::format("\"{}\" must be hex digits", name));
  }
}

void CheckStoreBehaviour(std::string_view name, const std::string& value) {
  static constexpr std::string_view kBehaviours[] = {"",        "fail",      "cancel",
                                                     "pending", "redeliver", "state4"};
  if (std::ranges::find(kBehaviours, value) == std::end(kBehaviours)) {
    throw SettingsError(fmt::format(
        "\"{}\" must be empty, \"fail\", \"cancel\", \"pending\", \"redeliver\" or \"state4\"",
        name));
  }
}

}  // namespace

BuildSettings BuildSettings::Read(const std::filesystem::path& file) {
  try {
    auto settings = FromJson<BuildSettings>(ReadTextFile(file), UnknownKeys::kReject);
    CheckAddress("staticServerUrl", settings.staticServerUrl);
    CheckPublicKey("serverPublicKey", settings.serverPublicKey);
    CheckSeed("saveIvSeed", settings.saveIvSeed, kSaveIvSeedLength);
    CheckSeed("saveKeySeed", settings.saveKeySeed, kSaveKeySeedLength);
    CheckAddress("supportUrl", settings.supportUrl);
    CheckPresent("supportServiceCode", settings.supportServiceCode);
    CheckHex("serverProofKey", settings.serverProofKey);
    CheckStoreBehaviour("storeBehaviour", settings.storeBehaviour);
    return settings;
  } catch (const FileError& error) {
    throw SettingsError(error.what());
  } catch (const std::runtime_error& error) {
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void BuildSettings::Write(const std::filesystem::path& file) const {
  ReplaceFile(file, AsBytes(ToJson(*this) + "\n"), FileAccess::kOwnerOnly);
}

void BuildSettings::Use(BuildSettings settings, std::filesystem::path file) {
  ServerProof::Require(settings.staticServerUrl, settings.serverProofKey);
  current = std::move(settings);
  currentFile = std::move(file);
}

const std::filesystem::path& BuildSettings::File() {
  return currentFile;
}

const BuildSettings& BuildSettings::Current() {
  if (!current) throw SettingsError("no settings have been loaded");
  return *current;
}

}  // namespace ostrel
