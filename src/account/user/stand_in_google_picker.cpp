#include "account/user/stand_in_google_picker.h"

#include <fmt/format.h>

#include "account/user/sign_in_service.h"
#include "engine/core/cancellation.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/outside_services.h"

namespace ostrel {

OSTREL_REGISTER(StandInGooglePickerPopup, OnClickAccount);

void StandInGooglePickerPopup::OnClickAccount(int number) {
  _chosenSubject = fmt::format("test-account-{}", number);
  Close(true);
}

namespace {

class LocalGoogleAccountPicker : public GoogleAccountPicker, public Object {
  void SetConfiguration(std::string webClientId, bool requestIdToken) override {
    Outside().Record(fmt::format("google sign-in: configured for {}{}", webClientId,
                                 requestIdToken ? " with an ID token" : ""));
  }

  Task<std::string> SignIn() override {
    const auto popup = co_await ShowPopup<StandInGooglePickerPopup>();
    co_await popup->Closed();
    if (popup->ChosenSubject().empty()) {
      Outside().Record("google sign-in: cancelled");
      throw Cancelled();
    }
    // Not which: the account's subject is all that its ID token holds.
    Outside().Record("google sign-in: an account was chosen");
    co_return LocalGoogleIdToken(popup->ChosenSubject());
  }
};

}  // namespace

std::shared_ptr<GoogleAccountPicker> MakeLocalGoogleAccountPicker() {
  return std::make_shared<LocalGoogleAccountPicker>();
}

}  // namespace ostrel
