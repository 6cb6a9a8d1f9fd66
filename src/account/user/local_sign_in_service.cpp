// The stand-in sign-in service. Its book of accounts lies in a folder of its own, outside any
// install of the game, so that an account outlives the install that made it. A mail address and a
// password are kept only as salted slow hashes. What it is asked is written to the stand-ins'
// journal, without addresses, passwords or user ids: a game server takes a user id as proof of who
// is asking, and the journal is a file that anyone may come to read.
#include <algorithm>
#include <chrono>
#include <cstdint>

#include <fmt/format.h>

#include "account/user/sign_in_service.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "engine/text/mail_address.h"
#include "engine/text/strings.h"
#include "service/core/build_settings.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "shell/services/outside_services.h"

namespace ostrel {
namespace {

constexpr char kBookFile[] = "sign_in_book.json";
constexpr char kMailProvider[] = "password";
constexpr char kAnonymousProvider[] = "anonymous";
constexpr char kIdTokenPrefix[] = "stand-in-id-token:";
constexpr int kPasswordHashRounds = 20'000;
constexpr std::size_t kSaltLength = 16;
constexpr std::size_t kUserIdRandomLength = 10;
// Far more than the accounts of one machine fill: a longer book is damaged, and is not read.
constexpr std::int64_t kMostBookBytes = 4 << 20;
// Wrong passwords in a row before the service stops answering for the address, for a while that
// doubles with each wrong password after, up to a day. Only the right password, once the lock has
// ended, starts the count again: a lock that ended by itself would let five more guesses in.
constexpr int kWrongPasswordLimit = 5;
constexpr std::chrono::milliseconds kFirstLock = std::chrono::minutes(1);
constexpr std::chrono::milliseconds kLongestLock = std::chrono::days(1);

// One way into one account; an account is all the entries with its user id.
struct SignInEntry {
  std::string userId;
  std::string provider;
  // The hash of the mail address, or the provider's own id of the person.
  std::string subject;
  // That of the address. An older book kept addresses unsalted, and left this empty.
  std::string subjectSalt;
  std::string salt;
  std::string passwordHash;
  int wrongPasswordCount = 0;
  // Universal milliseconds until which the password is not tried; 0 when it is.
  std::int64_t lockedUntil = 0;
  OSTREL_FIELDS(SignInEntry, userId, provider, subject, subjectSalt, salt, passwordHash,
                wrongPasswordCount, lockedUntil)
};

struct SignInBook {
  std::vector<SignInEntry> entries;
  OSTREL_FIELDS(SignInBook, entries)
};

template <class... Args>
void Record(fmt::format_string<Args...> format, Args&&... args) {
  Outside().Record("sign-in: " + fmt::format(format, std::forward<Args>(args)...));
}

std::string PasswordHash(std::string_view password, std::string_view saltHex) {
  const Bytes salt(saltHex.begin(), saltHex.end());
  return ToHex(CryptoUtil::Pbkdf2Sha256(password, salt, kPasswordHashRounds));
}

std::string NewSalt() {
  return ToHex(CryptoUtil::SecureRandomBytes(kSaltLength));
}

// Addresses are the same in any case.
std::string MailSubject(std::string_view email, std::string_view saltHex) {
  return PasswordHash(ToLower(email), saltHex);
}

// As an older book kept it.
std::string UnsaltedMailSubject(std::string_view email) {
  return CryptoUtil::Sha256(AsBytes(ToLower(email)));
}

bool IsMailOf(const SignInEntry& entry, std::string_view email) {
  if (entry.provider != kMailProvider) return false;
  return entry.subjectSalt.empty() ? entry.subject == UnsaltedMailSubject(email)
                                   : entry.subject == MailSubject(email, entry.subjectSalt);
}

// The lock after `wrongPasswords` in a row; none before the limit.
std::chrono::milliseconds LockAfter(int wrongPasswords) {
  if (wrongPasswords < kWrongPasswordLimit) return {};
  const int doublings = std::min(wrongPasswords - kWrongPasswordLimit, 16);
  return std::min(kFirstLock * (1 << doublings), kLongestLock);
}

class LocalSignInService : public SignInService, public Object {
 public:
  explicit LocalSignInService(std::filesystem::path folder)
      : _book(std::move(folder) / kBookFile) {}

