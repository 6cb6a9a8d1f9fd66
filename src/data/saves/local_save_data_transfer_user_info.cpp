/*
 * Splits a transfer login in two: the link type stays in the save file, while the address and the
 * password go to the credential store under two fixed entry names. Instance() empties the record's
 * own two secrets on each call, and Save() passes through it before the base class writes.
 */
#include "data/saves/local_save_data_transfer_user_info.h"

#include "engine/os/credential_store.h"

namespace ostrel {

namespace {

constexpr const char* kEmailEntry = "data-transfer-email";
constexpr const char* kPasswordEntry = "data-transfer-password";

// An empty secret erases its entry, so saving a login without a password also removes the password
// kept before.
void Keep(const char* entry, const std::string& secret) {
  if (secret.empty()) {
    CredentialStore::Erase(entry);
  } else {
    CredentialStore::Store(entry, secret);
  }
}

// Without a keyring the secret is dropped rather than left in the file.
void MoveToCredentialStore(const char* entry, std::optional<std::string>& secret) {
  if (secret && !secret->empty()) CredentialStore::Store(entry, *secret);
  secret.reset();
}

}  // namespace

LocalSaveDataTransferUserInfo& LocalSaveDataTransferUserInfo::Instance() {
  LocalSaveDataTransferUserInfo& save = LocalSaveSingleton::Instance();
  MoveToCredentialStore(kEmailEntry, save.email);
  MoveToCredentialStore(kPasswordEntry, save.password);
  return save;
}

void LocalSaveDataTransferUserInfo::Save() {
  // Called for its effect alone: email and password are emptied before the record is written.
  Instance();
  LocalSaveSingleton::Save();
}

void LocalSaveDataTransferUserInfo::Reset() {
  // These entries live outside the save file, so they need erasing separately from the record.
  CredentialStore::Erase(kEmailEntry);
  CredentialStore::Erase(kPasswordEntry);
  LocalSaveSingleton::Reset();
}

bool LocalSaveDataTransferUserInfo::CanKeepLogin() {
  return CredentialStore::IsAvailable();
}

bool LocalSaveDataTransferUserInfo::SaveData(AppliEnum::DataTransferType newType,
                                             const std::string& newEmail,
                                             const std::string& newPassword) {
  // Tested before anything changes, so a refusal leaves the old entries and type as they were. Two
  // empty strings pass even without a keyring.
  if ((!newEmail.empty() || !newPassword.empty()) && !CanKeepLogin()) return false;
  Keep(kEmailEntry, newEmail);
  Keep(kPasswordEntry, newPassword);
  type = newType;
  Save();
  return true;
}

std::string LocalSaveDataTransferUserInfo::Email() const {
  return CredentialStore::Find(kEmailEntry).value_or("");
}

std::string LocalSaveDataTransferUserInfo::Password() const {
  return CredentialStore::Find(kPasswordEntry).value_or("");
}

}  // namespace ostrel
