// Keeps secrets in the user's keyring, apart for each data folder. Without a keyring, and always in
// a headless run, they last only as long as the process: they are never written to a file.
#pragma once

#include <optional>
#include <string>

namespace ostrel::CredentialStore {

void Store(const std::string& name, const std::string& secret);
std::optional<std::string> Find(const std::string& name);
void Erase(const std::string& name);

}  // namespace ostrel::CredentialStore