  Task<SignInUser> CreateUserWithEmailAndPassword(std::string email,
                                                  std::string password) override {
    co_await NextFrame();
    CheckMailForm(email, password);
    SignInBook book = Read();
    if (FindMail(book, email)) {
      throw SignInError(SignInErrorCode::kEmailAlreadyInUse, "the address is in use");
    }
    SignInEntry entry{.userId = NewUserId(), .provider = kMailProvider, .subjectSalt = NewSalt()};
    entry.subject = MailSubject(email, entry.subjectSalt);
    entry.salt = NewSalt();
    entry.passwordHash = PasswordHash(password, entry.salt);
    book.entries.push_back(entry);
    Write(book);
    Record("an account was made by mail");
    co_return SignIn(entry.userId, false);
  }

  Task<SignInUser> SignInWithEmailAndPassword(std::string email, std::string password) override {
    co_await NextFrame();
    CheckMailForm(email, password);
    SignInBook book = Read();
    SignInEntry* entry = FindMail(book, email);
    if (!entry) throw SignInError(SignInErrorCode::kUserNotFound, "no such user");
    const Time::WallTime now = Time::UtcNow();
    const Time::WallTime lockedUntil{std::chrono::milliseconds(entry->lockedUntil)};
    // While locked, no password is tried: neither the right one nor a wrong one changes a thing. A
    // lock that ends later than any could was set before the clock was set back.
    if (now < lockedUntil && lockedUntil - now <= kLongestLock) {
      throw SignInError(SignInErrorCode::kTooManyRequests, "too many wrong passwords", lockedUntil);
    }
    if (PasswordHash(password, entry->salt) != entry->passwordHash) {
      ++entry->wrongPasswordCount;
      const auto lock = LockAfter(entry->wrongPasswordCount);
      entry->lockedUntil =
          lock > std::chrono::milliseconds(0) ? (now + lock).time_since_epoch().count() : 0;
      Write(book);
      Record("a wrong password");
      if (lock > std::chrono::milliseconds(0)) {
        throw SignInError(SignInErrorCode::kTooManyRequests, "too many wrong passwords",
                          now + lock);
      }
      throw SignInError(SignInErrorCode::kWrongPassword, "wrong password");
    }
    entry->wrongPasswordCount = 0;
    entry->lockedUntil = 0;
    Write(book);
    Record("signed in by mail");
    co_return SignIn(entry->userId, false);
  }

  Task<SignInUser> SignInWithCredential(SignInCredential credential) override {
    co_await NextFrame();
    const std::string subject = SubjectOf(credential);
    SignInBook book = Read();
    if (const SignInEntry* entry = Find(book, credential.providerId, subject)) {
      Record("signed in through {}", credential.providerId);
      co_return SignIn(entry->userId, false);
    }
    const SignInEntry entry{
        .userId = NewUserId(), .provider = credential.providerId, .subject = subject};
    book.entries.push_back(entry);
    Write(book);
    Record("an account was made through {}", credential.providerId);
    co_return SignIn(entry.userId, false);
  }

  Task<SignInUser> LinkWithCredential(SignInCredential credential) override {
    co_await NextFrame();
    if (!_current) throw SignInError(SignInErrorCode::kRequiresRecentLogin, "nobody signed in");
    const std::string subject = SubjectOf(credential);
    SignInBook book = Read();
    if (Find(book, credential.providerId, subject)) {
      throw SignInError(SignInErrorCode::kCredentialAlreadyInUse, "the credential is in use");
    }
    book.entries.push_back(
        {.userId = _current->userId, .provider = credential.providerId, .subject = subject});
    std::erase_if(book.entries, [&](const SignInEntry& entry) {
      return entry.userId == _current->userId && entry.provider == kAnonymousProvider;
    });
    Write(book);
    Record("the account was linked to {}", credential.providerId);
    co_return SignIn(_current->userId, false);
  }

  Task<SignInUser> SignInAnonymously() override {
    co_await NextFrame();
    SignInBook book = Read();
    const SignInEntry entry{.userId = NewUserId(), .provider = kAnonymousProvider};
    book.entries.push_back(entry);
    Write(book);
    Record("an account was made without a name");
    co_return SignIn(entry.userId, true);
  }

  Task<> DeleteCurrentUser() override {
    co_await NextFrame();
    if (!_current) throw SignInError(SignInErrorCode::kRequiresRecentLogin, "nobody signed in");
    SignInBook book = Read();
    std::erase_if(book.entries,
                  [&](const SignInEntry& entry) { return entry.userId == _current->userId; });
    Write(book);
    Record("the account was deleted");
    _current.reset();
  }

