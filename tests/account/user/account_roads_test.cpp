// The roads of a transfer and of a deletion through the screens, with the server's answers that
// the player meets on them.
#include <filesystem>
#include <set>

#include "account/user/data_transfer_register_popups.h"
#include "account/user/sign_in_service.h"
#include "account/user/title_transfer_popups.h"
#include "data/api/models/event_models.h"
#include "data/saves/local_save_data_transfer_user_info.h"
#include "data/saves/local_save_user.h"
#include "data/stores/event_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_info.h"
#include "data/stores/user_link.h"
#include "engine/os/file_fault.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "engine/scene/scene.h"
#include "server/api/call.h"
#include "server/rules/new_player.h"
#include "service/core/vyn_file_path.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/header/appli_header.h"
#include "shell/header/appli_header_manager.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

// The link models keep the transfer type as a plain int, so the enum is converted once here.
constexpr int kGoogle = static_cast<int>(AppliEnum::DataTransferType::GOOGLE);
// Stops at the choice of the account, before any outcome, so that each test can append the popup
// it expects: success, or the cancel popup after a refusal.
constexpr char kLinkGoogle[] =
    "tap OnClickMenu\ntap データ引き継ぎ\nwait page data_transfer_content\ntap OnClickGoogle\n"
    "tap テスト用アカウント1\n";
constexpr char kToTheTitle[] = "tap OnClickMenu\ntap タイトルへ\nwait page top_main_content\n";
// Unlike the Google road, this one runs through the success popup and back to the home page.
// LinkByMailUntil cuts it at the confirming tap, so that tap must stay in the text exactly once
// and with its line break.
constexpr char kLinkByMail[] =
    "tap OnClickMenu\ntap データ引き継ぎ\ntap OnClickMail\ntap inputFieldMail\ntype "
    "nagi@example.jp\ntap inputFieldPassword\ntype wave2027\ntap inputFieldPasswordConfirm\ntype "
    "wave2027\ntap 次へ\ntap 設定する\nwait open successpopup\ntap 閉じる\n"
    "wait page mypage_main_content\n";

// Drives the screens with Play scripts and then compares three places that must agree: the stores
// in memory, the save files of the device, and the sign-in service or server. The helpers are
// static and work on the running game's global state.
class AccountRoads : public GameTest {
 protected:
  // What the device holds of the old player, to see that none of it stays.
  static void MarkTheOldPlayer() {
    auto mark = std::make_shared<RankingMyselfModel>();
    mark->eventId = 1;
    mark->ranking = 3;
    ServerData::rankingMyself->Update({mark}, false);
    // One default entry is enough, since ExpectNothingOfTheOldPlayer asks only whether the list is
    // empty.
    TempData::eventLiveDataList.resize(1);
  }

  static void ExpectNothingOfTheOldPlayer() {
    // The event id must be the one that MarkTheOldPlayer stored, 1; for another id the lookup
    // would find nothing even if the ranking had stayed.
    EXPECT_EQ(ServerData::rankingMyself->GetByEventId(1), nullptr);
    EXPECT_TRUE(TempData::eventLiveDataList.empty());
    EXPECT_TRUE(ServerData::userItem->All().empty());
    EXPECT_EQ(ServerData::userLink->GetData(), nullptr);
  }

  // Folders are left out, so an empty folder that remains does not count as a save that was kept.
  static std::set<std::filesystem::path> SaveFiles() {
    std::set<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(VynFilePath::GetLocalSaveDataDir())) {
      if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
  }

  // Asks the sign-in service itself, past the screens, whether the mail account of kLinkByMail
  // exists with its password. Only a SignInError means no; another exception goes through and
  // fails the test.
  static bool SignsInByMail() {
    auto signIn = SignInServiceOf().SignInWithEmailAndPassword("nagi@example.jp", "wave2027");
    try {
      return !Await(std::move(signIn)).userId.empty();
    } catch (const SignInError&) {
      return false;
    }
  }

  // The mail link's road up to its confirmation, then `end` in place of the rest.
  static std::string LinkByMailUntil(std::string_view end) {
    std::string road = kLinkByMail;
    // If the tap were missing from the road, find would give npos and resize would throw, so a
    // changed script fails loudly instead of playing the wrong road.
    road.resize(road.find("tap 設定する\n"));
    return road + std::string(end);
  }

