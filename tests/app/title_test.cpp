#include "app/game_status.h"
#include "app/title/environment_util.h"
#include "app/title/popups/terms_of_service_popup.h"
#include "app/title/top_page.h"
#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_notation_version.h"
#include "engine/os/files.h"
#include "server/api/call.h"
#include "server/rules/new_player.h"
#include "service/core/crypto_util.h"
#include "service/resources/download_folder.h"
#include "service/user/local_save_player_info.h"
#include "shell/destinations.h"
#include "tests/fixtures/launch_test.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::SizeIs;
using Title = LaunchTest;

TEST_F(Title, TwoQuickTapsRegisterOnePlayer) {
  StartToTitle();
  TermsOfServicePopup::SaveVersion();
  const auto page = Scene::Find<TopPagePrefabsSceneController>();
  page->OnClickStart();
  page->OnClickStart();
  Settle();
  EXPECT_THAT(Server().Requests("user/register"), SizeIs(1));
}

TEST_F(Title, ChangedTermsShowOnlyTheirOwnLinkAndOnlyUntilAgreed) {
  StartToTitle();
  TermsOfServicePopup::SaveVersion();
  LocalSaveNotationVersion::Instance().SetVersion(TermsOfServicePopup::kPolicyNotationId, 99);
  Tap("OnClickTouchMask");
  Settle();
  EXPECT_THAT(CurrentGameStatus().popups, ElementsAre("termsofserviceupdatepopup_prefab"));
  EXPECT_FALSE(IsReachable("OnClickTerms"));
  EXPECT_TRUE(IsReachable("OnClickPolicy"));

  for (const char* control : {"同意する", "キャンセル", "OnClickTouchMask"}) Tap(control);
  Settle();
  EXPECT_THAT(CurrentGameStatus().popups, ElementsAre("assetdownloadpopup_prefab"));
}

// The download page fetches the members' voices before it starts to count; the end still reaches
// the size that the title promised.
TEST_F(Title, TheFirstDownloadEndsAtTheSizeThatItsPopupPromised) {
  StartToTitle();
  for (const char* control : {"OnClickTouchMask", "同意する"}) Tap(control);
  Settle();
  constexpr std::string_view kPromise = "ダウンロードサイズ : およそ";
  std::string promised;
  for (const auto& node : drive::VisibleNodes()) {
    const std::string text = drive::TextOf(*node);
    if (text.starts_with(kPromise)) promised = text.substr(kPromise.size());
  }
  ASSERT_THAT(promised, testing::EndsWith("MB"));

  Tap("ダウンロード");
  StepUntil([] { return drive::IsTextVisible("100.00%"); });
  EXPECT_TRUE(drive::IsTextVisible("(" + promised + " / " + promised + ")")) << promised;
}

TEST_F(Title, ADamagedCatalogueAfterALoginIsToldAndTheNextTapMendsIt) {
  PlayToHome();
  Server().Inject("catalog.bytes", Fault::Damage());
  Destination::Title();
  // It is the server's, and says so.
  StepUntil([] {
    return drive::IsTextVisible(
        "初期化に失敗しました\nERROR CODE : 106\n\nサーバーから届いたデータが壊れています。\n時間を"
        "おいて、もう一度お試しください。");
  });
  Tap("閉じる");
  Tap("OnClickTouchMask");
  StepUntil([] { return ShownPage() == PageName::kHome; });
}

TEST_F(Title, ADamagedPageOffersOnlyTheTitleAndIsThenFetchedAgain) {
  PlayToHome();
  Destination::Title();
  Settle();
  const std::string name = CryptoUtil::AssetBundleNameToHash(PageName::kHome);
  ReplaceFile(DownloadedFilePath(name), AsBytes("damaged"));
  Tap("OnClickTouchMask");
  StepUntil([] { return IsReachable("タイトルへ"); });
  EXPECT_FALSE(IsReachable("リトライ"));
  Tap("タイトルへ");
  Settle();
  TakeReports();

  Tap("OnClickTouchMask");
  Settle();
  // It is asked for first when it belongs to the initial download.
  if (IsReachable("ダウンロード")) {
    for (const char* control : {"ダウンロード", "OnClickTouchMask"}) Tap(control);
  }
  StepUntil([] { return ShownPage() == PageName::kHome; });
}

template <class Save>
void DamageWithItsBackup() {
  Save::Reset();
  ReplaceFile(Save::GetFilePath(), AsBytes("damaged"));
  ReplaceFile(Save::GetBackUpFilePath(), AsBytes("damaged"));
}

