/*
 * Shows a single text node from markup and checks its size, the place of its ink, the glyphs drawn
 * and the glyphs rasterised. Show builds the text anew, and Draw runs a frame before building the
 * draw list, so that changes to the text are laid out by then.
 */
#include "engine/ui/text.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/screen.h"
#include "engine/render/compositor.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace ostrel {
namespace {

class TextTest : public EngineTest {
 protected:
  void Show(const std::string& attributes) {
    text =
        CompileInline("<template path='test/text' with='Canvas'><node with='Text' font-size='20' " +
                      attributes + "/></template>")
            ->Instantiate()
            ->GetComponentInChildren<Text>();
  }
  // Runs a frame and returns the number of glyphs drawn.
  std::size_t Draw() {
    Step();
    GetSystem<Compositor>().BuildFrame(list);
    // A glyph is a quad of four vertices.
    return list.Vertices().size() / 4;
  }
  static std::size_t AtlasSize() { return GetSystem<GlyphAtlas>().GlyphCount(); }

  Ref<Text> text;
  DrawList list;
};

TEST_F(TextTest, ItsNodeFollowsItsContent) {
  Show("width='100' text='一二三'");
  Step();
  EXPECT_EQ(text->GetNode().Size(), (Vec2{100, 26}));
  text->SetText("一二三四五<size=40>六</size>");
  Step();
  // The five characters fill the first line of 100, and the large one wraps. The lines are 26 and
  // 52 high, 1.3 times their font size, which makes 78; unwrapped they would need 100 + 40.
  EXPECT_EQ(text->GetNode().Size(), (Vec2{100, 78}));
  EXPECT_EQ(text->PreferredWidth(), 140);
}

// What stands beside a text keeps clear of its words, which take less than their node: aligned
// in it, as wide as their characters and as tall as their em boxes, one line above the next.
TEST_F(TextTest, ItsInkIsWhereItsWordsStand) {
  const struct {
    std::string attributes;
    Rect ink;
  } cases[] = {
      {"size='200 60' align='left' text='一二三'", {{-100, -10}, {-40, 10}}},
      {"size='200 60' align='right' text='一二三'", {{40, -10}, {100, 10}}},
      {"size='200 60' align='center' valign='top' text='一二三'", {{-30, 7}, {30, 27}}},
      {"size='40 60' text='一二三'", {{-20, -23}, {20, 23}}},
      {"size='200 60' text=''", {{-100, -30}, {-100, -30}}},
  };
  // The rectangles are relative to the node's centre. A line is 26 high around an em box of 20, so
  // 3 stay free above and below: at the top of a node of 60 the ink runs from 27 to 7. An empty
  // text has an empty rectangle in the lower left corner.
  for (const auto& [attributes, ink] : cases) {
    SCOPED_TRACE(attributes);
    Show(attributes);
    Step();
    const Rect shown = text->InkRect();
    EXPECT_NEAR(shown.min.x, ink.min.x, 1);
    EXPECT_NEAR(shown.max.x, ink.max.x, 1);
    EXPECT_NEAR(shown.min.y, ink.min.y, 1);
    EXPECT_NEAR(shown.max.y, ink.max.y, 1);
  }
}

TEST_F(TextTest, TypewritesCharactersAndNotTags) {
  Show("text='一&lt;color=#f00>二&lt;/color> 三'");
  // The space moves the next character but draws nothing.
  EXPECT_EQ(Draw(), 3u);
  text->SetVisibleCharacters(2);
  EXPECT_EQ(Draw(), 2u);
  EXPECT_THAT(list.Vertices().back().color, testing::ElementsAre(255, 0, 0, 255));
  text->SetLiteral(true);
  // Taken literally, the tags count as well: 12 and 8 characters beside the two words, the space
  // and the word in colour.
  EXPECT_EQ(text->CharacterCount(), 24);
}

TEST_F(TextTest, RasterisesOnceForAScaleTweenAndAgainAtRest) {
  Screen::Resize({1920, 1080});
  Show("text='一二三'");
  text->GetNode().SetLocalScale(0);
  TweenScale(text->GetNode(), 1, 0.5f).SetEase(Ease::OutBack);
  for (int frame = 0; frame < 40; ++frame) Draw();
  // The tween passes through many scales and overshoots 1, yet the atlas gains one entry for each
  // of the three characters. A scale that stays at 0.8 is worth three new ones.
  EXPECT_EQ(AtlasSize(), 3u);
  text->GetNode().SetLocalScale(0.8f);
  for (int frame = 0; frame < 10; ++frame) Draw();
  EXPECT_EQ(AtlasSize(), 6u);
  for (const DrawList::Vertex& vertex : list.Vertices()) {
    // Vertex positions run from -1 to 1 across the 1920 pixels, so half the width turns them into
    // pixels.
    const float pixel = (vertex.position[0] + 1) * 960;
    EXPECT_NEAR(pixel, std::round(pixel), 0.01) << "glyphs lie on whole pixels";
  }
}

}  // namespace
}  // namespace ostrel
