// The doors to the screens that name, transfer and delete an account.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace ostrel {

// Asks how to take an account over, onto a device that has none or over the present one.
Task<> ShowTransferTypeSelectPopup(bool isOverwrite);
Task<> ShowOverwriteConfirmPopup();
// Offers to delete the account for a new one. Ends when the popup has closed.
Task<> RunCreateAccountPopup();
// How the account is set up for a transfer, with the way to remove that.
Task<> ShowRegisteredPopup();

// Asks for a new player's names, starting from these; and has the player confirm them.
Task<> ShowUserRegisterPopup(std::string firstName, std::string lastName, std::string nickname);
Task<> ShowUserRegisterConfirmPopup(std::string firstName, std::string lastName, std::string name);

}  // namespace ostrel
