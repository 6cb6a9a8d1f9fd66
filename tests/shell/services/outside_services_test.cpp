/*
 * Tests the services around the game, from crash reports and reminders to attribution, permissions
 * and rewarded video, mostly by the lines they leave in the journal of Outside(). Take reads that
 * journal and empties it, so a check sees only what came after the one before. Managers are made
 * from their prefab templates. Reminders are written when the engine is paused, but only after the
 * manager is initialized and the environment is marked as prepared.
 */
#include "shell/services/outside_services.h"

#include <sys/stat.h>

#include "account/user/appli_cloud_service_manager.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/stories.h"
#include "data/rules/stamina_util.h"
#include "data/saves/local_save_setting.h"
#include "data/stores/server_data.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_info.h"
#include "engine/asset/content_folder.h"
#include "engine/audio/audio_source.h"
#include "engine/os/files.h"
#include "engine/scene/scene.h"
#include "engine/template/template.h"
#include "engine/text/strings.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/services/appli_ad_manager.h"
#include "shell/services/appli_native_interface.h"
#include "shell/services/attribution_util.h"
#include "shell/services/crash_report_controller.h"
#include "shell/services/local_notifications.h"
#include "shell/services/notification_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_notification_service.h"
#include "tests/support/private_session_bus.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class OutsideServicesTest : public EngineTest {
 protected:
  OutsideServicesTest() {
    // Room 1 belongs to member 104, who has a talk text of her own, and room 2 to member 999, who
    // has none.
    LoadSampleMasterData({{"/talk/room", R"([{"id":1,"memberId":104},{"id":2,"memberId":999}])"}});
    ServerData::Reset();
  }

  template <class T>
  static Ref<T> StartManager(const std::string& name) {
    return ContentFolder().Resolve<Template>("common/prefabs/manager/" + name)->Instantiate<T>();
  }

  // The journal's lines that start with `prefix`; the journal is then empty.
  static std::vector<std::string> Take(std::string_view prefix) {
    auto lines = std::exchange(Outside().journal, {});
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
  }

  // Pausing is what makes the manager hand in its reminders; resuming at once lets the next call
  // pause again.
  static std::vector<std::string> RemindersOfAPause() {
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    return Take("notification in");
  }

  static Row<UserTalkModel> Talk(std::string id, int roomId, std::chrono::seconds fromNow) {
    auto talk = std::make_shared<UserTalkModel>();
    talk->id = std::move(id);
    talk->talkRoomId = roomId;
    talk->status = static_cast<int>(AppliEnum::TalkStatus::RESERVED);
    talk->reservedAt = AppliDateTimeUtil::DateTimeTostring(ServerData::Now() + fromNow);
    return talk;
  }

  static void ReserveTalk(std::chrono::seconds fromNow) {
    ServerData::userTalk->Update({Talk("talk", 1, fromNow)}, true);
  }

  // As a member it is set up before the constructor's body loads any data, and it lasts until the
  // test is over.
  FreshInstall install;
};

TEST_F(OutsideServicesTest, ErrorsAreReportedOnceInFiveMinutesAndWarningsNever) {
  const auto cloud = StartManager<AppliCloudServiceManager>("applicloudservicemanager_prefab");
  // An id that comes before Initialize must do no harm: the journal then holds the app_open line
  // and nothing else.
  cloud->CrashReport()->SetCrashReportUserId("too early");
  Await(cloud->Initialize());
  EXPECT_THAT(Take(""), ElementsAre("analytics: app_open"));

  ReportWarning("harmless");
  ReportError("first");
  // The first error starts a span of 300 s. The second comes at 299 s and is left out, the third
  // at 301 s and is sent.
  Engine::Current().Step(299);
  ReportError("second");
  Engine::Current().Step(2);
  ReportError("third");
  EXPECT_THAT(
      Take("crash"),
      ElementsAre("crash report: first\n-----------StackTrace-----------\n\n", HasSubstr("third")));
  // Takes out the reports this test made on purpose, so that they are not left for a later reader.
  TakeReports();
}

