/*
 * Gives the recovery tabs one way to read stamina, fit portions under the cap and report success.
 */
#include "shop/stamina/stamina_recovery.h"

#include <algorithm>

#include "data/master/constant_tables.h"
#include "data/master/message_tables.h"
#include "data/rules/stamina_util.h"
#include "data/stores/user_info.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel::StaminaRecovery {

std::string StaminaName() {
  return MessageClientMasterAccessor::GetMessage(MessageId::kStamina);
}

std::string CurrencyName() {
  return MessageClientMasterAccessor::GetMessage(MessageId::kCurrency);
}

int CurrentStamina() {
  // What has returned by itself since the last answer counts too.
  StaminaUtil::ExecStaminaRecovery();
  return ServerData::userInfo->user->stamina;
}

int HoldingCap() {
  return ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaMax);
}

int PortionsThatFit(int stamina, int effect, int available, int cap) {
  // Above the cap the difference would be negative. Otherwise the division rounds down: from 30
  // with a cap of 100, portions of 30 fit 70 / 30 = 2 times. A zero effect skips the division.
  if (stamina > cap) return 0;
  return effect == 0 ? available : std::min(available, (cap - stamina) / effect);
}

void Announce(const Callback& onRecovered, int amount) {
  // An empty std::function throws when called, so the callback is tested first.
  if (onRecovered) onRecovered();
  ShowToast(Format("{0}を{1}回復しました", StaminaName(), amount));
}

}  // namespace ostrel::StaminaRecovery
