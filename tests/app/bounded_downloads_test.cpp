// A server that sends more than it said, against a game that must neither keep it nor break.
#include "app/game_status.h"
#include "engine/os/files.h"
#include "service/core/crypto_util.h"
#include "service/resources/download_folder.h"
#include "shell/destinations.h"
#include "shell/page/scene_context.h"
#include "tests/fixtures/launch_test.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using BoundedDownloads = LaunchTest;

// A page file far longer than its catalogue entry, as a transfer without a bound left it, is
// refused unread and removed. The server then sends it too long again, which fails as a download,
// and the retry mends it.
TEST_F(BoundedDownloads, APageLongerThanItsCatalogueEntryIsFetchedAgainAndTheRetryMendsIt) {
  PlayToHome();
  Destination::Title();
  Settle();
  const std::string name = CryptoUtil::AssetBundleNameToHash(PageName::kHome);
  const std::filesystem::path file = DownloadedFilePath(name);
  const Bytes page = ReadFile(file);
  std::filesystem::resize_file(file, std::uintmax_t{6} << 30);

  Tap("OnClickTouchMask");
  StepUntil([] { return IsReachable("タイトルへ"); });
  EXPECT_FALSE(FileExists(file));
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("is longer than its catalogue entry")));
  Tap("タイトルへ");
  Settle();

  Server().Inject(name, Fault::Answer(std::string(page.size() + 1, 'x')));
  Tap("OnClickTouchMask");
  StepUntil([] { return IsReachable("ダウンロード") || IsReachable("リトライ"); });
  if (IsReachable("ダウンロード")) Tap("ダウンロード");
  StepUntil([] { return IsReachable("リトライ"); });
  EXPECT_TRUE(drive::IsTextPartVisible("ダウンロード失敗しました"));
  EXPECT_FALSE(FileExists(file));

  Tap("リトライ");
  StepUntil([] { return ShownPage() == PageName::kHome || IsReachable("OnClickTouchMask"); });
  if (ShownPage() != PageName::kHome) Tap("OnClickTouchMask");
  StepUntil([] { return ShownPage() == PageName::kHome; });
  EXPECT_EQ(ReadFile(file), page);
}

}  // namespace
}  // namespace ostrel
