// What the device forgets of an account when it is deleted or taken over by another. Afterwards an
// account keeps nothing of the one before: not its stores, its pending rewards, its event rank and
// items, nor its saves.
#pragma once

#include <string>

#include "data/common/appli_enum/account.h"
#include "engine/json/json.h"

namespace ostrel::AccountReset {

// The player that the device takes over, as the takeover's answer gave them.
struct TakenOverPlayer {
  std::string playerId;
  std::string commonKey;
  std::string viewId;
  AppliEnum::DataTransferType transferType = AppliEnum::DataTransferType::NONE;
  // This device's own, which stays.
  std::string deviceId;
  OSTREL_FIELDS(TakenOverPlayer, playerId, commonKey, viewId, transferType, deviceId)
};

// In the data folder, beside the saves, while a takeover is under way.
inline constexpr const char* kTakeOverFile = "take_over.bytes";

// For an account deleted on this device: the user's saves go, the device id stays, and the title
// prepares the environment again.
void ResetLocalAccount();
// For another account taken over. The new player is written beside the saves first, and only then
// does every save go but the device's id and the new player's saves come: a takeover cut short
// anywhere completes when the title next prepares, or leaves the player before in place. Throws
// FileError, with nothing changed, when the new player cannot be written beside the old; returns
// false when a save could not be written after that, and the title is to complete it.
bool TakeOver(const TakenOverPlayer& player, const std::string& email, const std::string& password);
// Before the title prepares: completes a takeover that was cut short after the new player had been
// written. Its mail address and password are not kept, as they were never written. Throws
// FileError when it cannot, and the title's next preparation tries again.
void CompleteTakeOver();

}  // namespace ostrel::AccountReset
