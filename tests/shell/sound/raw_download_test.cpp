// Sounds and movies on their way from the server, in the running game.
#include "app/game_status.h"
#include "data/api/endpoints/account_endpoints.h"
#include "data/saves/local_save_downloaded_jasrac.h"
#include "engine/audio/audio_system.h"
#include "engine/core/wait.h"
#include "engine/json/json.h"
#include "engine/video/movie_controller.h"
#include "service/core/crypto_util.h"
#include "shell/page/scene_context.h"
#include "shell/sound/appli_movie_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/launch_test.h"

namespace ostrel {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Runs the whole game up to the home page against the test server, so that popups, log requests
// and saves take part as they do in play.
class RawDownloadTest : public LaunchTest {
 protected:
  RawDownloadTest() { PlayToHome(); }

  // The server knows files by the hash of their name, so the fault is set on the hash. It hits one
  // download, and the fetch after it succeeds.
  void DamageNextDownloadOf(std::string_view name) {
    Server().Inject(CryptoUtil::AssetBundleNameToHash(name), Fault::Damage());
  }

  // Settling lets what follows the load, such as the log request or a popup, finish before the
  // test looks.
  void LoadSong(int versionId) {
    Await(AppliSoundManager::instance->LoadMusic(versionId));
    Settle();
  }

  // Each call makes its own controller, so one load cannot overtake another.
  bool LoadMovie(const std::string& path) {
    const auto data = std::make_shared<AppliMovieManager::PlayData>(AppliMovieManager::PlayData{
        .moviePath = path,
        .movieController = Node::Create("movie")->AddComponent<MovieController>()});
    return Await(AppliMovieManager::instance->Load(data));
  }

  // The popup's button leads back to the title, so the test goes on from there. Reading the
  // reports also clears them, which lets a second call expect exactly one again.
  void AcknowledgeTheDamage() {
    Tap("タイトルへ");
    StepUntil([] { return ShownPage() == PageName::kTitle; });
    Settle();
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("is damaged")));
  }
};

TEST_F(RawDownloadTest, ADamagedSongOrMovieIsToldAndThenFetchedAgain) {
  DamageNextDownloadOf("raw/audio/music/music_100320100_acb");
  LoadSong(100320100);
  AcknowledgeTheDamage();
  LoadSong(100320100);
  EXPECT_NE(GetSystem<AudioSystem>().FindCueSheet("music/music_100320100"), nullptr);

  DamageNextDownloadOf("raw/movie/sample_usm");
  // A damaged movie gives false to its caller as well as the popup, whereas a damaged song is seen
  // only through the popup and the report.
  EXPECT_FALSE(LoadMovie("sample"));
  AcknowledgeTheDamage();
  EXPECT_TRUE(LoadMovie("sample"));
}

TEST_F(RawDownloadTest, EachDownloadOfASongIsLoggedOnceAndAFailedLogDisturbsNobody) {
  LoadSong(100320100);
  // The song is already on the device, so this call downloads nothing and must not log again.
  LoadSong(100320100);
  // Set after the first song's log has gone out, so the failure meets only the second song's.
  Server().Inject("log/bgm", Fault::HttpStatus(503));
  LoadSong(100520100);

  std::vector<std::pair<int, int>> songsAndTypes;
  for (const auto& request : Server().Requests("log/bgm")) {
    const auto body = FromJson<LogBgmDownloadPost>(request.BodyJson());
    songsAndTypes.emplace_back(body.bgmId, body.type);
  }
  // The first came with the initial download.
  EXPECT_THAT(songsAndTypes,
              ElementsAre(FieldsAre(1001, 1), FieldsAre(1003, 2), FieldsAre(1005, 2)));
  LocalSaveDownloadedJasrac::Load();
  // The save keeps the full ids, and the song whose log failed is among them.
  EXPECT_THAT(LocalSaveDownloadedJasrac::Instance().downloadedIds,
              ElementsAre(100120100, 100320100, 100520100));
  EXPECT_THAT(CurrentGameStatus().popups, testing::IsEmpty());
}

// A story loads every sheet that its lines name at once, and a voice may be named twice.
TEST_F(RawDownloadTest, SheetsLoadTogetherAndOneAskedForTwiceIsFetchedOnce) {
  constexpr char kVoice[] = "voice/vo_s1010101_07";
  AppliSoundManager& sound = *AppliSoundManager::instance;
  // All three loads have begun before WhenAll waits, so the second request for the voice comes
  // while the first is still under way and must share its download.
  Await(WhenAll(sound.Load(kVoice), sound.Load(kVoice), sound.Load("bgm/bgm_2001")));
  Settle();
  EXPECT_NE(GetSystem<AudioSystem>().FindCueSheet(kVoice), nullptr);
  EXPECT_NE(GetSystem<AudioSystem>().FindCueSheet("bgm/bgm_2001"), nullptr);
  EXPECT_THAT(
      Server().Requests(CryptoUtil::AssetBundleNameToHash("raw/audio/voice/vo_s1010101_07_acb")),
      testing::SizeIs(1));
  EXPECT_THAT(CurrentGameStatus().popups, testing::IsEmpty());
}

}  // namespace
}  // namespace ostrel