  // Steps the engine by hand until the task is done, because the work moves on only with its
  // frames. Result then hands over the value or throws the task's exception, which SignsInByMail
  // relies on.
  template <class T>
  static T Await(Task<T> task) {
    while (!task.IsDone()) Engine::Current().Step();
    return task.Result();
  }
};

TEST_F(AccountRoads, ALinkThatTheServerRefusesIsNoSuccess) {
  // The failure is used up by the first link/connect. The second attempt below needs no command to
  // lift it and goes through.
  Play(std::string("server fail link/connect code 600001\n") + kLinkGoogle +
       "wait open cancelpopup\nwait idle");
  EXPECT_FALSE(Scene::Find<SuccessPopup>());
  EXPECT_EQ(ServerData::userLink->GetData(), nullptr);
  Play(
      "tap 閉じる\nwait closed cancelpopup\ntap OnClickGoogle\ntap テスト用アカウント1\n"
      "wait open successpopup\ntap 閉じる\nwait page mypage_main_content");
  EXPECT_EQ(ServerData::userLink->GetData()->transferType, kGoogle);
}

// The mail account made for a link that the server refused would keep its address from ever being
// set up again.
TEST_F(AccountRoads, KeyringAMailLinkThatTheServerRefusedCanBeSetUpAgain) {
  // The failure is ordered only after the form is filled in, directly before the confirming tap
  // that sends the link.
  Play(LinkByMailUntil(
      "server fail link/connect code 600001\ntap 設定する\nwait open cancelpopup\nwait idle\n"));
  // The refusal must undo both halves: the account at the sign-in service and the type and
  // password remembered on the device. If the account stayed, the second try would meet an address
  // already in use.
  EXPECT_FALSE(SignsInByMail());
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().type, AppliEnum::DataTransferType::NONE);
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Password(), "");

  // The form behind the popup keeps what was typed, so confirming again is enough.
  Play(
      "tap 閉じる\nwait closed cancelpopup\ntap 設定する\nwait open successpopup\ntap 閉じる\n"
      "wait page mypage_main_content");
  EXPECT_TRUE(SignsInByMail());
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Password(), "wave2027");
  EXPECT_NE(ServerData::userLink->GetData(), nullptr);
}

TEST_F(AccountRoads, KeyringAMailLinkLostOnTheWayToTheTitleCanBeSetUpAgain) {
  // A status 500 leads by way of the error popup to the title, not back to the form. Waiting for
  // idle lets the running work end before the sign-in service is asked.
  Play(
      LinkByMailUntil("server fail link/connect status 500\ntap 設定する\nwait text "
                      "エラーが発生しました。しばらくしてからもう一度お試しください。\n"
                      "tap タイトルへ\nwait page top_main_content\nwait idle\n"));
  EXPECT_FALSE(SignsInByMail());
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().type, AppliEnum::DataTransferType::NONE);

  // The whole road is played again from the home page, with the same address and password, and
  // ends only if the success popup opens.
  Play(std::string("tap OnClickTouchMask\nsettle home\n") + kLinkByMail);
  EXPECT_TRUE(SignsInByMail());
  EXPECT_NE(ServerData::userLink->GetData(), nullptr);
}

TEST_F(AccountRoads, ALocalResetForgetsThePlayerAndSendsNothing) {
  // Noted before the reset, since the device id is the one thing here that must outlive it.
  const std::string deviceId = LocalSaveDeviceInfo::Instance().deviceId;
  Play(kToTheTitle);
  MarkTheOldPlayer();
  // Counted only on the title, so that the sessions opened on the way there do not blur the
  // comparison after the reset.
  const std::size_t sessions = Server().Requests("session/create").size();
  Play(
      "tap OnClickMenuButton\ntap アカウントの作り直し\ntap 作り直す\nwait closed "
      "createaccountpopup\nwait text "
      "この端末のデータを削除しました。タイトル画面をタップすると、新しいプレイヤーとして始まります"
      "。\ntap 閉じる\n"
      "wait closed simplemessagepopup");
  ExpectNothingOfTheOldPlayer();
  EXPECT_EQ(LocalSavePlayerInfo::Instance().playerId, "");
  EXPECT_EQ(LocalSaveUser::Instance().viewId, "");
  EXPECT_EQ(LocalSaveDeviceInfo::Instance().deviceId, deviceId);
  // With the environment no longer prepared, the title has to set it up anew for the next player.
  EXPECT_FALSE(AppliInitialStatusManager::instance().isEnvironmentPrepared);
  EXPECT_EQ(Server().Requests("session/create").size(), sessions);
  // The old player is forgotten by the device only; the server is not asked to delete anything.
  Play("expect requests 0 user/delete");

  // The first player still exists on the server as p000000001, so the next registration receives
  // p000000002.
  Play("tap 閉じる\ntap OnClickTouchMask\ntap 同意する\nsettle home\nexpect player p000000002");
  EXPECT_FALSE(ServerData::userItem->All().empty()) << "the new player's own";
}

