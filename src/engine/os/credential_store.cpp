/*
 * Stores, finds and erases secrets through libsecret's blocking calls, each item identified by the
 * data folder and a name. These calls first ask IsAvailable, whose one probe decides for the whole
 * run, and do nothing without a keyring. Errors go through Failed, which frees them, so a caller
 * learns at most that something failed.
 */
#include "engine/os/credential_store.h"

#include <cstdlib>

#include <libsecret/secret.h>

#include "engine/core/log.h"
#include "engine/os/desktop.h"
#include "engine/os/folders.h"

namespace ostrel::CredentialStore {
namespace {

// Both attributes together are the key: storing the same folder and name again replaces the
// secret.
const SecretSchema kSchema = {
    "game.ostrel.Credential",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

constexpr char kProbeName[] = "probe";

// Takes the error, and gives whether there was one.
bool Failed(GError*& error) {
  if (!error) return false;
  g_error_free(error);
  error = nullptr;
  return true;
}

bool MayUseKeyring() {
  return Desktop::IsPresent() || std::getenv("OSTREL_PRIVATE_KEYRING") != nullptr;
}

// A look-up that fails tells that there is no bus, no service, or a locked keyring.
bool Probe() {
  if (!MayUseKeyring()) return false;
  GError* error = nullptr;
  char* found =
      secret_password_lookup_sync(&kSchema, nullptr, &error, "folder",
                                  PersistentDataFolder().c_str(), "name", kProbeName, nullptr);
  if (found) secret_password_free(found);
  // Finding nothing is no error: an empty keyring that answers is available.
  if (!Failed(error)) return true;
  ReportWarning("no keyring answers: transfer logins cannot be kept on this device");
  return false;
}

}  // namespace

bool IsAvailable() {
  // The first caller pays for the probe. A keyring that starts later goes unnoticed until the next
  // run.
  static const bool isAvailable = Probe();
  return isAvailable;
}

bool Store(const std::string& name, const std::string& secret) {
  if (!IsAvailable()) return false;
  GError* error = nullptr;
  const bool isStored = secret_password_store_sync(
      &kSchema, SECRET_COLLECTION_DEFAULT, ("Ostrel: " + name).c_str(), secret.c_str(), nullptr,
      &error, "folder", PersistentDataFolder().c_str(), "name", name.c_str(), nullptr);
  // Failed comes first so that an error is freed whatever isStored says.
  return !Failed(error) && isStored;
}

std::optional<std::string> Find(const std::string& name) {
  if (!IsAvailable()) return std::nullopt;
  GError* error = nullptr;
  char* found =
      secret_password_lookup_sync(&kSchema, nullptr, &error, "folder",
                                  PersistentDataFolder().c_str(), "name", name.c_str(), nullptr);
  if (Failed(error) || !found) return std::nullopt;
  // Copied before libsecret's own buffer is freed.
  std::string secret = found;
  secret_password_free(found);
  return secret;
}

void Erase(const std::string& name) {
  if (!IsAvailable()) return;
  GError* error = nullptr;
  secret_password_clear_sync(&kSchema, nullptr, &error, "folder", PersistentDataFolder().c_str(),
                             "name", name.c_str(), nullptr);
  // Called only to free the error; the caller is not told of it.
  Failed(error);
}

}  // namespace ostrel::CredentialStore
