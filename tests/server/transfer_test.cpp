// Web requests against the server's content site.
#include "engine/net/web_request.h"
#include "engine/os/file_fault.h"
#include "engine/os/files.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using server::Fault;

// The content that the server hands out: one bundle in the served folder, and a secret at the
// root, outside that folder. The members are built in the order declared, before the constructor's
// body: the folder must exist for the layout, and the bundle must be filled before it is written.
struct SmallContent {
  SmallContent() {
    CreateFolders(layout.ServedAssets() / "ab");
    ReplaceFile(layout.ServedAssets() / "ab/cd", bundle);
    ReplaceFile(layout.root / "secret", AsBytes("secret"));
  }

  TemporaryFolder folder;
  ContentLayout layout{folder.Path()};
  Bytes bundle = Bytes(300'000, 'x');
};

// SmallContent has to stay the first base. Bases are built in order, so the files are in place and
// the layout is valid when ServerTest receives it.
class TransferTest : protected SmallContent, public ServerTest {
 protected:
  TransferTest() : ServerTest(layout) {}

  // Every request writes to the same file. The 120 s allowed are well above the 20 s stall limit,
  // so a stalled answer meets that limit first.
  std::shared_ptr<WebRequest> Download() {
    const auto request = WebRequest::Get(Server().Url() + "/assets/1/Android/ab/cd");
    request->SetDownloadFile(_file);
    request->SetTimeout(120);
    return request;
  }

  // A missing folder counts as empty. Looking at the folder and not just the file also catches a
  // partial file left under another name.
  bool IsFolderEmpty() const {
    return !FolderExists(_file.parent_path()) || std::filesystem::is_empty(_file.parent_path());
  }