TEST_F(AccountRoads, KeyringDeletingTheAccountDeletesItsMailSignIn) {
  // The sign-in is proved to work before the deletion; otherwise its failure afterwards would show
  // nothing.
  Play(kLinkByMail);
  EXPECT_TRUE(SignsInByMail());
  // The book that holds the account is searched for the beginning of the address and for the
  // password, neither of which may stand there in the clear.
  const std::string book = ReadTextFile(
      std::filesystem::path(BuildSettings::Current().signInFolder) / "sign_in_book.json");
  EXPECT_EQ(book.find("nagi"), std::string::npos) << book;
  EXPECT_EQ(book.find("wave2027"), std::string::npos) << book;

  Play(kToTheTitle);
  // The extra tap on the server option is what separates this road from the local reset, which
  // leaves the server alone.
  Play(
      "tap OnClickMenuButton\ntap アカウントの作り直し\ntap サーバーのアカウントも削除する\n"
      "tap 作り直す\nwait closed createaccountpopup\nwait idle\nexpect player");
  EXPECT_FALSE(SignsInByMail());
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Password(), "");
}

TEST_F(AccountRoads, KeyringARefusedRemovalKeepsTheLinkAndItsSignIn) {
  Play(kLinkByMail);
  // The server is asked first, and only its consent may remove anything. After the refusal the
  // popup is still open, and the link, the mail account and the saved password are all untouched.
  Play(
      "tap OnClickMenu\ntap データ引き継ぎ\ntap 設定を解除\nserver fail link/disconnect code "
      "600001\n"
      "tap 解除する\nwait idle\nwait open resetpopup");
  EXPECT_NE(ServerData::userLink->GetData(), nullptr);
  EXPECT_TRUE(SignsInByMail());
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Password(), "wave2027");

  // Tapped again in the same popup: the failure is used up, so this time all three go together.
  Play("tap 解除する\nwait text 引き継ぎ設定を解除しました\nwait closed resetpopup");
  EXPECT_EQ(ServerData::userLink->GetData(), nullptr);
  EXPECT_FALSE(SignsInByMail());
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().Password(), "") << "nothing left to keep";
}

TEST_F(AccountRoads, DeletingAnAccountLinkedThroughGoogleKeepsThatSignIn) {
  Play(std::string(kLinkGoogle) + "wait open successpopup\ntap 閉じる\n" + kToTheTitle);
  // Noted while the link exists, to be compared with the id that the same Google account yields
  // after the deletion.
  const std::string signIn = SignInServiceOf().CurrentUser()->userId;
  // The first try is refused at session/create: the message appears, the popup opens again and the
  // player is still p000000001. The second tap meets no failure and deletes the account.
  Play(
      "tap OnClickMenuButton\ntap アカウントの作り直し\ntap サーバーのアカウントも削除する\n"
      "server fail session/create code 600001\ntap 作り直す\nwait idle\n"
      "wait text アカウントを削除できませんでした。時間をおいて、もう一度お試しください。\ntap "
      "閉じる\n"
      "wait open createaccountpopup\nexpect player p000000001\n"
      "tap 作り直す\nwait closed createaccountpopup\nexpect player");
  const SignInCredential google{.providerId = SignInService::kGoogleProviderId,
                                .idToken = LocalGoogleIdToken("test-account-1")};
  // The service gives a fresh id to a credential it does not know, so an equal id shows that the
  // entry was not deleted. A mail account, in contrast, is removed with its player.
  EXPECT_EQ(Await(SignInServiceOf().SignInWithCredential(google)).userId, signIn);
}

