/*
 * Runs sign-ins by mail address, Apple ID or Google account, and turns their failures into
 * something the player can see. AuthController shows the indicator and hands the service and the
 * callbacks to a provider's component, which wraps its work in a task that yields a user id.
 * AuthServiceCommonTask awaits that task, hides the indicator and calls the matching callback, so
 * callers learn the result there and not from a return value. OnAuthServiceError searches a
 * failure for the service's error code, shows a tooltip or a popup, and logs the code.
 */
#include "account/user/auth_controller.h"

#include <fmt/format.h>

#include "account/user/appli_cloud_service_manager.h"
#include "account/user/sign_in_service.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/account.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/core/cancellation.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/analytics_controller.h"

namespace ostrel {

OSTREL_REGISTER(AuthBase);
OSTREL_REGISTER(AuthMailSignIn);
OSTREL_REGISTER(AuthAppleSignIn);
OSTREL_REGISTER(AuthGoogleSignIn);
OSTREL_REGISTER(AuthController, _mailSignIn, _appleSignIn, _googleSignIn);

namespace {

constexpr char kCancelPopup[] = "common/prefabs/popup/datatransfer/register/cancelpopup_prefab";
constexpr char kRetryTimeFormat[] = "yyyy/MM/dd HH:mm";
constexpr std::size_t kNonceBatch = 16;
// Also the bound for indexing kNonceCharacters, which must hold at least this many characters.
constexpr unsigned kNonceCharacterCount = 64;

Task<std::string> UserIdOf(Task<SignInUser> task) {
  co_return (co_await std::move(task)).userId;
}

// The co_return is not reached, but it makes this a coroutine: the exception is then raised inside
// the task and caught where that is awaited. In a plain function it would escape while the
// arguments of AuthServiceCommonTask are still being built.
Task<std::string> Fail(std::exception_ptr error) {
  std::rethrow_exception(error);
  co_return {};
}

}  // namespace

// --- AuthBase ---

Task<> AuthBase::AuthServiceCommonTask(Task<std::string> task,
                                       AuthSuccessCallback onSuccessCallback,
                                       AuthFailedCallback onFailedCallback) {
  // The result or the failure is stored first and the callbacks run after the try, so that an
  // exception thrown by onSuccessCallback is not taken for a failed sign-in.
  std::string userId;
  std::exception_ptr failure;
  try {
    userId = co_await std::move(task);
  } catch (...) {
    failure = std::current_exception();
  }
  // Ends the indicator that AuthController showed, on success and failure alike, before a callback
  // puts up something of its own.
  AppliIndicatorManager::Hide(true);
  // Whatever kind of cancellation came in, the callback gets a new Cancelled with one fixed text.
  if (failure && IsCancellation(failure)) {
    if (onFailedCallback)
      onFailedCallback(std::make_exception_ptr(Cancelled("キャンセルされました")));
  } else if (failure) {
    // Passed on unchanged, with its nested exceptions, because FindServiceError looks for the
    // service's code inside them.
    if (onFailedCallback) onFailedCallback(failure);
  } else if (onSuccessCallback) {
    onSuccessCallback(std::move(userId));
  }
}

// --- AuthMailSignIn ---

Task<> AuthMailSignIn::CreateUserWithEmailAndPassword(AuthService auth, std::string email,
                                                      std::string password,
                                                      AuthSuccessCallback onSuccessCallback,
                                                      AuthFailedCallback onFailedCallback) {
  co_await AuthServiceCommonTask(
      UserIdOf(auth->CreateUserWithEmailAndPassword(std::move(email), std::move(password))),
      std::move(onSuccessCallback), std::move(onFailedCallback));
}

Task<> AuthMailSignIn::SignInWithEmailAndPassword(AuthService auth, std::string email,
                                                  std::string password,
                                                  AuthSuccessCallback onSuccessCallback,
                                                  AuthFailedCallback onFailedCallback) {
  co_await AuthServiceCommonTask(
      UserIdOf(auth->SignInWithEmailAndPassword(std::move(email), std::move(password))),
      std::move(onSuccessCallback), std::move(onFailedCallback));
}

void AuthMailSignIn::ResetPassword(AuthService auth, std::string email) {
  auth->SendPasswordResetEmail(std::move(email));
}

// --- AuthAppleSignIn ---

void AuthAppleSignIn::Initialize() {
  // This platform cannot sign in with an Apple ID, so there is never a client.
  _appleSignInClient = false;
}

Task<> AuthAppleSignIn::SignInWithApple(AuthService /*auth*/, AuthSuccessCallback onSuccessCallback,
                                        AuthFailedCallback onFailedCallback) {
  if (!_appleSignInClient) {
    // The refusal takes the common path and is not thrown at the caller, so the indicator is
    // hidden and onFailedCallback runs. It holds no SignInError, so OnAuthServiceError shows the
    // cancel popup and logs code 0.
    co_await AuthServiceCommonTask(
        Fail(std::make_exception_ptr(std::runtime_error("SignInWithAppleに非対応環境"))),
        std::move(onSuccessCallback), std::move(onFailedCallback));
  }
}

std::string AuthAppleSignIn::GenerateRandomString(int length) {
  if (length < 1) throw std::invalid_argument("Expected nonce to have positive length");
  std::string nonce;
  // Bytes from 64 up are dropped, so about one in four is used. A batch of 16 gives some 4
  // characters, and a nonce of 32 takes about 8 batches on average.
  while (std::ssize(nonce) < length) {
    for (const std::uint8_t byte : CryptoUtil::SecureRandomBytes(kNonceBatch)) {
      // The length is tested again here, since a batch may hold more usable bytes than are still
      // wanted.
      if (byte < kNonceCharacterCount && std::ssize(nonce) < length) {
        nonce += kNonceCharacters[byte];
      }
    }
  }
  return nonce;
}

std::string AuthAppleSignIn::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
  return CryptoUtil::Sha256(AsBytes(rawNonce));
}