  const std::filesystem::path _file = DataFolder() / "new/file";
};

// The sends do not finish while they are being started, and a single step then completes all 40.
TEST_F(TransferTest, ManyDownloadsTakeExactlyOneVirtualFrame) {
  std::vector<Task<>> sends;
  for (int count = 0; count < 40; ++count) sends.push_back(Download()->Send());
  EXPECT_FALSE(sends.front().IsDone());
  Step();
  for (const auto& send : sends) EXPECT_TRUE(send.IsDone());
  EXPECT_EQ(ReadFile(_file), bundle);
}

TEST_F(TransferTest, AFailedDownloadTellsWhyAndLeavesNoFile) {
  const std::pair<Fault, WebResult> cases[] = {{Fault::HttpStatus(403), WebResult::kHttpError},
                                               {Fault::Cut(), WebResult::kConnectionError},
                                               {Fault::Stall(), WebResult::kConnectionError}};
  for (const auto& [fault, result] : cases) {
    Server().Inject("ab/cd", fault);
    const auto request = Download();
    Await(request->Send(), 121);
    EXPECT_EQ(request->Result(), result) << request->Error();
    EXPECT_TRUE(IsFolderEmpty());
  }

  // Fails the first file operation, then the second, and so on. A run in which the fault never
  // fires had fewer operations than that number, so each one has been failed and the loop ends.
  // That last run succeeds and leaves the bundle checked below.
  for (int operation = 1;; ++operation) {
    const FileFault fault(operation);
    const auto request = Download();
    Await(request->Send());
    if (!fault.HasFired()) break;
    EXPECT_NE(request->Result(), WebResult::kSuccess);
    EXPECT_TRUE(IsFolderEmpty());
    TakeReports();  // The server's own reading is among the operations.
  }
  EXPECT_EQ(ReadFile(_file), bundle);
}

// An answer that has stopped coming fails once 20 s pass without a byte, whatever time the
// request asked for: more, none, or less than none, as a table may set.
TEST_F(TransferTest, AStalledAnswerFailsAtTheStallsLimitWhateverTimeIsAskedFor) {
  constexpr double kStallSeconds = 20;
  for (const double asked : {120.0, 0.0, -1.0, 1e9}) {
    SCOPED_TRACE(asked);
    Server().Inject("ab/cd", Fault::Stall());
    const auto request = Download();
    // Replaces the 120 s set by Download.
    request->SetTimeout(asked);
    const double start = Time::Now(Clock::Real);
    const Task<> send = request->Send();
    // One second more than the limit, so a request that misses it fails the test instead of
    // holding it up.
    EXPECT_NO_THROW(StepUntil([&] { return send.IsDone(); }, kStallSeconds + 1));
    EXPECT_NEAR(Time::Now(Clock::Real) - start, kStallSeconds, 0.1);
    EXPECT_EQ(request->Result(), WebResult::kConnectionError);
    EXPECT_EQ(request->Error(), "Request timeout: the answer has stalled");
    EXPECT_TRUE(IsFolderEmpty());
  }
}

// An answer that comes a byte at a time never stalls, and still ends at its whole time's limit:
// the default for none or less, and the longest for more than that.
TEST_F(TransferTest, AnAnswerThatNeverStallsEndsAtItsWholeTime) {
  const std::pair<double, double> cases[] = {{0, WebRequest::kDefaultTimeoutSeconds},
                                             {-1, WebRequest::kDefaultTimeoutSeconds},
                                             {1e9, WebRequest::kLongestTimeoutSeconds}};
  for (const auto& [asked, endsAfter] : cases) {
    SCOPED_TRACE(asked);
    Server().Inject("ab/cd", Fault::Trickle(1));
    const auto request = Download();
    request->SetTimeout(asked);
    const double start = Time::Now(Clock::Real);
    // The wait must outlast the limit under test, which differs from case to case.
    Await(request->Send(), endsAfter + 1);
    EXPECT_NEAR(Time::Now(Clock::Real) - start, endsAfter, 0.1);
    // A shorter message than the stall's, which tells the two limits apart.
    EXPECT_EQ(request->Error(), "Request timeout");
    EXPECT_TRUE(IsFolderEmpty());
  }
}

// The bundle is the limit's length, and one byte less refuses it. An answer that does not say its
// length is cut as it comes, in tests/engine/net.
TEST_F(TransferTest, ADownloadLongerThanItsLimitFailsAndLeavesNoFile) {
  const auto cut = Download();
  // 300000 - 1 gives the 299999 named in the error. A limit equal to the length lets the download
  // through, as the second half shows.
  cut->SetSizeLimit(bundle.size() - 1);
  Await(cut->Send());
  EXPECT_EQ(cut->Result(), WebResult::kConnectionError);
  EXPECT_EQ(cut->Error(), "the answer is longer than 299999 bytes");
  EXPECT_TRUE(IsFolderEmpty());

  const auto whole = Download();
  whole->SetSizeLimit(bundle.size());
  Await(whole->Send());
  EXPECT_EQ(whole->Result(), WebResult::kSuccess) << whole->Error();
  EXPECT_EQ(ReadFile(_file), bundle);
}

TEST_F(TransferTest, AnAbortOrATokenEndsADownloadHalfWay) {
  // The fault has to stay for both downloads below, hence Always.
  Server().Inject("ab/cd", Fault::Stall().Always());
  const auto aborted = Download();
  const auto send = aborted->Send();
  // The stalled answer stops at half its length, and 0.5 is exact in a float, so comparing for
  // equality works.
  StepUntil([&] { return aborted->Progress() == 0.5f; });
  aborted->Abort();
  // A tenth of a second is far below the stall limit, so only the abort can have ended the request
  // in time.
  Await(send, 0.1);
  EXPECT_EQ(aborted->Result(), WebResult::kConnectionError);

  const CancellationSource source;
  const auto cancelled = Download()->Send(source.Token());
  Step(3);
  source.Cancel();
  // A token ends the wait with an exception, where an abort ends it normally and leaves a failed
  // result on the request.
  EXPECT_THROW(Await(cancelled, 0.1), Cancelled);
  EXPECT_TRUE(IsFolderEmpty());
}

TEST_F(TransferTest, NothingOutsideTheContentCanBeFetched) {
  // Encoded dots and slashes that climb out of the content, a folder in place of a file, an
  // encoded NUL after a real name, and the secret by its plain path. The secret does exist, so a
  // 404 means that it was not served.
  for (const char* path : {"/assets/1/Android/..%2f..%2fsecret", "/news/%2e%2e%2f%2e%2e%2fsecret",
                           "/master/1/..%2f..%2fsecret", "/assets/1/Android/ab",
                           "/assets/1/Android/ab/cd%00", "/secret"}) {
    const auto request = WebRequest::Get(Server().Url() + path);
    Await(request->Send());
    EXPECT_EQ(request->Status(), 404) << path;
  }
  // The web client must not read local files either, even one that is there.
  const auto local = WebRequest::Get("file://" + (layout.root / "secret").string());
  Await(local->Send());
  EXPECT_EQ(local->Result(), WebResult::kConnectionError);
}

}  // namespace
}  // namespace ostrel
