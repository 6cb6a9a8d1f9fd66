/*
 * Exercises the whole path of an API request against the fixture's server: building and sealing
 * the post, sending it, reading the reply, and what follows when that fails. A test queues faults
 * first and then posts a request. It steps the engine until the error delegate has recorded the
 * failure and answers with a choice, which decides whether the waiting task resends, yields null
 * or throws. Recorded errors, progress events and the bytes that the server received are then
 * compared with what the choices should have caused.
 */
#include "data/api/endpoints/account_endpoints.h"
#include "engine/core/wait.h"
#include "engine/net/web_request.h"
#include "engine/os/files.h"
#include "engine/text/format_error.h"
#include "service/api/http_manager.h"
#include "service/api/request_signing.h"
#include "service/api/wire_envelope.h"
#include "service/core/crypto_util.h"
#include "service/core/encoding.h"
#include "service/core/vyn_service_connecting_delegate.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_version_info.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using server::Fault;
using enum VynEnum::HttpErrorOperationType;
using Progress = VynServiceConnectingDelegate::DownloadStatus;
using VersionRequest = PlainRequest<BaseAppliPostBody, ResourceVersionResponse>;

// The expected values were computed with the openssl command.
TEST(WireFormat, MatchesFixedVectors) {
  // Seal is given the first 32 characters of the expected text and must put them in front
  // unchanged; the other 24 are Base64 for the 16 encrypted bytes.
  const std::string wire = "a0b1c2d3e4f5g6h7i8j9kAlBmCnDoEpFL7Ta5XMUTDc5EsmqxZfv2w==";
  EXPECT_EQ(WireEnvelope::Seal(R"({"c":{}})", wire.substr(0, 32)), wire);
  EXPECT_EQ(WireEnvelope::Open(wire), R"({"c":{}})");
  EXPECT_EQ(ToBase64(HttpManager::EncryptData(AsBytes("{}"), "abcde")), "/l9OmgKlp8GzxObTroDNGQ==");
  // An empty key means no encryption: the bytes come back as they went in.
  EXPECT_EQ(HttpManager::EncryptData(AsBytes("{}"), ""), ToBytes("{}"));
  // The cipher made of a key is kept; another key makes its own.
  const Bytes other = HttpManager::EncryptData(AsBytes("{}"), "fghij");
  EXPECT_NE(ToBase64(other), "/l9OmgKlp8GzxObTroDNGQ==");
  EXPECT_EQ(ToBase64(HttpManager::EncryptData(AsBytes("{}"), "abcde")), "/l9OmgKlp8GzxObTroDNGQ==");
  EXPECT_EQ(HttpManager::DecryptData(other, "fghij"), ToBytes("{}"));
  EXPECT_THROW(HttpManager::DecryptData(other, "abcde"), CryptoError);
  EXPECT_EQ(MakeAuthorization("p1", "common"), "SY/mcIXSwFUhF+RawlLx35cRYRY=");
  EXPECT_EQ(MakeSignature("user/info", "42", "session"), "Kbu+9f0eOHzBtjTSsbAow1KR45s=");
}

// Counts the calls of OnReceiveData, so that a test can tell a delivered answer from one that only
// ended the task. The flag picks between a request that reports to the player and one that stays
// silent.
class CountingRequest : public VersionRequest {
 public:
  explicit CountingRequest(bool isBackground = false)
      : VersionRequest(kResourceVersionEndpoint), _isBackground(isBackground) {}

  bool IsBackgroundApi() const override { return _isBackground; }
  void OnReceiveData() override { ++received; }

  int received = 0;

 private:
  bool _isBackground;
};

class RequestTest : public ServerTest {
 protected:
  RequestTest() {
    VynServiceErrorDelegate::SetApiErrorDelegate(
        [this](const ApiErrorObject& error) { apiErrors.push_back(error); });
    VynServiceConnectingDelegate::SetDownloadDelegate(
        [this](Progress event) { _events.push_back(event); });
  }