// The sign-in id alone hands the account over, so it may lie only in the server's own records; and
// another user of the machine may read none of the player's files, logs included.
TEST_F(AccountRoads, ASignInLeavesItsIdWithTheServerAloneAndNoFileToOtherUsers) {
  Play(std::string(kLinkGoogle) + "wait open successpopup\ntap 閉じる\n" + kToTheTitle);
  // What must not be found outside the server's folder: the id given by the sign-in service, the
  // name of the Google test account, and the player's common key.
  const std::string secrets[] = {SignInServiceOf().CurrentUser()->userId, "test-account-1",
                                 LocalSavePlayerInfo::Instance().commonKey};
  const std::filesystem::path folder = PersistentDataFolder();
  const std::filesystem::path serverFolder = folder / "server";
  // Without these two files the walk below could pass with nothing to look at, so their presence
  // is required first.
  ASSERT_TRUE(FileExists(folder / "outside.log"));
  ASSERT_TRUE(FileExists(serverFolder / "sign_in/sign_in_book.json"));
  // Covers reading, writing and executing for the group and for others; the owner's own bits are
  // not judged.
  constexpr auto kOthers = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
  // The folder is checked by itself, because the recursive iterator yields only what lies inside
  // it.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & kOthers, std::filesystem::perms::none);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    EXPECT_EQ(entry.status().permissions() & kOthers, std::filesystem::perms::none) << entry;
    // The slash at the end keeps a neighbour such as "server-old" from passing as the server's
    // folder. Permissions are checked before the skip, so the server's files are held to them too;
    // only their content is exempt.
    const bool isServers = entry.path().string().starts_with(serverFolder.string() + "/");
    if (!entry.is_regular_file() || isServers) continue;
    const std::string content = ReadTextFile(entry.path());
    for (const std::string& secret : secrets) {
      EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << entry;
    }
  }
}

TEST_F(AccountRoads, ATransferBringsThePlayerOfTheSignInAndKeepsOnlyTheDevice) {
  const std::string deviceId = LocalSaveDeviceInfo::Instance().deviceId;
  Play(kToTheTitle);
  // Nobody has linked this sign-in yet.
  Play(
      "tap OnClickMenuButton\ntap データ引き継ぎ\ntap 引き継ぐ\ntap Googleでログイン\n"
      "tap テスト用アカウント2\nwait text "
      "このアカウントにはゲームデータがありません。もう一度お試しください。\ntap 閉じる\n"
      "wait open typeselectpopup");
  // Made directly on the server. The refused attempt above has left the second test account signed
  // in, so CurrentUser gives the id by which the transfer will find this player.
  std::string other;
  Server().Transact([&](server::Call& call) {
    server::Player& player = server::CreatePlayer(call);
    player.User().nickName = "ほしのみお";
    auto& link = player.TableOf<UserLinkModel>().Add();
    link.transferType = kGoogle;
    link.socialId = SignInServiceOf().CurrentUser()->userId;
    other = player.Id();
  });

  // Marked only now, shortly before the takeover, so that the marks are there for it to clear.
  MarkTheOldPlayer();
  // The refused transfer must leave the device with p000000001 and return to the confirmation,
  // where one more tap suffices.
  Play(
      "tap Googleでログイン\ntap テスト用アカウント2\nwait open transferconfirmpopup\n"
      "wait text ほしのみお\nserver fail link/transfer code 600001\ntap 引き継ぐ\nwait idle\n"
      "wait open transferconfirmpopup\nexpect player p000000001");
  Play("tap 引き継ぐ\nwait open completepopup\nwait idle");
  EXPECT_EQ(LocalSavePlayerInfo::Instance().playerId, other);
  EXPECT_EQ(LocalSaveDeviceInfo::Instance().deviceId, deviceId);
  ExpectNothingOfTheOldPlayer();
  EXPECT_EQ(LocalSaveDataTransferUserInfo::Instance().type, AppliEnum::DataTransferType::GOOGLE);
  // Each of the four saves has a main and a back-up path, so at most eight files may remain. The
  // check runs from the files found to this set: a back-up that does not exist is no failure, but
  // a file under another name is.
  std::set<std::filesystem::path> kept;
  for (const std::string_view name :
       {LocalSaveDeviceInfo::kFileName, LocalSavePlayerInfo::kFileName, LocalSaveUser::kFileName,
        LocalSaveDataTransferUserInfo::kFileName}) {
    kept.insert(LocalSaveFile(name).MainPath());
    kept.insert(LocalSaveFile(name).BackUpPath());
  }
  for (const auto& file : SaveFiles()) EXPECT_TRUE(kept.contains(file)) << file;

  Play(
      "tap 閉じる\nwait closed completepopup\ntap 閉じる\nwait closed typeselectpopup\ntap "
      "閉じる\nwait closed topmenupopup\ntap OnClickTouchMask\n"
      "settle home");
  // The ids on the device changed at the takeover; the stores are looked at after the home page is
  // reached, when they hold the new player's data.
  EXPECT_EQ(ServerData::userInfo->user->playerId, other);
  EXPECT_EQ(ServerData::userInfo->user->nickName, "ほしのみお");
}