TEST_F(OutsideServicesTest, RemindersComeInOrderAndKeepTheQuietHours) {
  const auto manager = StartManager<NotificationManager>("notificationmanager_prefab");
  UserModel user;
  user.playerId = "me";
  // One point is missing, so there is a recovery to remind of, and it comes later than the talk in
  // 10 s.
  user.stamina = StaminaUtil::GetMaxAutoRecoveryStaminaValue() - 1;
  user.staminaRecoveredAt = AppliDateTimeUtil::DateTimeTostring(ServerData::Now());
  ServerData::userInfo->Update(user);
  ReserveTalk(10s);
  // The manager exists but is not initialized, so a pause writes nothing although both reminders
  // have a time.
  EXPECT_THAT(RemindersOfAPause(), IsEmpty());

  manager->Initialize();
  // The tables cannot be read while the title page prepares.
  EXPECT_THAT(RemindersOfAPause(), IsEmpty());
  AppliInitialStatusManager::instance().isEnvironmentPrepared = true;
  EXPECT_THAT(RemindersOfAPause(),
              ElementsAre(HasSubstr("in 10 s: 新着トーク: しおん"), HasSubstr("スタミナ")));

  // It is noon.
  LocalSaveSetting::Instance().isNotificateStaminaRecover = false;
  // Counted from noon, 10 h - 1 s is 21:59:59 and is sent, while 10 h is 22:00 and is not; 17 h -
  // 1 s is 04:59:59 and still quiet, while 17 h is 05:00 and is sent. So the quiet hours include
  // their first moment but not their last.
  const std::pair<std::chrono::seconds, bool> cases[] = {
      {10h - 1s, true}, {10h, false}, {17h - 1s, false}, {17h, true}};
  for (const auto& [fromNow, isSent] : cases) {
    ReserveTalk(fromNow);
    EXPECT_EQ(RemindersOfAPause().size(), isSent) << fromNow.count();
  }
  // When this is false the quiet hours no longer hold, and a talk 12 h from noon, at midnight, is
  // sent.
  LocalSaveSetting::Instance().isNotificateMidnight = false;
  ReserveTalk(12h);
  EXPECT_EQ(RemindersOfAPause().size(), 1u);
}

// The desktop shows a reminder in its time while the game is away, and none once it is back.
TEST_F(OutsideServicesTest, RemindersReachTheDesktopAndLeaveItOnTheReturn) {
  // Declared before the service that connects to it, so that the bus is destroyed after the
  // service.
  PrivateSessionBus bus;
  FakeNotificationService desktop(bus.Address());
  Outside().notifications = MakeLocalNotificationCenter(bus.Address());
  const auto manager = StartManager<NotificationManager>("notificationmanager_prefab");
  manager->Initialize();
  AppliInitialStatusManager::instance().isEnvironmentPrepared = true;
  UserModel user;
  user.stamina = 0;
  user.staminaRecoveredAt = AppliDateTimeUtil::DateTimeTostring(ServerData::Now());
  ServerData::userInfo->Update(user);
  ReserveTalk(1s);

  Engine::Current().SetPaused(true);
  // The reminder comes after time that really passes, so the test waits for the desktop instead of
  // stepping the engine.
  ASSERT_TRUE(desktop.WaitUntil([](const auto& fake) { return !fake.Open().empty(); }));
  EXPECT_THAT(desktop.Open(),
              ElementsAre(Field(&FakeNotificationService::Shown::title, "新着トーク")));
  Engine::Current().SetPaused(false);
  ASSERT_TRUE(desktop.WaitUntil([](const auto& fake) { return fake.Open().empty(); }));
  // The stamina's reminder, hours away, was withdrawn before its time.
  EXPECT_EQ(desktop.AllShown().size(), 1u);
}

// Of two talks at the same time, the first in the store speaks; a character without a text of her
// own has the first text of talks.
TEST_F(OutsideServicesTest, TheTalkReminderSpeaksForTheFirstOfTheEarliestTalks) {
  const auto manager = StartManager<NotificationManager>("notificationmanager_prefab");
  manager->Initialize();
  AppliInitialStatusManager::instance().isEnvironmentPrepared = true;
  const struct {
    int firstRoom;
    const char* text;
  } cases[] = {{1, "しおんから"}, {2, "ひかりから"}};
  for (const auto& [firstRoom, text] : cases) {
    // Talk "a" is later and "d" is already past, while "b" and "c" tie at one hour and "b" stands
    // first. 3 - firstRoom gives "c" the other room, 2 for 1 and 1 for 2, so choosing it by
    // mistake would show the other text.
    ServerData::userTalk->Update({Talk("a", 1, 2h), Talk("b", firstRoom, 1h),
                                  Talk("c", 3 - firstRoom, 1h), Talk("d", 1, -1h)},
                                 true);
    EXPECT_THAT(RemindersOfAPause(), ElementsAre(AllOf(HasSubstr("in 3600 s"), HasSubstr(text))))
        << firstRoom;
  }
}