  // Faults queue up: each send to this endpoint takes the next one, and once they are used up the
  // server answers normally.
  void Fail(Fault fault) { Server().Inject("resource/get", std::move(fault)); }
  // Compares with the total number of recorded errors, not with the new ones, so a test that goes
  // on must count further or clear apiErrors first.
  void StepToError(std::size_t count) {
    StepUntil([&] { return apiErrors.size() == count; });
  }
  // Goes through the manager and so names no request; with several waiting, the one that failed
  // last takes the choice. Use the answer of a recorded error to reach a particular one.
  static void Choose(VynEnum::HttpErrorOperationType choice) {
    HttpManager::instance().NetworkErrorOperationAction(choice);
  }

  // Builds a reply that opens properly, so that only its content can be at fault. A body with text
  // is encrypted with the device id as the key and then put in Base64; a missing or empty body is
  // passed on as it is, which keeps the two apart on the wire.
  static Fault Reply(ResponseCommonData common, std::optional<std::string> body) {
    if (body && !body->empty()) {
      body = ToBase64(
          HttpManager::EncryptData(AsBytes(*body), LocalSaveDeviceInfo::Instance().deviceId));
    }
    return Fault::Answer(WireEnvelope::Seal(ToJson(EncryptBaseResponseData{common, body})));
  }

  const std::shared_ptr<CountingRequest> _request = std::make_shared<CountingRequest>();
  std::vector<Progress> _events;
};

TEST_F(RequestTest, FillsTheCommonBlockAndSignsOnlyWithKeysThatItHas) {
  Await(_request->Post());
  const auto first =
      FromJson<EncryptPostData>(WireEnvelope::Open(Server().Requests().at(0).bytes)).c;
  EXPECT_EQ(first.osType + first.market + first.appVersion, "2Google play1.0.0");
  EXPECT_EQ(first.deviceId, LocalSaveDeviceInfo::Instance().deviceId);
  EXPECT_EQ(first.requestId.size(), 64);
  // The joined text is empty only if all four fields are.
  EXPECT_EQ(first.authorization + first.signature + first.maskData + first.masterVersion, "");
  EXPECT_TRUE(_request->ok);
  EXPECT_THAT(_events, testing::ElementsAre(Progress::API_REQUEST_SEND, Progress::API_REQUEST_END));
}

TEST_F(RequestTest, EachFailureWaitsForThePlayerAndARetryResendsTheSameBytes) {
  for (const Fault& fault : {Fault::Cut(), Fault::HttpStatus(503), Fault::Stall(),
                             Fault::ResultCode(700001, "点検中")}) {
    Fail(fault);
  }
  const auto post = _request->Post();
  for (std::size_t count = 1; count <= 4; ++count) {
    StepToError(count);
    // Gives an automatic resend the time to show up in the count of requests below.
    StepSeconds(1);
    ASSERT_EQ(Server().Requests().size(), count) << "nothing resends by itself";
    Choose(RETRY);
  }
  EXPECT_EQ(Await(post)->client_version.size(), 1);
  EXPECT_TRUE(_request->ok);
  EXPECT_EQ(_request->received, 1);
  // Five sends, four that failed and one that was answered, make two events each.
  EXPECT_EQ(_events.size(), 10);
  // The request id is within these bytes, so a resend also carries the id of the first attempt.
  for (const auto& sent : Server().Requests()) EXPECT_EQ(sent.bytes, Server().Requests()[0].bytes);

  EXPECT_TRUE(apiErrors[0].isNetworkError && apiErrors[1].isNetworkError &&
              apiErrors[2].isNetworkError);
  EXPECT_EQ(apiErrors[0].webRequest->Result(), WebResult::kConnectionError);
  EXPECT_EQ(apiErrors[1].webRequest->Result(), WebResult::kHttpError);
  EXPECT_EQ(apiErrors[2].errorMessage, "Request timeout");
  // A result code arrives over a working connection, so it counts as the server's refusal and
  // brings the server's own code and message.
  EXPECT_FALSE(apiErrors[3].isNetworkError);
  EXPECT_EQ(apiErrors[3].resultCode, 700001);
  EXPECT_EQ(apiErrors[3].errorMessage, "点検中");
}

