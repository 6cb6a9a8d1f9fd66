// The stand-in sign-in service, and what the game makes of its answers.
#include <optional>
#include <set>

#include <fmt/format.h>

#include "account/user/appli_cloud_service_manager.h"
#include "account/user/auth_controller.h"
#include "account/user/sign_in_service.h"
#include "data/common/appli_enum/account.h"
#include "data/master/message_id.h"
#include "engine/core/cancellation.h"
#include "engine/os/files.h"
#include "engine/scene/scene.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/services/outside_services.h"
#include "tests/fixtures/game_test.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace ostrel {
namespace {

using namespace SignInErrorCode;

// Turns what the work throws into an exception_ptr, with its nested exceptions intact, and gives
// null when nothing is thrown.
template <class Work>
std::exception_ptr Failure(Work work) {
  try {
    work();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

TEST(AuthControllerTest, EachServiceErrorHasItsMessageOrNone) {
  // A message id of 0 means that the code has no message of its own. The last two rows hold this
  // for the absence of an error and for a code that is not known.
  const std::pair<int, int> messages[] = {{kEmailAlreadyInUse, MessageId::kEmailInUse},
                                          {kRequiresRecentLogin, 0},
                                          {kCredentialAlreadyInUse, 0},
                                          {kInvalidEmail, MessageId::kEmailRejected},
                                          {kWrongPassword, MessageId::kWrongPassword},
                                          {kTooManyRequests, MessageId::kTooManyRequests},
                                          {kUserNotFound, MessageId::kUserNotFound},
                                          {kMissingEmail, MessageId::kEmailMissing},
                                          {kMissingPassword, MessageId::kPasswordMissing},
                                          {0, 0},
                                          {99, 0}};
  for (const auto& [code, message] : messages)
    EXPECT_EQ(AuthController::GetErrorMessageId(code), message) << code;
}

TEST(AuthControllerTest, TheServiceErrorIsFoundInsideWrappers) {
  // Builds three layers: the sign-in error inside a runtime_error inside a logic_error.
  // throw_with_nested takes up the exception being handled, so each wrapping has to happen inside
  // its catch block.
  const auto nested = Failure([] {
    try {
      try {
        throw SignInError(kWrongPassword, "wrong");
      } catch (...) {
        std::throw_with_nested(std::runtime_error("while signing in"));
      }
    } catch (...) {
      std::throw_with_nested(std::logic_error("while linking"));
    }
  });
  EXPECT_EQ(AuthController::SearchAuthServiceException(nested), kWrongPassword);
  EXPECT_EQ(AuthController::SearchAuthServiceException(
                std::make_exception_ptr(SignInError(kUserNotFound, "none"))),
            kUserNotFound);
  // An exception with no sign-in error in it gives 0, and so does a cancellation below;
  // GetErrorMessageId has no message for that code.
  EXPECT_EQ(AuthController::SearchAuthServiceException(
                std::make_exception_ptr(std::runtime_error("予期せぬエラー"))),
            0);
  EXPECT_EQ(AuthController::SearchAuthServiceException(std::make_exception_ptr(Cancelled())), 0);
}

TEST(AuthControllerTest, ANonceHasThirtyTwoCharactersOfItsSetAndNoW) {
  const std::string_view set = AuthAppleSignIn::kNonceCharacters;
  EXPECT_EQ(set.size(), 64u);
  std::set<std::string> seen;
  for (int round = 0; round < 200; ++round) {
    const std::string nonce = AuthAppleSignIn::GenerateRandomString(32);
    ASSERT_EQ(nonce.size(), 32u);
    EXPECT_EQ(nonce.find_first_not_of(set), std::string::npos) << nonce;
    // The check before this one only compares with the set itself and would still pass if a W were
    // added to it; this one would not.
    EXPECT_EQ(nonce.find('W'), std::string::npos) << nonce;
    seen.insert(nonce);
  }
  // Two equal nonces among 200 of this length are practically impossible with a working random
  // source, so a repeat points to a generator that starts over.
  EXPECT_EQ(seen.size(), 200u);
  // A length of nought is refused rather than answered with an empty nonce.
  EXPECT_THROW(AuthAppleSignIn::GenerateRandomString(0), std::invalid_argument);
  EXPECT_EQ(AuthAppleSignIn::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Gives each test a sign-in service whose book lies in a temporary folder of its own, so that
// accounts, counts and locks do not pass from one test to the next.
class LocalSignInTest : public EngineTest {
 protected:
  // Reduces an attempt to its error code, with 0 for success. Exceptions other than SignInError go
  // through, so a damaged book is not mistaken for a refusal.
  int CodeOf(Task<SignInUser> task) {
    try {
      Await(std::move(task));
    } catch (const SignInError& error) {
      return error.ErrorCode();
    }
    return 0;
  }

  // Must stay before _service: members are initialised in the order of declaration, and the
  // service is made from this folder's path.
  TemporaryFolder _folder;
  std::shared_ptr<SignInService> _service = MakeLocalSignInService(_folder.Path());
};

TEST_F(LocalSignInTest, MailAccountsAnswerAsTheServiceWould) {
  const std::string mio =
      Await(_service->CreateUserWithEmailAndPassword("mio@example.jp", "star2027")).userId;
  // The case of the letters does not make another address, so this one is taken already.
  EXPECT_EQ(CodeOf(_service->CreateUserWithEmailAndPassword("MIO@example.jp", "other123")),
            kEmailAlreadyInUse);
  EXPECT_EQ(CodeOf(_service->CreateUserWithEmailAndPassword("", "star2027")), kMissingEmail);
  EXPECT_EQ(CodeOf(_service->SignInWithEmailAndPassword("mio@example.jp", "")), kMissingPassword);
  // An address with a display name is refused for its form, before the password matters.
  EXPECT_EQ(CodeOf(_service->SignInWithEmailAndPassword("Mio <mio@example.jp>", "x")),
            kInvalidEmail);
  EXPECT_EQ(CodeOf(_service->SignInWithEmailAndPassword("rin@example.jp", "star2027")),
            kUserNotFound);
  EXPECT_EQ(Await(_service->SignInWithEmailAndPassword("mio@example.jp", "star2027")).userId, mio);
  EXPECT_EQ(CodeOf(_service->SignInWithEmailAndPassword("mio@example.jp", "star2072")),
            kWrongPassword);

  // Not even the address's plain hash, which a list of addresses would find.
  const std::string book = ReadTextFile(_folder.Path() / "sign_in_book.json");
  for (const std::string& secret :
       {std::string("mio"), std::string("example"), std::string("star2027"),
        std::string("star2072"), CryptoUtil::Sha256(AsBytes("mio@example.jp"))})
    EXPECT_EQ(book.find(secret), std::string::npos) << secret;
  // The journal of calls to outside services is searched by beginnings: "star20" catches both the
  // right password, star2027, and the wrong one, star2072.
  for (const auto& line : Outside().journal) {
    EXPECT_EQ(line.find("mio@"), std::string::npos) << line;
    EXPECT_EQ(line.find("star20"), std::string::npos) << line;
  }
}

// Five wrong passwords locked the account for good: the count was cleared only by a sign-in, and
// none was let through once it stood at five.
TEST_F(LocalSignInTest, ALockEndsAfterATimeThatGrowsWithEachWrongPasswordAndSaysWhen) {
  using namespace std::chrono_literals;
  const std::string mio =
      Await(_service->CreateUserWithEmailAndPassword("mio@example.jp", "star2027")).userId;
  const auto signIn = [this](const char* password) {
    return _service->SignInWithEmailAndPassword("mio@example.jp", password);
  };
  // Makes one attempt that must fail and returns when the lock ends, or nothing for a plain wrong
  // password. The code must match: kTooManyRequests comes with a time and kWrongPassword without
  // one.
  const auto lockOf = [&](const char* password) -> std::optional<Time::WallTime> {
    try {
      Await(signIn(password));
    } catch (const SignInError& error) {
      EXPECT_EQ(error.ErrorCode(), error.RetryAt() ? kTooManyRequests : kWrongPassword);
      return error.RetryAt();
    }
    ADD_FAILURE() << "signed in with " << password;
    return std::nullopt;
  };

  // Each sign-in takes a frame or two of the clock.
  const auto isAbout = [](std::optional<Time::WallTime> lock, Time::WallTime expected) {
    return lock && std::chrono::abs(*lock - expected) < 1s;
  };
  // Four wrong passwords only count; the fifth, below, sets a lock of one minute.
  for (int attempt = 1; attempt < 5; ++attempt) EXPECT_EQ(lockOf("star2072"), std::nullopt);
  const Time::WallTime fifth = Time::UtcNow();
  const auto firstLock = lockOf("star2072");
  EXPECT_TRUE(isAbout(firstLock, fifth + 1min));
  // While locked, no password is tried, and none counts: a game started again finds the same.
  _service = MakeLocalSignInService(_folder.Path());
  // Even the right password is turned away, with the same end of the lock, by a service newly made
  // from the folder: the lock is kept in the book, not in memory.
  EXPECT_EQ(lockOf("star2027"), firstLock);
  Time::SkipWallClock(30s);
  // Half a minute in, a wrong password neither lengthens the lock nor moves its end.
  EXPECT_EQ(lockOf("star2072"), firstLock);

  // A lock that has ended leaves the count: the next wrong password locks for twice as long.
  Time::SkipWallClock(30s);
  // The clock now stands just past the end of the first lock, so two minutes from now is about
  // firstLock plus two. The next step doubles again, to four minutes after secondLock.
  const auto secondLock = lockOf("star2072");
  EXPECT_TRUE(isAbout(secondLock, *firstLock + 2min));
  Time::SkipWallClock(2min);
  EXPECT_TRUE(isAbout(lockOf("star2072"), *secondLock + 4min));

  // The owner, three days on.
  Time::SkipWallClock(std::chrono::days(3));
  EXPECT_EQ(Await(signIn("star2027")).userId, mio);
  // This is the first wrong password of a new count. The loop below adds the second to the fourth,
  // and the fifth locks again.
  EXPECT_EQ(lockOf("star2072"), std::nullopt) << "counted from nought again";

  // A lock that ends further off than any could, as after the clock was set back, has ended.
  for (int attempt = 2; attempt < 5; ++attempt) EXPECT_EQ(lockOf("star2072"), std::nullopt);
  EXPECT_TRUE(lockOf("star2072"));
  // Seen from two days earlier, the new lock ends about two days off. It is taken as ended, since
  // otherwise a corrected clock would shut the owner out for that long.
  Time::SkipWallClock(-std::chrono::days(2));
  EXPECT_EQ(Await(signIn("star2027")).userId, mio);
}

// An older book kept the address as its plain hash.
TEST_F(LocalSignInTest, AnAddressThatAnOlderBookKeptUnsaltedSignsInAndIsSalted) {
  const std::string plain = CryptoUtil::Sha256(AsBytes("mio@example.jp"));
  const std::string salt = "00112233445566778899aabbccddeeff";
  // The salt goes in as the 32 characters of its text, not as the 16 bytes they could spell; the
  // book's entry must be derived in the same way to match the password.
  const std::string hash = ToHex(CryptoUtil::Pbkdf2Sha256("star2027", AsBytes(salt), 20'000));
  ReplaceFile(_folder.Path() / "sign_in_book.json",
              AsBytes(fmt::format(R"({{"entries":[{{"userId":"u01","provider":"password",)"
                                  R"("subject":"{}","salt":"{}","passwordHash":"{}",)"
                                  R"("wrongPasswordCount":0}}]}})",
                                  plain, salt, hash)));

  // Refused as a duplicate, which shows that the old entry is found by its plain hash. This call
  // alone must also rewrite the entry, since the book is searched for that hash directly
  // afterwards.
  EXPECT_EQ(CodeOf(_service->CreateUserWithEmailAndPassword("Mio@example.jp", "other123")),
            kEmailAlreadyInUse);
  EXPECT_EQ(ReadTextFile(_folder.Path() / "sign_in_book.json").find(plain), std::string::npos);
  // Salting the address must keep the user id and the password of the entry.
  EXPECT_EQ(Await(_service->SignInWithEmailAndPassword("mio@example.jp", "star2027")).userId,
            "u01");
  EXPECT_EQ(CodeOf(_service->SignInWithEmailAndPassword("rin@example.jp", "star2027")),
            kUserNotFound);
}

// A book far longer than any was read whole, into as much memory; it is damaged, and not read.
TEST_F(LocalSignInTest, ABookLongerThanAnyIsDamagedAndNotRead) {
  const std::filesystem::path book = _folder.Path() / "sign_in_book.json";
  // resize_file needs a file that exists, so an empty one is put there first.
  ReplaceFile(book, {});
  // 64 << 20 is 67,108,864 bytes, or 64 MiB.
  std::filesystem::resize_file(book, std::uintmax_t{64} << 20);
  // The error has to name the book's path and say that it is too long, and it is a FileError, not
  // a SignInError that would pass for a wrong password.
  EXPECT_THAT([&] { Await(_service->SignInWithEmailAndPassword("mio@example.jp", "star2027")); },
              testing::ThrowsMessage<FileError>(
                  testing::AllOf(testing::HasSubstr(book.string()), testing::HasSubstr("longer"))));
}

TEST_F(LocalSignInTest, ACredentialSignsInAgainOrIsLinkedToAnAnonymousUser) {
  const SignInCredential google{.providerId = SignInService::kGoogleProviderId,
                                .idToken = LocalGoogleIdToken("test-account-1")};
  const std::string first = Await(_service->SignInWithCredential(google)).userId;
  EXPECT_EQ(Await(_service->SignInWithCredential(google)).userId, first);
  // The provider is a known one, so it is the token that is refused.
  EXPECT_EQ(
      CodeOf(_service->SignInWithCredential({.providerId = "google.com", .idToken = "forged"})),
      kInvalidCredential);

  const std::string anonymous = Await(_service->SignInAnonymously()).userId;
  const SignInCredential other{.providerId = SignInService::kGoogleProviderId,
                               .idToken = LocalGoogleIdToken("test-account-2")};
  // Linking adds the credential to the anonymous user and keeps its id, so what hangs on that id
  // is not lost.
  EXPECT_EQ(Await(_service->LinkWithCredential(other)).userId, anonymous);
  // This credential already belongs to the user signed in at first and cannot be moved to another.
  EXPECT_EQ(CodeOf(_service->LinkWithCredential(google)), kCredentialAlreadyInUse);

  // Deletes the anonymous user together with the credential linked to it; signing in with that
  // credential afterwards makes a new user.
  Await(_service->DeleteCurrentUser());
  EXPECT_NE(Await(_service->SignInWithCredential(other)).userId, anonymous) << "deleted with it";
}

class AuthScreens : public GameTest {
 protected:
  static Ref<AuthController> Auth() { return AppliCloudServiceManager::instance->Auth(); }
};

TEST_F(AuthScreens, AFailureShowsItsMessageOrTheCancelPopupAndHidesTheIndicator) {
  int successes = 0;
  // The callback runs on success only, so the counter must stay at 0 through all attempts below.
  // The last argument decides whether a failure shows its message.
  Auth()->SignInWithEmailAndPassword(
      "rin@example.jp", "moon2027", [&](std::string) { ++successes; }, true);
  // Checked before any frame is played: the call itself must raise the indicator.
  EXPECT_TRUE(AppliIndicatorManager::IsShow());
  Play("wait text このメールアドレスは登録されていません\nwait seconds 1");
  EXPECT_FALSE(AppliIndicatorManager::IsShow());
  Play("tap OnClickCloseArea\nwait gone このメールアドレスは登録されていません");

  // Quietly, as deletion signs in.
  Auth()->SignInWithEmailAndPassword(
      "rin@example.jp", "moon2027", [&](std::string) { ++successes; }, false);
  Play("wait seconds 1\nwait idle");
  EXPECT_FALSE(AppliIndicatorManager::IsShow());

  Auth()->SignInWithApple([&](std::string) { ++successes; });
  Play("wait open cancelpopup\ntap 閉じる\nwait closed cancelpopup");
  EXPECT_EQ(successes, 0);

  // Emptied so that the journal shows only what the deletion below does.
  Outside().journal.clear();
  Auth()->DeleteUser(AppliEnum::DataTransferType::GOOGLE, "", "");
  EXPECT_FALSE(AppliIndicatorManager::IsShow());
  Play("wait frames 2");
  // The text after the check is evaluated only when it fails, so front() is not called on an empty
  // journal.
  EXPECT_TRUE(Outside().journal.empty()) << Outside().journal.front();
}

}  // namespace
}  // namespace ostrel
