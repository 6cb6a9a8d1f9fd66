#include "engine/os/credential_store.h"

#include <map>

#include <libsecret/secret.h>

#include "engine/os/desktop.h"
#include "engine/os/folders.h"

namespace ostrel::CredentialStore {
namespace {

const SecretSchema kSchema = {
    "game.ostrel.Credential",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// What this run has stored or erased. It is the truth even when the keyring refused the change,
// which is why the keyring's errors need no handling.
std::map<std::string, std::optional<std::string>> changes;

}  // namespace

void Store(const std::string& name, const std::string& secret) {
  changes[name] = secret;
  if (!Desktop::IsPresent()) return;
  secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Ostrel: " + name).c_str(),
                             secret.c_str(), nullptr, nullptr, "folder",
                             PersistentDataFolder().c_str(), "name", name.c_str(), nullptr);
}

std::optional<std::string> Find(const std::string& name) {
  if (const auto change = changes.find(name); change != changes.end()) return change->second;
  if (!Desktop::IsPresent()) return std::nullopt;
  char* found =
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder",
                                  PersistentDataFolder().c_str(), "name", name.c_str(), nullptr);
  if (!found) return std::nullopt;
  std::string secret = found;
  secret_password_free(found);
  return secret;
}

void Erase(const std::string& name) {
  changes[name] = std::nullopt;
  if (!Desktop::IsPresent()) return;
  secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", PersistentDataFolder().c_str(),
                             "name", name.c_str(), nullptr);
}

}  // namespace ostrel::CredentialStore