TEST_F(OutsideServicesTest, OnlyMilestonesWithARowReachTheTracker) {
  // Only level 10 has a row; 9 and 11 leave no line.
  for (const int level : {9, 10, 11}) AttributionUtil::LogEvent("USER_LEVEL", level);
  // An empty purchase is not passed on either.
  AttributionUtil::LogEventPurchase({});
  AttributionUtil::LogEventPurchase({120, "JPY", "t1"});
  EXPECT_THAT(Take(""), ElementsAre("attribution: level_10", "attribution: purchase 120 JPY t1"));
}

TEST_F(OutsideServicesTest, TheJournalIsKeptInTheDataFolderWithTheTimeOfEachLine) {
  AttributionUtil::LogEvent("USER_LEVEL", 10);
  // A record with a line break gets one time, before "two"; "lines" follows without any.
  Outside().Record("two\nlines");
  const std::string written = ReadTextFile(install.Folder() / OutsideServices::kJournalFile);
  EXPECT_THAT(Split(written, "\n", EmptyPieces::Drop),
              ElementsAre(MatchesRegex("20[0-9-]+T[0-9:]+Z attribution: level_10"),
                          EndsWith("Z two"), "lines"));
}

// Nothing is written through a link or a second name, and a FIFO is not waited on: the journal is
// then kept in memory alone.
TEST_F(OutsideServicesTest, TheJournalIsDoneWithoutWhenSomethingElseStandsInItsPlace) {
  namespace fs = std::filesystem;
  const TemporaryFolder outside;
  const fs::path journal = install.Folder() / OutsideServices::kJournalFile;
  const fs::path theirs = outside / "theirs";
  const std::function<void()> kPlaces[] = {
      [&] { fs::create_symlink(theirs, journal); },
      [&] { fs::create_hard_link(theirs, journal); },
      [&] { ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0); },
  };
  for (const auto& place : kPlaces) {
    ReplaceFile(theirs, AsBytes("theirs\n"));
    // The place must be free first, since neither a link nor a FIFO can be made where a file
    // already stands, and each round leaves something there.
    fs::remove(journal);
    place();
    // An object of its own, apart from Outside(), so that each round opens the journal anew and
    // meets what was just put there.
    OutsideServices services;
    services.Record("a line");
    EXPECT_THAT(services.journal, ElementsAre("a line"));
    EXPECT_EQ(ReadTextFile(theirs), "theirs\n");
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("keep no journal")));
  }
}

TEST_F(OutsideServicesTest, APermissionIsAskedForOnlyWhileItIsMissing) {
  using namespace AppliNativeInterface;
  // The first request finds the permission missing, returns false and leaves a line; the second
  // returns true and leaves none.
  EXPECT_FALSE(RequestPermission(Authorization::Microphone));
  EXPECT_TRUE(RequestPermission(Authorization::Microphone));
  EXPECT_THAT(Take(""), ElementsAre(HasSubstr("RECORD_AUDIO")));
}

// Says that a video is there but lets it fail from within ShowVideo, so the failure reaches the
// manager before ShowVideo has returned.
class BrokenVideoNetwork : public VideoNetwork {
  void ValidateIntegration() override {}
  void Init(const std::string&) override {}
  bool IsVideoAvailable() const override { return true; }
  void ShowVideo() override { showFailed.Emit(); }
  void OnApplicationPause(bool) override {}
};

TEST_F(OutsideServicesTest, AVideoThatFailsToShowEndsAsOneClosedWithoutReward) {
  Outside().video = std::make_shared<BrokenVideoNetwork>();
  StartManager<AppliSoundManager>("applisoundmanager_prefab")->Initialize();
  const auto ads = StartManager<AppliAdManager>("appliadmanager_prefab");
  ads->Initialize();
  std::string outcome;
  ads->ShowMovieReward([&] { outcome += "rewarded"; }, [&] { outcome += "failed"; });
  EXPECT_EQ(outcome, "failed");
  // A failed video may leave no sound paused, or the game would stay silent after it.
  for (const auto& source : Scene::FindAll<AudioSource>()) EXPECT_FALSE(source->IsPaused());
}

}  // namespace
}  // namespace ostrel
