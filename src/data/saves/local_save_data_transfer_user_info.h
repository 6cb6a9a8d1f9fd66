// How the account is linked for a transfer. The file holds only the type: the mail address and the
// password are kept in the credential store.
#pragma once

#include <optional>
#include <string>

#include "data/common/appli_enum/account.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

class LocalSaveDataTransferUserInfo : public LocalSaveSingleton<LocalSaveDataTransferUserInfo> {
 public:
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveDataTransferUserInfo";

  static LocalSaveDataTransferUserInfo& Instance();
  static void Save();
  // Also erases the address and the password.
  static void Reset();

  // Whether the device can keep a mail address and a password: that needs a keyring.
  static bool CanKeepLogin();
  // Without a keyring a login is not kept, and nothing changes: false.
  bool SaveData(AppliEnum::DataTransferType newType, const std::string& newEmail,
                const std::string& newPassword);
  // Empty when the credential store does not have them.
  std::string Email() const;
  std::string Password() const;

  AppliEnum::DataTransferType type = AppliEnum::DataTransferType::NONE;
  OSTREL_FIELDS(LocalSaveDataTransferUserInfo, type, email, password)

 private:
  // Older files hold these. They move to the credential store on first use, and are never written.
  std::optional<std::string> email;
  std::optional<std::string> password;
};

}  // namespace ostrel