// --- AuthGoogleSignIn ---

void AuthGoogleSignIn::SetConfiguration() {
  // exchange returns the old flag, so the first call goes on to configure the picker and later
  // ones return at once.
  if (std::exchange(_isSeted, true)) return;
  GetSystem<SignInServices>().googlePicker->SetConfiguration(kWebClientId, true);
}

namespace {

Task<std::string> SignInThroughGoogle(AuthService auth, Task<std::string> picking) {
  std::string idToken;
  try {
    // The order of the handlers matters: a cancellation stays recognizable as one, a SignInError
    // passes with its code untouched, and other exceptions are wrapped with the cause nested
    // inside.
    idToken = co_await std::move(picking);
  } catch (const Cancelled&) {
    throw Cancelled("Googleサインインキャンセル");
  } catch (const SignInError&) {
    throw;
  } catch (const std::exception&) {
    std::throw_with_nested(std::runtime_error("予期せぬエラー"));
  }
  const SignInCredential credential{.providerId = SignInService::kGoogleProviderId,
                                    .idToken = std::move(idToken)};
  // Asked after the picking, so it is the user at that moment who counts. An anonymous user gets
  // the Google credential linked to it; with another user, or none, the credential signs in on its
  // own.
  const auto current = auth->CurrentUser();
  if (current && current->isAnonymous)
    co_return co_await UserIdOf(auth->LinkWithCredential(credential));
  co_return co_await UserIdOf(auth->SignInWithCredential(credential));
}

}  // namespace

Task<> AuthGoogleSignIn::SignInWithGoogle(AuthService auth, AuthSuccessCallback onSuccessCallback,
                                          AuthFailedCallback onFailedCallback) {
  // Has to come before the picker's SignIn in the next statement.
  SetConfiguration();
  co_await AuthServiceCommonTask(
      SignInThroughGoogle(auth, GetSystem<SignInServices>().googlePicker->SignIn()),
      std::move(onSuccessCallback), std::move(onFailedCallback));
}