// A takeover killed at any of its file operations: the next start plays as the player before or as
// the one taken over, never as nobody, which would register a third. Each round takes over the
// other of two linked players, from the title.
TEST_F(AccountRoads, ATakeOverKilledAnywhereLeavesOneOfItsTwoPlayers) {
  // The first player is linked to test account 1. The failed try with account 2 that follows is
  // there to sign that account in, so that its id can be written into the second player's link.
  Play(std::string(kLinkGoogle) + "wait open successpopup\ntap 閉じる\n" + kToTheTitle);
  const std::string first = LocalSavePlayerInfo::Instance().playerId;
  Play(
      "tap OnClickMenuButton\ntap データ引き継ぎ\ntap 引き継ぐ\ntap Googleでログイン\n"
      "tap テスト用アカウント2\ntap 閉じる\nwait open typeselectpopup\ntap 閉じる\n"
      "wait closed typeselectpopup\ntap 閉じる\nwait closed topmenupopup");
  std::string second;
  Server().Transact([&](server::Call& call) {
    server::Player& player = server::CreatePlayer(call);
    auto& link = player.TableOf<UserLinkModel>().Add();
    link.transferType = kGoogle;
    link.socialId = SignInServiceOf().CurrentUser()->userId;
    second = player.Id();
  });

  // Each round breaks one file operation later than the last, and the loop ends with the first
  // takeover that needs fewer operations than that. If a takeover took 12, rounds 1 to 12 would be
  // killed and round 13 would finish.
  for (int operation = 1;; ++operation) {
    SCOPED_TRACE(operation);
    // A killed round may end as either player, so the account to tap is chosen from the one
    // present: account 2 for the first player, account 1 for the second.
    const std::string before = LocalSavePlayerInfo::Instance().playerId;
    Play(std::string(
             "tap OnClickMenuButton\ntap データ引き継ぎ\ntap 引き継ぐ\ntap Googleでログイン\n"
             "tap テスト用アカウント") +
         (before == first ? "2" : "1") + "\nwait open transferconfirmpopup\nwait idle");
    bool isKilled = false;
    {
      // The fault lasts only as long as this object. The block must close before the restart,
      // which needs a working disk, and HasFired must be read inside it.
      const FileFault kill(operation, FileFault::kFromThenOn);
      // Whatever the game goes on to do meets the same dead disk.
      Play(
          "allow error simulated fault\nallow error file not exists\ntap 引き継ぐ\nwait seconds 1");
      isKilled = kill.HasFired();
    }
    // The fault was never reached, so this takeover ran whole and must have changed the player to
    // the other one.
    if (!isKilled) {
      Play("wait open completepopup\nwait idle");
      EXPECT_EQ(LocalSavePlayerInfo::Instance().playerId, before == first ? second : first);
      break;
    }
    // The restart drops what the game held in memory, so the id read next is the one that the
    // files on disk give.
    Play("restart\nwait page top_main_content\nwait idle");
    const std::string after = LocalSavePlayerInfo::Instance().playerId;
    // An empty id is neither of the two and fails here. This is an assertion, since a further
    // round would have no known player to start from.
    ASSERT_TRUE(after == first || after == second) << "plays as \"" << after << '"';
    // The device id has to survive every kill as well; an empty or cut one would not have 40
    // characters.
    EXPECT_EQ(LocalSaveDeviceInfo::Instance().deviceId.size(), 40U);
  }
  // The last round left its completion popup open, so the way home starts by closing it.
  Play(
      "tap 閉じる\nwait closed completepopup\ntap 閉じる\nwait closed typeselectpopup\ntap "
      "閉じる\nwait closed topmenupopup\ntap OnClickTouchMask\n"
      "tap 同意する\nsettle home");
}

