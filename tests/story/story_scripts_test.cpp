#include <set>

#include "data/common/appli_enum/stories.h"
#include "data/master/member_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/story_loader.h"
#include "engine/text/strings.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using AppliEnum::StoryType;

// A script that the player can read through: ids rise from 1, every jump leads to a line, each
// choice has its message and a jump for each caption, and the last line leads nowhere.
void ExpectPlayable(const std::vector<StoryData>& lines, int storyId) {
  SCOPED_TRACE(storyId);
  ASSERT_FALSE(lines.empty());
  std::set<int> ids;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].id, static_cast<int>(i) + 1);
    ids.insert(lines[i].id);
  }
  for (const StoryData& line : lines) {
    SCOPED_TRACE(line.id);
    const auto jumps = Split(line.gotoId, "|", EmptyPieces::Drop);
    for (const std::string& jump : jumps) EXPECT_TRUE(ids.contains(ParseInt(jump).value_or(0)));
    if (!line.choice.empty()) {
      EXPECT_FALSE(line.message.empty());
      EXPECT_EQ(jumps.size(), Split(line.choice, "|").size());
    }
  }
  EXPECT_TRUE(lines.back().gotoId.empty());
}

class StoryScripts : public GameTest {
 protected:
  void Check(StoryType type, int storyId) {
    const auto load = StoryUtil::LoadCsv(type, storyId);
    while (!load.IsDone()) Play("wait frames 1");
    ExpectPlayable(load.Result(), storyId);
  }
};

// The first part's scripts are checked with the player that reads them.
TEST_F(StoryScripts, EveryLaterPartAndEveryMemberStoryHasAScriptThatReadsThrough) {
  using namespace MasterDataAccessor;
  for (const auto& part : storyMainPart.All()) {
    if (part->part == 1) continue;
    for (const auto& chapter : storyMainChapter.All(part->id)) {
      for (const auto& story : storyMainArtist.All(chapter->id))
        Check(StoryType::ARTIST, story->id);
    }
  }
  for (const auto& side : storyMainSideEpisode.All()) Check(StoryType::SIDE, side->id);
  for (const auto& member : member.All()) {
    if (!storyMainProfile.IsExists(member->id)) continue;
    for (const auto& profile : storyMainProfile.All(member->id)) {
      Check(StoryType::PROFILE, profile->id);
    }
  }
}

}  // namespace
}  // namespace ostrel
