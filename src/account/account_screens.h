// The doors to the screens that name, transfer and delete an account.
#pragma once

#include <string>

#include "account/tutorial/user_register_popups.h"
#include "engine/core/task.h"

namespace ostrel {

// Asks how to take an account over, onto a device that has none or over the present one.
Task<> ShowTransferTypeSelectPopup(bool isOverwrite);
Task<> ShowOverwriteConfirmPopup();
// Offers to delete the account for a new one. Ends when the popup has closed.
Task<> RunCreateAccountPopup();
// How the account is set up for a transfer, with the way to remove that.
Task<> ShowRegisteredPopup();

// Has the player confirm her names; the caller then sets what a confirmation does.
Task<Ref<UserRegisterConfirmPopup>> ShowUserRegisterConfirmPopup(std::string firstName,
                                                                 std::string lastName,
                                                                 std::string name);
// Asks for a new player's names; blank ones are suggested.
Task<Ref<UserRegisterPopup>> ShowUserRegisterPopup(UserRegisterPopup::Data data);

}  // namespace ostrel
