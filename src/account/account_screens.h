// The doors to the screens that transfer and delete an account.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

// Asks how to take an account over, onto a device that has none or over the present one.
Task<> ShowTransferTypeSelectPopup(bool isOverwrite);
Task<> ShowOverwriteConfirmPopup();
// Offers to delete the account for a new one. Ends when the popup has closed.
Task<> RunCreateAccountPopup();

}  // namespace ostrel