// Ways in which the title comes to use only what the application ships, while the game's header
// outlives the downloads that its pictures came with.
struct ShippedOnly {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
  // must differ between cases.
  const char* name;
  // What comes before kToTheTitle, and after it up to the open title menu.
  const char* beforeTheTitle;
  // Has to end with the menu open, as the test goes on by tapping an entry of it.
  const char* toTheTitleMenu;
  // From the title's touch to the home page.
  const char* backIntoTheGame;
};

class ATransferOnTheShippedResources : public AccountRoads,
                                       public testing::WithParamInterface<ShippedOnly> {};

// Nothing made on the title could show the header's pictures. The player taken over gets her
// header when she next enters the game.
TEST_P(ATransferOnTheShippedResources, LeavesTheHeaderToTheGame) {
  // The first part is played while the game is still running, so a failure ordered there is
  // waiting when the title loads.
  Play(std::string(GetParam().beforeTheTitle) + kToTheTitle + GetParam().toTheTitleMenu);
  // Without a header to begin with, finding none after the transfer would prove nothing.
  ASSERT_TRUE(AppliHeaderManager::instance->header()) << "the old player's, kept from the game";
  // Signing in past the screens gives the id of test account 2 at once, without first playing a
  // transfer that finds no player.
  const SignInCredential google{.providerId = SignInService::kGoogleProviderId,
                                .idToken = LocalGoogleIdToken("test-account-2")};
  const std::string socialId = Await(SignInServiceOf().SignInWithCredential(google)).userId;
  std::string other;
  Server().Transact([&](server::Call& call) {
    server::Player& player = server::CreatePlayer(call);
    auto& link = player.TableOf<UserLinkModel>().Add();
    link.transferType = kGoogle;
    link.socialId = socialId;
    other = player.Id();
  });

  Play(
      "tap データ引き継ぎ\ntap 引き継ぐ\ntap Googleでログイン\ntap テスト用アカウント2\n"
      "tap 引き継ぐ\nwait open completepopup\nwait idle");
  EXPECT_FALSE(AppliHeaderManager::instance->header()) << "nothing of the old player stays";
  Play(std::string("tap 閉じる\nwait closed completepopup\ntap 閉じる\nwait closed "
                   "typeselectpopup\ntap 閉じる\nwait closed topmenupopup\n") +
       GetParam().backIntoTheGame);
  EXPECT_EQ(ServerData::userInfo->user->playerId, other);
  // An assertion, because the next line reaches through the header.
  ASSERT_TRUE(AppliHeaderManager::instance->header());
  EXPECT_TRUE(AppliHeaderManager::instance->header()->GetNode().ActiveInHierarchy());
}

// The prefix is left empty, so a case is named LeavesTheHeaderToTheGame/AfterTheCacheIsCleared.
// The ways back differ: after a cleared cache the first touch leads to a download and to the title
// again, and only the second touch enters the game.
INSTANTIATE_TEST_SUITE_P(
    , ATransferOnTheShippedResources,
    testing::Values(
        ShippedOnly{"AfterTheCacheIsCleared", "",
                    "tap OnClickMenuButton\ntap キャッシュクリア\ntap 削除する\n"
                    "wait closed cacheclearpopup\n",
                    "tap OnClickTouchMask\ntap ダウンロード\nwait page top_main_content\n"
                    "tap OnClickTouchMask\nsettle home"},
        ShippedOnly{
            "AfterTheCatalogueCameDamaged", "server fail catalog.bytes damage\n",
            "wait text-part 初期化に失敗しましたERROR CODE : 106\ntap 閉じる\nwait idle\ntap "
            "OnClickMenuButton\n",
            "tap OnClickTouchMask\nsettle home"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
