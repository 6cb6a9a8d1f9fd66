/*
 * Loads story scripts through the resource manager and checks how much a story still has to
 * download. The fixture writes the files, builds and prepares the resources, and then switches to
 * downloading, so LoadCsv and GetStoryDownloadSize work against a real catalog. Sizes shrink as
 * files arrive, so the order of the calls inside a test matters.
 */
#include "data/rules/story_loader.h"

#include "data/common/appli_enum/stories.h"
#include "data/common/appli_string_util.h"
#include "engine/core/asset.h"
#include "tests/service/resources/resource_test.h"

namespace ostrel {
namespace {

using AppliEnum::StoryType;
using namespace StoryUtil;

class StoryLoaderTest : public ResourceTest {
 protected:
  static constexpr const char* kBackground = "misc/textures/story/bg/hall_jpg";
  static constexpr const char* kVoice = "raw/audio/voice/hello_acb";

  StoryLoaderTest() {
    // Both lines use the same background and voice, which lets the size test catch double
    // counting. The sound "knock" has no file, so it adds nothing to the totals.
    Write("content/misc/story/artist/1010101_csv.csv",
          "id,message,bg,se,voice1\n1,\"a,b\",hall,knock,hello\n2,c,hall,,hello\n");
    // The row has one field under two columns, which makes the script damaged rather than missing.
    Write("content/misc/story/side/3001_csv.csv", "id,message\n1");
    // Only their sizes matter.
    Write(fmt::format("content/{}.txt", kBackground), "a hall");
    Write(fmt::format("content/{}.txt", kVoice), "a greeting");
    Build();
    Prepare();
    Await(AppliResourceManager::SetResourceLoadType(VynEnum::ResourceLoadType::DOWNLOAD));
  }

  // Takes the size from the catalog, as the stored file need not be as long as the text written
  // above.
  static int SizeOf(std::string_view name) {
    return AppliResourceManager::GetCatalogData()->at(Stored(name)).fileSize;
  }
};

TEST_F(StoryLoaderTest, AScriptIsDownloadedAndAMissingOrDamagedOneIsAnError) {
  const std::vector<StoryData> lines = Await(LoadCsv(StoryType::ARTIST, 1010101));
  ASSERT_EQ(lines.size(), 2u);
  // The quoted comma belongs to the message and does not start a new field.
  EXPECT_EQ(lines[0].message, "a,b");
  // A script that does not exist and one that cannot be parsed fail with different exceptions, so
  // a caller can tell them apart.
  EXPECT_THROW(Await(LoadCsv(StoryType::ARTIST, 1010102)), AssetError);
  EXPECT_THROW(Await(LoadCsv(StoryType::SIDE, 3001)), ParseFailedException);
}

TEST_F(StoryLoaderTest, TheDownloadSizeCountsEachMissingFileOnce) {
  StoryDownloadSize size = Await(GetStoryDownloadSize(1010101));
  // The totals hold the background and the voice alone; the script's own file is not part of them.
  EXPECT_EQ(size.withoutVoice, SizeOf(kBackground));
  EXPECT_EQ(size.withVoice, SizeOf(kBackground) + SizeOf(kVoice));

  // What is already downloaded drops out of both totals, which leaves only the voice.
  Await(Download({kBackground}));
  size = Await(GetStoryDownloadSize(1010101));
  EXPECT_EQ(size.withoutVoice, 0);
  EXPECT_EQ(size.withVoice, SizeOf(kVoice));
}

}  // namespace
}  // namespace ostrel
