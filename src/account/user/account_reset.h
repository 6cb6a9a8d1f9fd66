// What the device forgets of an account when it is deleted or taken over by another. Afterwards an
// account keeps nothing of the one before: not its stores, its pending rewards, its event rank and
// items, nor its saves.
#pragma once

namespace ostrel::AccountReset {

// For an account deleted on this device: the user's saves go, the device id stays, and the title
// prepares the environment again.
void ResetLocalAccount();
// For another account taken over: every save file goes but the device's id.
void ForgetLocalAccount();

}  // namespace ostrel::AccountReset