  void SendPasswordResetEmail(std::string email) override {
    SignInBook book = Read();
    const bool isKnown = FindMail(book, email) != nullptr;
    Outside().Record(isKnown ? "sign-in: a password reset mail would go out now"
                             : "sign-in: no password reset, no such user");
  }

  void SignOut() override {
    if (_current) Record("signed out");
    _current.reset();
  }

  std::optional<SignInUser> CurrentUser() const override { return _current; }

 private:
  static void CheckMailForm(const std::string& email, const std::string& password) {
    if (email.empty()) throw SignInError(SignInErrorCode::kMissingEmail, "no address");
    if (password.empty()) throw SignInError(SignInErrorCode::kMissingPassword, "no password");
    const auto mailbox = ParseMailbox(email);
    if (!mailbox || mailbox->Address() != email) {
      throw SignInError(SignInErrorCode::kInvalidEmail, "not an address");
    }
  }

  static std::string SubjectOf(const SignInCredential& credential) {
    if (credential.providerId != kGoogleProviderId && credential.providerId != kAppleProviderId) {
      throw SignInError(SignInErrorCode::kInvalidCredential, "unknown provider");
    }
    if (!credential.idToken.starts_with(kIdTokenPrefix) ||
        credential.idToken.size() == std::size(kIdTokenPrefix) - 1) {
      throw SignInError(SignInErrorCode::kInvalidCredential, "the ID token is not ours");
    }
    return credential.idToken.substr(std::size(kIdTokenPrefix) - 1);
  }

  // The entry of that address. One that an older book holds unsalted is salted on the way, so that
  // each address is left that way only until it is next used.
  SignInEntry* FindMail(SignInBook& book, std::string_view email) const {
    const auto found = std::ranges::find_if(
        book.entries, [&](const SignInEntry& entry) { return IsMailOf(entry, email); });
    if (found == book.entries.end()) return nullptr;
    if (found->subjectSalt.empty()) {
      found->subjectSalt = NewSalt();
      found->subject = MailSubject(email, found->subjectSalt);
      Write(book);
    }
    return &*found;
  }

  static SignInEntry* Find(SignInBook& book, std::string_view provider, std::string_view subject) {
    const auto found = std::ranges::find_if(book.entries, [&](const SignInEntry& entry) {
      return entry.provider == provider && entry.subject == subject;
    });
    return found == book.entries.end() ? nullptr : &*found;
  }

  // Ids are not to be guessed: a game server may take one as proof of who is asking.
  static std::string NewUserId() {
    return "u" + ToHex(CryptoUtil::SecureRandomBytes(kUserIdRandomLength));
  }

  SignInUser SignIn(const std::string& userId, bool isAnonymous) {
    _current = SignInUser{.userId = userId, .isAnonymous = isAnonymous};
    return *_current;
  }

  SignInBook Read() const {
    if (!FileExists(_book)) return {};
    if (FileSize(_book) > kMostBookBytes) {
      throw FileError(fmt::format("cannot read {}: it is longer than {} bytes, which no book of "
                                  "accounts is",
                                  _book.string(), kMostBookBytes),
                      _book);
    }
    return FromJson<SignInBook>(ReadTextFile(_book));
  }

  void Write(const SignInBook& book) const {
    CreateFolders(_book.parent_path());
    ReplaceFile(_book, AsBytes(ToJson(book)), FileAccess::kOwnerOnly);
  }

  std::filesystem::path _book;
  std::optional<SignInUser> _current;
};

std::filesystem::path BookFolder() {
  try {
    const std::string& folder = BuildSettings::Current().signInFolder;
    if (!folder.empty()) return folder;
  } catch (const SettingsError&) {
  }
  return PersistentDataFolder() / "sign_in";
}

}  // namespace

std::string LocalGoogleIdToken(std::string_view subject) {
  return kIdTokenPrefix + std::string(subject);
}

std::shared_ptr<SignInService> MakeLocalSignInService(std::filesystem::path folder) {
  return std::make_shared<LocalSignInService>(std::move(folder));
}

SignInServices::SignInServices()
    : service(MakeLocalSignInService(BookFolder())), googlePicker(MakeLocalGoogleAccountPicker()) {}

}  // namespace ostrel
