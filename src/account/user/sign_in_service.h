// The cloud's sign-in service, as far as the game uses it: mail accounts with a password, and the
// accounts of other providers brought in as credentials. Here it is a stand-in that keeps its
// accounts on this machine (see local_sign_in_service.cpp); nothing leaves it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace ostrel {

// The service's own failure, with its error code. A cancellation is `Cancelled` instead.
class SignInError : public std::runtime_error {
 public:
  SignInError(int errorCode, const std::string& message,
              std::optional<Time::WallTime> retryAt = std::nullopt)
      : std::runtime_error(message), _errorCode(errorCode), _retryAt(retryAt) {}
  int ErrorCode() const { return _errorCode; }
  // When a refusal for too many tries ends, if the service says.
  std::optional<Time::WallTime> RetryAt() const { return _retryAt; }

 private:
  int _errorCode;
  std::optional<Time::WallTime> _retryAt;
};

// The codes of the service's published error list that the game tells apart.
namespace SignInErrorCode {
inline constexpr int kEmailAlreadyInUse = 8;
inline constexpr int kRequiresRecentLogin = 9;
inline constexpr int kCredentialAlreadyInUse = 10;
inline constexpr int kInvalidEmail = 11;
inline constexpr int kWrongPassword = 12;
inline constexpr int kTooManyRequests = 13;
inline constexpr int kUserNotFound = 14;
inline constexpr int kMissingEmail = 37;
inline constexpr int kMissingPassword = 38;
inline constexpr int kInvalidCredential = 40;
}  // namespace SignInErrorCode

struct SignInUser {
  std::string userId;
  bool isAnonymous = false;
};

// What another provider vouches for. The OAuth kind carries all three texts; Google's only the
// ID token.
struct SignInCredential {
  std::string providerId;
  std::string idToken;
  std::string rawNonce;
  std::string accessToken;
};

class SignInService {
 public:
  static constexpr char kGoogleProviderId[] = "google.com";
  static constexpr char kAppleProviderId[] = "apple.com";

  virtual ~SignInService() = default;

  // Each signs the user in and gives that user, or throws SignInError.
  virtual Task<SignInUser> CreateUserWithEmailAndPassword(std::string email,
                                                          std::string password) = 0;
  virtual Task<SignInUser> SignInWithEmailAndPassword(std::string email, std::string password) = 0;
  virtual Task<SignInUser> SignInWithCredential(SignInCredential credential) = 0;
  // Adds the credential to the current user, who keeps the id.
  virtual Task<SignInUser> LinkWithCredential(SignInCredential credential) = 0;
  virtual Task<SignInUser> SignInAnonymously() = 0;
  virtual Task<> DeleteCurrentUser() = 0;
  // Nobody learns whether the mail went out.
  virtual void SendPasswordResetEmail(std::string email) = 0;
  virtual void SignOut() = 0;
  virtual std::optional<SignInUser> CurrentUser() const = 0;
};

// The device's own chooser of a Google account.
class GoogleAccountPicker {
 public:
  virtual ~GoogleAccountPicker() = default;
  virtual void SetConfiguration(std::string webClientId, bool requestIdToken) = 0;
  // The chosen account's ID token. Throws `Cancelled` when the player backs out.
  virtual Task<std::string> SignIn() = 0;
};

// A test puts its own in before the game signs anybody in.
struct SignInServices : System {
  SignInServices();
  std::shared_ptr<SignInService> service;
  std::shared_ptr<GoogleAccountPicker> googlePicker;
};

inline SignInService& SignInServiceOf() {
  return *GetSystem<SignInServices>().service;
}

// Keeps its accounts in `folder`.
std::shared_ptr<SignInService> MakeLocalSignInService(std::filesystem::path folder);
// Offers the test accounts of the stand-in service in a popup.
std::shared_ptr<GoogleAccountPicker> MakeLocalGoogleAccountPicker();
// What the stand-in picker gives for one of its accounts, and the service takes back.
std::string LocalGoogleIdToken(std::string_view subject);

}  // namespace ostrel