// A save lost with its backup would fail every start alike; the player is told that the device's
// data is damaged, and led to a new start once confirmed (or to a transfer, in the account roads).
TEST_F(Title, ALostSaveIsToldAsDamagedDataAndANewStartOnceConfirmedEndsIt) {
  constexpr char kDamaged[] = "この端末のデータが破損しているため";
  DamageWithItsBackup<LocalSavePlayerInfo>();
  DamageWithItsBackup<LocalSaveNotationVersion>();
  StartToTitle();
  EXPECT_TRUE(drive::IsTextPartVisible(kDamaged));
  // Once told, it is not reported again at each frame while the player chooses.
  TakeReports();
  StepSeconds(2);
  EXPECT_THAT(TakeReports(), testing::IsEmpty());
  Tap("はじめから");
  Tap("キャンセル");
  Settle();
  EXPECT_THAT(CurrentGameStatus().popups, testing::IsEmpty());

  // The next start says the same, and never an error code.
  Tap("OnClickTouchMask");
  StepUntil([&] { return drive::IsTextPartVisible(kDamaged); });
  EXPECT_FALSE(drive::IsTextPartVisible("ERROR CODE"));
  Tap("はじめから");
  StepUntil([] { return drive::IsTextPartVisible("消去したデータは元に戻せません。"); });
  Tap("消去する");
  Settle();
  EXPECT_EQ(ShownPage(), PageName::kTitle);
  EXPECT_THAT(CurrentGameStatus().popups, testing::IsEmpty());
  Tap("OnClickTouchMask");
  Tap("同意する");
  Settle();
  EXPECT_THAT(Server().Requests("user/register"), SizeIs(1));
  EXPECT_THAT(CurrentGameStatus().popups, ElementsAre("assetdownloadpopup_prefab"));
  EXPECT_THAT(TakeReports(), testing::Each(testing::HasSubstr("nor its backup can be read")));
}

// A save that is lost only when the start reads it is told in the same way.
TEST_F(Title, ASaveLostAfterThePreparationIsToldAsDamagedDataToo) {
  StartToTitle();
  DamageWithItsBackup<LocalSavePlayerInfo>();
  Tap("OnClickTouchMask");
  Tap("同意する");
  StepUntil([] { return drive::IsTextVisible("データ引き継ぎ"); });
  EXPECT_FALSE(drive::IsTextPartVisible("ERROR CODE"));
  EXPECT_THAT(TakeReports(), testing::Each(testing::HasSubstr("nor its backup can be read")));
}

TEST_F(Title, DamagedSettingsFromTheServerDoNotStopTheLogin) {
  PlayToHome();
  OnServer([](server::Call& call) {
    call.Me().TableOf<server::StoredSettings>().Single().data =
        R"({"liveSettingData":{"timing":"x"}})";
  });
  Destination::Title();
  Settle();
  Tap("OnClickTouchMask");
  StepUntil([] { return ShownPage() == PageName::kHome; });
  EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("the settings were kept")));
}

TEST_F(Title, AFailureThatNobodyHasShownIsToldWhenItStarts) {
  PlayToHome();
  Destination::Title();
  Settle();
  // A save that cannot be written: its backup's place is taken by a folder that is not empty.
  const std::filesystem::path blocked = LocalSaveInGame::GetBackUpFilePath();
  RemoveFile(blocked);
  CreateFolders(blocked);
  ReplaceFile(blocked / "x", AsBytes("x"));

  // It is a record whose loss costs only itself: the player is told where, and the start goes on.
  Tap("OnClickTouchMask");
  StepUntil([] { return drive::IsTextVisible("保存できませんでした"); });
  EXPECT_TRUE(drive::IsTextPartVisible(
      "データフォルダ/" + blocked.lexically_relative(PersistentDataFolder()).string()));
  Tap("閉じる");
  StepUntil([] { return ShownPage() == PageName::kHome; });
  TakeReports();
}

TEST(DownloadParallelism, IsRoundedUpAndAtLeastOne) {
  EXPECT_EQ(EnvironmentUtil::DownloadParallelism(0.5f, 8), 4);
  EXPECT_EQ(EnvironmentUtil::DownloadParallelism(0.3f, 4), 2);
  EXPECT_EQ(EnvironmentUtil::DownloadParallelism(0, 8), 1);
}

}  // namespace
}  // namespace ostrel