// --- AuthController ---

void AuthController::Initialize() {
  _mailSignIn->Initialize();
  // Only on the maker's own phones, which this is not.
  _googleSignIn->Initialize();
}

// Looked up at each use and not kept in a member.
AuthService AuthController::auth() const {
  return GetSystem<SignInServices>().service;
}

AuthFailedCallback AuthController::ShowsErrors() {
  // The task that OnAuthServiceError returns is not awaited, so the sign-in finishes without
  // waiting for the popup.
  return Bind(this, [this](std::exception_ptr error) { OnAuthServiceError(std::move(error)); });
}

Task<> AuthController::CreateUserWithEmailAndPassword(std::string email, std::string password,
                                                      AuthSuccessCallback onSuccess) {
  // Shown here but hidden in AuthServiceCommonTask: a sign-in path that does not end there would
  // leave the indicator up.
  AppliIndicatorManager::Show(false);
  co_await _mailSignIn->CreateUserWithEmailAndPassword(
      auth(), std::move(email), std::move(password), std::move(onSuccess), ShowsErrors());
}

Task<> AuthController::SignInWithEmailAndPassword(std::string email, std::string password,
                                                  AuthSuccessCallback onSuccess,
                                                  bool isCallCommonErrorProcee) {
  AppliIndicatorManager::Show(false);
  // With isCallCommonErrorProcee false the failure callback is empty and a failure is dropped
  // silently. The caller can then tell it just by onSuccess not having run.
  co_await _mailSignIn->SignInWithEmailAndPassword(
      auth(), std::move(email), std::move(password), std::move(onSuccess),
      isCallCommonErrorProcee ? ShowsErrors() : AuthFailedCallback());
}

void AuthController::ResetPassword(std::string email) {
  auth()->SendPasswordResetEmail(std::move(email));
}

Task<> AuthController::SignInWithApple(AuthSuccessCallback onSuccess) {
  AppliIndicatorManager::Show(false);
  co_await _appleSignIn->SignInWithApple(auth(), std::move(onSuccess), ShowsErrors());
}

Task<> AuthController::SignInWithGoogle(AuthSuccessCallback onSuccess) {
  AppliIndicatorManager::Show(false);
  co_await _googleSignIn->SignInWithGoogle(auth(), std::move(onSuccess), ShowsErrors());
}

Task<> AuthController::DeleteUser(AppliEnum::DataTransferType type, std::string email,
                                  std::string password) {
  if (type != AppliEnum::DataTransferType::MAIL) co_return;
  // The success callback is the one sign of a sign-in that worked, so it sets this flag. The flag
  // is shared because the callback is moved through several calls and holds its own reference.
  const auto isSignedIn = std::make_shared<bool>(false);
  co_await SignInWithEmailAndPassword(
      std::move(email), std::move(password), [isSignedIn](std::string) { *isSignedIn = true; },
      false);
  if (!*isSignedIn) co_return;
  try {
    // Deletes whoever is current, which is why the sign-in with this address has to succeed first.
    co_await auth()->DeleteCurrentUser();
  } catch (const std::exception&) {
    // Nobody is told: the account only lingers in the service.
  }
}

void AuthController::SignOut() {
  auth()->SignOut();
}

std::string AuthController::CurrentUserId() const {
  const auto user = auth()->CurrentUser();
  return user ? user->userId : std::string();
}

int AuthController::SearchAuthServiceException(const std::exception_ptr& error) {
  // 0 stands for a failure without a service error, as in OnAuthServiceError.
  const auto serviceError = FindServiceError(error);
  return serviceError ? serviceError->ErrorCode() : 0;
}