TEST_F(RequestTest, TheTimeOutIsThreeSeconds) {
  Fail(Fault::Delay(2.9));
  Await(_request->Post());
  EXPECT_NEAR(Time::Now(), 2.9, 0.05);

  Fail(Fault::Delay(3.1));
  // The returned task is dropped here, and the request still runs on to its error.
  std::make_shared<CountingRequest>()->Post();
  StepToError(1);
  // Sent at about 2.9, the request gives up three seconds later at 5.9, before the answer that is
  // due at 6.0.
  EXPECT_NEAR(Time::Now(), 5.9, 0.1);
}

TEST_F(RequestTest, EachChoiceReachesTheRequestThatFailed) {
  Fail(Fault::ResultCode(600001));
  const auto failed = _request->Post();
  StepToError(1);
  const auto later = std::make_shared<CountingRequest>();
  // A request that waits for its choice does not hold up another one.
  Await(later->Post());
  Choose(IGNORE_ERROR);
  EXPECT_EQ(Await(failed), nullptr);
  EXPECT_FALSE(_request->ok);
  EXPECT_EQ(_request->received, 0);
  // The common block of the refused answer stays readable although the task yields null.
  EXPECT_EQ(_request->GetResultCommon().r, 600001);

  Fail(Fault::Cut().Times(3));
  std::vector<Task<std::shared_ptr<ResourceVersionResponse>>> posts;
  // One error is already recorded, so counting starts at 2, and posts[i] belongs to apiErrors[i +
  // 1].
  for (std::size_t count = 2; count <= 4; ++count) {
    posts.push_back(std::make_shared<CountingRequest>()->Post());
    StepToError(count);
  }
  apiErrors[1].answer(RETRY);
  EXPECT_NE(Await(posts[0]), nullptr);
  // posts[1] and posts[2] still wait; the choice ends the later one and leaves the other waiting
  // until all are cancelled.
  Choose(GO_TITLE);
  EXPECT_THROW(Await(posts[2]), Cancelled);
  EXPECT_FALSE(posts[1].IsDone());
  AbstractBaseRequest::CancelWaitingRequests();
  EXPECT_THROW(Await(posts[1]), Cancelled);
}

// A closed refusal ends the work that waited on it, unless the work asks to go on; leaving for the
// title is no refusal, and ends even work that would go on.
TEST_F(RequestTest, AClosedRefusalEndsTheWorkThatWaitedUnlessItGoesOn) {
  Fail(Fault::ResultCode(100001).Times(3));
  const auto closed = _request->Post();
  StepToError(1);
  Choose(CLOSE);
  EXPECT_THROW(Await(closed), RequestRefused);
  EXPECT_EQ(_request->received, 0);
  EXPECT_EQ(Server().Requests().size(), 1) << "nothing more of that request happens";

  const auto fallback = std::make_shared<ResourceVersionResponse>();
  const auto goesOn = UnlessRefused(std::make_shared<CountingRequest>()->Post(), fallback);
  StepToError(2);
  apiErrors[1].answer(CLOSE);
  EXPECT_EQ(Await(goesOn), fallback);

  const auto leaves = UnlessRefused(WithoutResult(std::make_shared<CountingRequest>()->Post()));
  StepToError(3);
  AbstractBaseRequest::CancelWaitingRequests();
  EXPECT_THROW(Await(leaves), Cancelled);
  // The three refusals are used up, so this request is answered, and true tells that it was not
  // refused.
  EXPECT_TRUE(Await(UnlessRefused(WithoutResult(std::make_shared<CountingRequest>()->Post()))));
}

