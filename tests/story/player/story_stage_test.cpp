// What lies over what on the stage of a story, as a player reads it.
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "data/rules/story_assets.h"
#include "engine/asset/content_folder.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "tests/fixtures/game_test.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

class StoryStage : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // The part of the visible node of that name that shows; empty when none shows.
  static Rect Shown(std::string_view name) {
    for (const Ref<Node>& node : drive::VisibleNodes()) {
      if (node->Name() == name) return drive::VisibleRect(*node);
    }
    return {};
  }
  static bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersection(other).IsEmpty();
  }
};

// The open menu covered the right end of a narration, and the new word's balloon its left end and
// the face of the figure who spoke next. Hiding the interface left the balloon over the picture,
// beyond the reach of a tap. And a menu once closed never opened again.
TEST_P(StoryStage, TheMenuAndTheNewWordLeaveTheNarrationInSightAndHideWithTheInterface) {
  Play(fmt::format("size {}\nstory play 1010101\nwait text 春。\ntap OnClickOpenClose\nwait idle",
                   GetParam()));
  const Rect narration = Shown("messageSituationDescription");
  ASSERT_FALSE(narration.IsEmpty());
  ASSERT_FALSE(Shown("items").IsEmpty());
  EXPECT_FALSE(Overlap(Shown("items"), narration));

  Play(
      "tap OnClickOpenClose\ntap OnClickNextMask\ntap OnClickNextMask\nwait text ここが……\n"
      "tap OnClickNextMask\ntap OnClickNextMask\nwait text 門の看板\ntap 用語\n"
      "wait text-part 丸い天井に星空\nwait idle");
  const Rect balloon = Shown("balloon");
  ASSERT_FALSE(balloon.IsEmpty());
  EXPECT_FALSE(Overlap(balloon, Shown("messageSituationDescription")));

  // The next lines keep it (it closes when tapped), above the figure who comes in and her words.
  Play(
      "tap OnClickNextMask\ntap OnClickNextMask\nwait text ギィ\ntap OnClickNextMask\n"
      "tap OnClickNextMask\nwait text-part もしかして\nwait idle");
  EXPECT_FALSE(Overlap(Shown("balloon"), Shown("boxAnimator")));
  const Rect screen = Shown("stageMask");
  EXPECT_GE(Shown("balloon").min.y, screen.min.y + screen.Height() * 2 / 3)
      << "the faces lie below the top third";

  Play(
      "tap OnClickOpenClose\ntap 非表示\nwait gone-part 丸い天井に星空\ntap OnClickUIShowMask\n"
      "tap OnClickBalloon\nwait gone-part 丸い天井に星空");
}

// Where the scrolling scene stands at the end of its scroll: in its own shape, covering the stage,
// with the middle of its mirror image on the stage's.
void ExpectTheScrollEndsCoveringTheStage() {
  Ref<Node> wide;
  for (const Ref<Node>& node : drive::VisibleNodes()) {
    if (node->Name() == "wideImage") wide = node;
  }
  ASSERT_TRUE(wide);
  const Vec2 size = wide->Size();
  EXPECT_NEAR(size.x / size.y, 2560.0f / 720.0f, 0.01f) << size.x << "x" << size.y;
  const Vec2 stage = wide->Parent()->Size();
  EXPECT_GE(size.y, stage.y - 0.5f);
  EXPECT_NEAR(wide->AnchoredPosition().x + size.x * 3 / 4, stage.x / 2, 0.5f)
      << "the stage's middle lies on the mirror image's";
  Rect screen;
  for (const Ref<Node>& node : drive::VisibleNodes()) {
    if (node->Name() == "stageMask") screen = drive::VisibleRect(*node);
  }
  EXPECT_EQ(drive::VisibleRect(*wide), screen);
}

// The first scene scrolls from the hill to its mirror image. Stretched to twice the stage, it was
// squeezed at 4:3 into two domes side by side with a tree through one; in any shape it keeps its
// own and covers the stage, which ends on the middle of the mirror image as on a still picture.
TEST_P(StoryStage, AScrollingSceneKeepsItsShapeAndCoversTheStage) {
  Play(fmt::format("size {}\nstory play 1010101\nwait text 春。\nwait seconds 7\nwait idle",
                   GetParam()));
  ExpectTheScrollEndsCoveringTheStage();
}

// A window widened in the middle of the scroll left the scene at the width that it had opened at,
// with a dark strip beside it at the end: a fifth of the frame, from 16:9 to 21:9.
TEST_P(StoryStage, AScrollingSceneCoversAStageWidenedInTheMiddleOfIt) {
  Play(
      fmt::format("size {}\nstory play 1010101\nwait text 春。\nwait seconds 2\nsize 2560x1080\n"
                  "wait seconds 5\nwait idle",
                  GetParam()));
  ExpectTheScrollEndsCoveringTheStage();
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoryStage,
                         testing::Values("1280x720", "1024x768", "2400x1080", "720x1280"));

// A wide scene was the scene beside its mirror image, whose join the scroll passed: two domes and
// a tree through the second building. Mirrored, each column beside the middle has its twin on the
// other side.
TEST(StoryBackdrop, AWideSceneGoesOnPastItsMiddleRatherThanMirroringIt) {
  const ContentFolder content;
  for (const std::string_view bg : {"hill_day_wide", "dome_night_wide"}) {
    const auto sprite = content.Resolve<Sprite>(StoryUtil::GetBgAssetPath(bg, true));
    ASSERT_TRUE(sprite) << bg;
    const Bitmap picture = sprite->GetTexture()->ToBitmap();
    const PixelRect area = sprite->Area();
    const int middle = area.x + area.width / 2;
    double difference = 0;
    int count = 0;
    for (int y = area.y; y < area.y + area.height; y += 4) {
      for (int x = 1; x <= 160; ++x) {
        const auto left = picture.At(middle - x, y);
        const auto right = picture.At(middle + x - 1, y);
        for (int channel = 0; channel < 3; ++channel)
          difference += std::abs(left[channel] - right[channel]);
        ++count;
      }
    }
    EXPECT_GT(difference / count, 24) << bg << " mirrors itself at its middle";
  }
}

}  // namespace
}  // namespace ostrel
