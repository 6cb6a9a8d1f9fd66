// What the three ways of recovering stamina share: the cap, and the word of success.
#pragma once

#include <functional>
#include <string>

namespace ostrel::StaminaRecovery {

using Callback = std::function<void()>;
using EnableCallback = std::function<void(bool isEnabled)>;

std::string StaminaName();
std::string CurrencyName();

int CurrentStamina();
// No recovery may lead above this.
int HoldingCap();

// How many of `available` portions of `effect` fit between `stamina` and `cap`.
int PortionsThatFit(int stamina, int effect, int available, int cap);

// Runs the callback, and tells the player.
void Announce(const Callback& onRecovered, int amount);

}  // namespace ostrel::StaminaRecovery