// Bytes that are no answer are told as a lost connection is, not as a refusal that would lead to
// the title, and wait for the player; the retry sends the same bytes, whose answer then goes
// through.
TEST_F(RequestTest, AnUnreadableReplyWaitsForARetryAlsoAfterAResend) {
  const ResponseCommonData good = {.t = "2030-01-01 00:00:00"};
  // The first three cannot be opened as an envelope. The last two can, but one holds a body that
  // breaks off and the other a time that cannot be parsed.
  for (const Fault& fault : {Fault::Damage(), Fault::Answer("{}"), Fault::Answer("short"),
                             Reply(good, "{"), Reply({.t = "noon"}, "{}")}) {
    // The cut comes first so that the unreadable reply meets a resend and not the first attempt.
    Fail(Fault::Cut());
    Fail(fault);
    apiErrors.clear();
    const std::size_t sentBefore = Server().Requests().size();
    const auto request = std::make_shared<CountingRequest>();
    const auto post = request->Post();
    StepToError(1);
    Choose(RETRY);
    StepToError(2);
    StepSeconds(1);
    ASSERT_FALSE(post.IsDone()) << "it waits for the player";
    EXPECT_TRUE(apiErrors[1].isNetworkError);
    EXPECT_NE(apiErrors[1].webRequest->Result(), WebResult::kHttpError);
    EXPECT_FALSE(apiErrors[1].errorMessage.empty());
    Choose(RETRY);
    EXPECT_EQ(Await(post)->client_version.size(), 1);
    EXPECT_TRUE(request->ok);
    EXPECT_EQ(request->received, 1);
    // Three sends: the cut one, the one with the unreadable reply and the one that went through.
    EXPECT_EQ(Server().Requests().size(), sentBefore + 3);
  }
  // Passed over, it yields no part of what it read.
  Fail(Reply(good, R"({"client_version":[{},{}],)"));
  // This delegate answers from within the callback, so the choice is made before the delegate has
  // returned. The body above holds two whole rows before it breaks off, and neither may come
  // through.
  VynServiceErrorDelegate::SetApiErrorDelegate(
      [](const ApiErrorObject& error) { error.answer(IGNORE_ERROR); });
  const auto ignored = std::make_shared<CountingRequest>();
  EXPECT_EQ(Await(ignored->Post()), nullptr);
  EXPECT_FALSE(ignored->ok);
  EXPECT_EQ(ignored->received, 0);
}

TEST_F(RequestTest, TellsNoBodyFromAnEmptyOneAndTakesTheServersTime) {
  const ResponseCommonData common = {.r = -1, .t = "2001-01-01 00:00:00"};
  // A missing and an empty body both yield no response, while the text "null" is a body and yields
  // one. The request counts as ok in all three cases.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, false}, {"", false}, {"null", true}};
  for (const auto& [body, yieldsBody] : cases) {
    Fail(Reply(common, body));
    const auto request = std::make_shared<CountingRequest>();
    EXPECT_EQ(Await(request->Post()) != nullptr, yieldsBody);
    EXPECT_TRUE(request->ok);
    EXPECT_EQ(request->GetOriginalBodyJson(), body.value_or(""));
  }
  Time::SkipWallClock(std::chrono::days(1));
  // The clock runs on from the time in the last reply: one skipped day after 2001-01-01 gives
  // 2001-01-02.
  EXPECT_EQ(HttpManager::GetServerTime(), std::chrono::sys_days(std::chrono::year(2001) / 1 / 2));
}

TEST_F(RequestTest, ABackgroundRequestTellsNobodyAndNeverWaits) {
  Fail(Fault::Cut());
  Fail(Fault::Damage());
  Fail(Reply({.r = 300001}, R"({"client_version":[{},{}]})"));
  // The rows are the cut, the damaged reply, the refusal and a normal answer. Callers get a
  // response object even after a failure, with no rows if nothing could be read, so they must look
  // at ok. OnReceiveData is not called even on success.
  for (const auto& [isOk, rows] : {std::pair{false, 0}, {false, 0}, {false, 2}, {true, 1}}) {
    const auto request = std::make_shared<CountingRequest>(true);
    EXPECT_EQ(Await(request->Post())->client_version.size(), rows);
    EXPECT_EQ(request->ok, isOk);
    EXPECT_EQ(request->received, 0);
  }
  EXPECT_TRUE(apiErrors.empty() && _events.empty());
}

TEST_F(RequestTest, DamagedSavedVersionsAreResetAndTheRequestGoesOn) {
  ReplaceFile(LocalSaveVersionInfo::GetFilePath(), AsBytes("garbage"));
  // With the backup damaged too there is nothing to restore from, so the versions are dropped,
  // with a single report for both files.
  ReplaceFile(LocalSaveVersionInfo::GetBackUpFilePath(), AsBytes("garbage"));
  EXPECT_NE(Await(_request->Post()), nullptr);
  EXPECT_FALSE(FileExists(LocalSaveVersionInfo::GetFilePath()));
  EXPECT_EQ(TakeReports().size(), 1);
}

}  // namespace
}  // namespace ostrel
