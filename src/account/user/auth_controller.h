// The game's side of the cloud sign-in service: creating and signing in to mail accounts, signing
// in through Apple or Google, and deleting the mail account of a transfer. Each operation starts at
// once and ends in one of its callbacks; its task, which callers may drop, ends after that.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel::AppliEnum {
enum class DataTransferType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class SignInError;
class SignInService;

using AuthService = std::shared_ptr<SignInService>;
using AuthSuccessCallback = std::function<void(std::string userId)>;
using AuthFailedCallback = std::function<void(std::exception_ptr error)>;

// Turns what the service answers into a user id, a cancellation or a failure.
class AuthBase : public Component {
  OSTREL_COMPONENT(AuthBase, Component)

 public:
  virtual void Initialize() {}

  // Also hides the loading indicator, before either callback.
  static Task<> AuthServiceCommonTask(Task<std::string> task, AuthSuccessCallback onSuccessCallback,
                                      AuthFailedCallback onFailedCallback);
};

class AuthMailSignIn : public AuthBase {
  OSTREL_COMPONENT(AuthMailSignIn, AuthBase)

 public:
  Task<> CreateUserWithEmailAndPassword(AuthService auth, std::string email, std::string password,
                                        AuthSuccessCallback onSuccessCallback,
                                        AuthFailedCallback onFailedCallback);
  Task<> SignInWithEmailAndPassword(AuthService auth, std::string email, std::string password,
                                    AuthSuccessCallback onSuccessCallback,
                                    AuthFailedCallback onFailedCallback);
  void ResetPassword(AuthService auth, std::string email);
};

// Only a phone of that maker has the client; here there is none.
class AuthAppleSignIn : public AuthBase {
  OSTREL_COMPONENT(AuthAppleSignIn, AuthBase)

 public:
  static constexpr char kNonceCharacters[] =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

  void Initialize() override;
  Task<> SignInWithApple(AuthService auth, AuthSuccessCallback onSuccessCallback,
                         AuthFailedCallback onFailedCallback);
  void UpdateWithSignInWithApple() {}

  // From the system's cryptographic source; only characters of kNonceCharacters.
  static std::string GenerateRandomString(int length);
  // Lower-case hex digits of the SHA-256 of the nonce's bytes.
  static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

 private:
  bool _appleSignInClient = false;
};

class AuthGoogleSignIn : public AuthBase {
  OSTREL_COMPONENT(AuthGoogleSignIn, AuthBase)

 public:
  // The OAuth web client of the game's cloud project.
  static constexpr char kWebClientId[] =
      "4207318865920-q8x2m5kd7vzt3n9b1wy6hc4jr0fs8uae.apps.googleusercontent.com";

  Task<> SignInWithGoogle(AuthService auth, AuthSuccessCallback onSuccessCallback,
                          AuthFailedCallback onFailedCallback);

 private:
  void SetConfiguration();

  bool _isSeted = false;
};

class AuthController : public Component {
  OSTREL_COMPONENT(AuthController, Component)

 public:
  void Initialize();

  Task<> CreateUserWithEmailAndPassword(std::string email, std::string password,
                                        AuthSuccessCallback onSuccess);
  // Failures are shown only with `isCallCommonErrorProcee`; otherwise they end in silence.
  Task<> SignInWithEmailAndPassword(std::string email, std::string password,
                                    AuthSuccessCallback onSuccess, bool isCallCommonErrorProcee);
  void ResetPassword(std::string email);
  Task<> SignInWithApple(AuthSuccessCallback onSuccess);
  Task<> SignInWithGoogle(AuthSuccessCallback onSuccess);
  // For MAIL only: signs in with the two, quietly, and deletes that account. Other types do
  // nothing.
  Task<> DeleteUser(AppliEnum::DataTransferType type, std::string email, std::string password);
  void SignOut();

  // The user id of whoever is signed in to the service; empty for nobody.
  std::string CurrentUserId() const;

  // A tooltip with the service's reason, or the cancel popup; then the analytics event.
  Task<> OnAuthServiceError(std::exception_ptr error);
  static int GetErrorMessageId(int errorCode);
  // The error code of the first of the service's own errors in the chain; 0 for none.
  static int SearchAuthServiceException(const std::exception_ptr& error);
  static std::optional<SignInError> FindServiceError(const std::exception_ptr& error);
  // What the player is told of it; empty for the cancel popup. A lock says when it ends.
  static std::string GetErrorMessage(const SignInError& error);

 private:
  AuthService auth() const;
  AuthFailedCallback ShowsErrors();
  // Stays until the player taps it.
  static void ShowAuthServiceError(std::string message);

  Ref<AuthMailSignIn> _mailSignIn;
  Ref<AuthAppleSignIn> _appleSignIn;
  Ref<AuthGoogleSignIn> _googleSignIn;
};

}  // namespace ostrel
