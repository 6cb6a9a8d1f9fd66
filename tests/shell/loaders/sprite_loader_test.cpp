/*
 * Runs the sprite loaders against a local content server and checks which bundle each of them asks
 * for, and what the image shows when a load succeeds, fails or is given up. Bundles are written
 * and served first, then the loads are awaited one at a time on a single shared image. Since a
 * loader does not say which bundle it used, the width of the picture that arrives identifies it.
 */
#include "shell/loaders/sprite_loader.h"

#include <filesystem>

#include "data/common/appli_enum/cards.h"
#include "data/common/appli_enum/controls.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "service/resources/download_folder.h"
#include "tests/fixtures/master_data.h"
#include "tests/service/resources/resource_test.h"

namespace ostrel {
namespace {

using namespace SpriteLoader;
using namespace AppliEnum;

class Loaders : public ResourceTest {
 protected:
  using Load = std::function<Task<>()>;

  // Serves each bundle with one picture, whose width is its place in the list.
  void Serve(const std::vector<std::string>& bundles) {
    // Widths count from 1 in list order, so the third bundle's picture is three wide and no two
    // bundles in one call share a width.
    for (int width = 1; const std::string& bundle : bundles) {
      Write("content/" + bundle + ".svg",
            Format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='1'/>", width++));
    }
    // The order matters: the server has to start again on the built content before the client
    // prepares against it, and only then are loads switched to downloading.
    Build();
    RestartServer();
    Prepare();
    AppliResourceManager::SetResourceLoadType(VynEnum::ResourceLoadType::DOWNLOAD);
  }

  Load Reward(LoaderReward::RewardData data) {
    // The data is copied into the load because the load runs long after this call has returned.
    return [=, this] { return reward.LoadIconUnitImage(data, image); };
  }

  Ref<Image> image = Node::Create("picture")->AddComponent<Image>();
};

TEST_F(Loaders, AskForTheBundlesThatTheContentServerLists) {
  using ChallengeDataUtil::ChallengeAchievementCategory;
  LoadMasterTables({{"/events", R"([{"id":9,"type":"point"}])"}, {"/talk/room", R"([{"id":4}])"}});
  // Each load is only stored here and runs after its bundle is served. Some names are not the
  // plain argument: background 0 of a profile is common_bg_02, and member 12 with 3 and "f" gives
  // 312f. The event item needs the row of event 9, whose type "point" is part of the path.
  const std::pair<std::string, Load> cases[] = {
      {"misc/textures/bg/common_bg_07_jpg", [&] { return bg.Load(7, image); }},
      {"misc/textures/bg/common_bg_-05_jpg", [&] { return bg.Load(-5, image); }},
      {"misc/textures/bg/common_bg_02_jpg", [&] { return profile.LoadProfileBg(0, image); }},
      {"misc/textures/page/challenge/achieverank_02/03_png",
       [&] {
         return challenge.LoadAchievementRankIcon(3, ChallengeAchievementCategory::LIVE, image);
       }},
      {"misc/textures/member/sd/312f_png", [&] { return member.LoadImageSD(12, 3, "f", image); }},
      {"misc/textures/talkicon/100005_png", [&] { return talk.LoadTalkIconDefault(5, image); }},
      {"misc/textures/talkroomicon/4_png", [&] { return talk.LoadTalkRoomIcon(4, image); }},
      {"misc/textures/banner/l2/a_png",
       [&] { return WithoutResult(common.LoadBanner(BannerSize::L2, "a", image)); }},
      {"misc/animations/page/gacha/texture/shine/3_shine_nr1_png",
       [&] { return gacha.LoadAnimationFolderShine(CardRarity::R, image); }},
      {"misc/textures/page/gacha/gacha_base_rarity_3_png",
       [&] { return gacha.LoadAnimationCardBase(CardRarity::SSR, image); }},
      {"misc/textures/item/0007_png", Reward({RewardType::ITEM, 7})},
      {"misc/textures/currency/110001001_png", Reward({RewardType::CURRENCY, 5})},
      {"misc/textures/circlestamp/12_png", Reward({RewardType::STAMP, 12})},
      {"misc/textures/thumbnail/bg_humi_png", Reward({RewardType::TALKTHEME, 1})},
      {"misc/event/point/9/textures/item/2_png", Reward({RewardType::EVENTITEM, 2, 0, 9})},
      {"misc/textures/page/challenge/thumbnail/exp_02_png",
       Reward({.rewardType = RewardType::ITEM,
               .extraRewardType = ExtraRewardType::CHALLENGE_EXP_LIVE})},
  };
  std::vector<std::string> bundles;
  for (const auto& entry : cases) bundles.push_back(entry.first);
  Serve(bundles);

  // Walks the list in the order in which it was served, so the expected width goes up by one with
  // each case.
  for (int width = 1; const auto& [bundle, load] : cases) {
    Await(load());
    EXPECT_EQ(image->NativeSize().x, width++) << bundle;
  }
}

TEST_F(Loaders, AMissingBundleClearsTheImageAndAFailureLeavesIt) {
  LoadMasterTables({{"/events", "[]"}});
  Serve({"misc/textures/jacket/1_png", "misc/textures/member/ss/1_png"});
  Await(music.LoadJacket(1, image));
  // No event row exists, so this load throws. The picture of jacket 1 must not be lost to it or to
  // the card reward that follows.
  EXPECT_ANY_THROW(Await(events.LoadEventBg(1, image)));
  Await(Reward({RewardType::CARD, 1})());
  EXPECT_TRUE(image->GetSprite());
  // Jacket 2 was never served. That counts as an answer, not an error: the load ends normally and
  // the image is emptied.
  Await(music.LoadJacket(2, image));
  EXPECT_FALSE(image->GetSprite());

  // A load given up before its picture came leaves the image to whatever came after it.
  CancellationSource rank;
  Serve({"misc/textures/circlerank/2_png"});
  Task<> abandoned = guild.LoadImageRank(2, image, rank.Renew());
  // Renewing the source cancels the token it gave out before, so the pending load ends with
  // Cancelled and the image stays empty.
  rank.Renew();
  EXPECT_THROW(Await(std::move(abandoned)), Cancelled);
  EXPECT_FALSE(image->GetSprite());

  // With its image destroyed, a load must end without an error and without asking the server for
  // the bundle.
  image->GetNode().DestroyNow();
  Await(member.LoadImageSs(1, image));
  EXPECT_EQ(Transfers("misc/textures/member/ss/1_png"), 0u);
}

// A picture that cannot be read is named in the log, once however often it is asked for, and the
// image keeps what it showed.
TEST_F(Loaders, APictureThatCannotBeReadIsNamedOnce) {
  const std::string bundle = "misc/textures/jacket/3_png";
  Serve({bundle});
  Await(music.LoadJacket(3, image));
  for (int time = 0; time < 2; ++time) {
    const auto shown = image->GetSprite();
    // Without this the next load could be answered from memory and would not touch the file
    // changed below.
    Await(AppliResourceManager::UnloadAssetBundle(false, true));
    const std::filesystem::path file = DownloadedFilePath(Stored(bundle));
    // One byte too many is enough to make the stored file unreadable.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) + 1);
    EXPECT_ANY_THROW(Await(music.LoadJacket(3, image)));
    EXPECT_EQ(image->GetSprite(), shown);
    const std::vector<std::string> reports = TakeReports();
    if (time == 0) {
      EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("The picture " + bundle)));
    } else {
      EXPECT_THAT(reports, testing::IsEmpty()) << "named once";
    }
    // This load succeeds, so the damaged file is no longer in use. It also leaves a sound file for
    // the second round to damage.
    Await(music.LoadJacket(3, image));
  }
}

}  // namespace
}  // namespace ostrel