std::optional<SignInError> AuthController::FindServiceError(const std::exception_ptr& error) {
  // Walks from the outermost exception inwards and returns the first SignInError. For a
  // runtime_error wrapped around one, the first pass takes out the nested exception and the second
  // returns it. The result is a copy, so it outlives the exception.
  std::exception_ptr current = error;
  while (current) {
    try {
      std::rethrow_exception(current);
    } catch (const SignInError& serviceError) {
      return serviceError;
    } catch (const std::exception& other) {
      // Cleared first, because rethrow_if_nested does nothing when there is no nested exception,
      // and the loop must then end. The handler keeps other alive meanwhile.
      current = nullptr;
      try {
        std::rethrow_if_nested(other);
      } catch (...) {
        current = std::current_exception();
      }
    } catch (...) {
      // Something not derived from std::exception is not searched further.
      current = nullptr;
    }
  }
  return std::nullopt;
}

int AuthController::GetErrorMessageId(int errorCode) {
  switch (errorCode) {
    case SignInErrorCode::kEmailAlreadyInUse:
      return MessageId::kEmailInUse;
    case SignInErrorCode::kInvalidEmail:
      return MessageId::kEmailRejected;
    case SignInErrorCode::kWrongPassword:
      return MessageId::kWrongPassword;
    case SignInErrorCode::kTooManyRequests:
      return MessageId::kTooManyRequests;
    case SignInErrorCode::kUserNotFound:
      return MessageId::kUserNotFound;
    case SignInErrorCode::kMissingEmail:
      return MessageId::kEmailMissing;
    case SignInErrorCode::kMissingPassword:
      return MessageId::kPasswordMissing;
    default:
      // 0 means that the code has no text of its own; GetErrorMessage turns it into an empty
      // string.
      return 0;
  }
}

std::string AuthController::GetErrorMessage(const SignInError& error) {
  const int messageId = GetErrorMessageId(error.ErrorCode());
  // Without a retry time the plain message for too many requests is used.
  if (messageId == MessageId::kTooManyRequests && error.RetryAt()) {
    // In the game's zone, as every time that it shows; a minute begun counts as whole, so that
    // the time shown is never before the end.
    const auto until = std::chrono::ceil<std::chrono::minutes>(*error.RetryAt());
    // A retry time of 10:04:20 is shown as 10:05 and one of 10:04:00 as 10:04, each moved by the
    // zone offset.
    return Format(MessageClientMasterAccessor::GetMessage(MessageId::kTooManyRequestsUntil),
                  AppliDateTimeUtil::DateTimeTostring(until + AppliDateTimeUtil::kZoneOffset,
                                                      kRetryTimeFormat));
  }
  return messageId ? MessageClientMasterAccessor::GetMessage(messageId) : "";
}

void AuthController::ShowAuthServiceError(std::string message) {
  AppliTooltipManager::instance->ShowPopTooltip(std::move(message), false,
                                                AppliEnum::FontColorType::black);
}

Task<> AuthController::OnAuthServiceError(std::exception_ptr error) {
  const auto serviceError = FindServiceError(error);
  const int errorCode = serviceError ? serviceError->ErrorCode() : 0;
  // A failure without a service error, such as a cancellation, and a code without a text both
  // leave the message empty and lead to the popup.
  if (std::string message = serviceError ? GetErrorMessage(*serviceError) : ""; !message.empty()) {
    ShowAuthServiceError(std::move(message));
  } else {
    co_await AppliUiPopupManager::Show<BasePopup>(kCancelPopup);
  }
  // Logged after the popup call has been awaited, for cancellations too, which count as code 0.
  // Without a manager nothing is logged.
  if (const auto manager = AppliCloudServiceManager::instance) {
    manager->Analytics()->LogEvent(AnalyticsController::EVENT_NAME::AUTH_SERVICE_AUTH_ERROR,
                                   fmt::format("ErrorCode_{}", errorCode));
  }
}

}  // namespace ostrel
