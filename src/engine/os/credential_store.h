// Keeps secrets in the desktop's keyring (the Secret Service of the session's bus), apart for each
// data folder. Without a keyring nothing is kept at all: a secret is never written to a file.
//
// A headless run uses a keyring only when OSTREL_PRIVATE_KEYRING is set, as scripts/with-keyring
// does for its own private bus; so tests never touch the keyring of whoever runs them.
#pragma once

#include <optional>
#include <string>

namespace ostrel::CredentialStore {

// Whether a keyring answers. Asked once a run.
bool IsAvailable();
// False when there is no keyring or it refused; nothing is kept then.
bool Store(const std::string& name, const std::string& secret);
std::optional<std::string> Find(const std::string& name);
void Erase(const std::string& name);

}  // namespace ostrel::CredentialStore
