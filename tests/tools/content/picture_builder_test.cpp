/*
 * Builds SVG sources into sprites and judges them by their size and by the pixel in their middle.
 * The tests cover single pictures, folders that become one bundle or atlas, and a template stamped
 * once for each row of joined tables. The last test checks that an error in an included part names
 * the part and not the picture that includes it.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "tests/tools/content/content_project.h"

namespace ostrel::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Adds the area's corner, because a sprite may share its texture with others and need not start at
// 0, 0.
auto Middle(const Sprite& sprite) {
  const PixelRect area = sprite.Area();
  return sprite.GetTexture()->ToBitmap().At(area.x + area.width / 2, area.y + area.height / 2);
}

TEST(PictureBuilder, BuildsSinglePicturesFoldersAndAtlases) {
  const ContentProject project;
  const std::string square = "<svg viewBox='0 0 8 8'><rect width='8' height='8' fill='red'/></svg>";
  // A scale of 2 doubles the pixels to 40 x 20 but leaves the size at 20 x 10. The border is given
  // as in CSS: top, right, bottom, left.
  project.Write("content/ui/panel.svg",
                "<svg width='20' height='10' data-scale='2' data-border='1 2 3 4'/>");
  project.Write("content/ui/icons.bundle/dot.svg", square);
  project.Write("content/ui/notes.atlas/tap.svg", square);
  ASSERT_THAT(project.Build().errors, IsEmpty());

  const auto panel = project.Load<Sprite>("ui/panel");
  EXPECT_EQ(panel->Area(), (PixelRect{0, 0, 40, 20}));
  EXPECT_EQ(panel->Size(), Vec2(20, 10));
  EXPECT_EQ(panel->Style().border.top, 1);
  EXPECT_EQ(panel->Style().border.left, 4);
  // A folder ending in ".bundle" makes one bundle whose pictures are reached after a "#", while
  // one ending in ".atlas" makes an atlas that is asked by name.
  EXPECT_THAT(Middle(*project.Load<Sprite>("ui/icons#dot")), ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(Middle(*project.Load<SpriteAtlas>("ui/notes")->GetSprite("tap")),
              ElementsAre(255, 0, 0, 255));
}

TEST(PictureBuilder, StampsJoinedTablesAndRedrawsOnlyChangedRows) {
  const ContentProject project;
  project.Write("content/_members.txt", "member color\n1 #0000FF\n2 #00FF00");
  project.Write("content/card/_cards.txt", "card member rarity\n10 1 1\n20 2 4\n21 2 0");
  project.Write("content/card/_fill.svg",
                "<svg><rect width='8' height='8' fill='${paint}'/></svg>");
  // Each card is joined to its member through the column that both tables have. Card 21 has rarity
  // 0 and is left out, hence two jobs. Card 20 has rarity 4, so a darker square covers the first:
  // 255 * 0.8 is 204.
  project.Write("content/card/icon.svg", R"(
    <svg width='8' height='8' data-each='_cards.txt /_members.txt' data-if='${rarity}!=0'
         data-bundle='icon/${card}'>
      <include href='_fill.svg' paint='${color}'/>
      <include href='_fill.svg' paint='${color|darken 0.2}' data-if='${rarity}=3 4'/>
    </svg>)");
  EXPECT_EQ(project.Build().jobsRun, 2);
  EXPECT_THAT(Middle(*project.Load<Sprite>("icon/10")), ElementsAre(0, 0, 255, 255));
  EXPECT_THAT(Middle(*project.Load<Sprite>("icon/20")), ElementsAre(0, 204, 0, 255));

  project.Write("content/_members.txt", "member color\n1 #FF0000\n2 #00FF00");
  // Only member 1 has a new colour, so card 10 is drawn again and card 20 is not, though both come
  // from the same template and tables.
  EXPECT_EQ(project.Build().jobsRun, 1);
  EXPECT_THAT(Middle(*project.Load<Sprite>("icon/10")), ElementsAre(255, 0, 0, 255));
}

TEST(PictureBuilder, ErrorsNameThePartAndLine) {
  // The last part is valid, but neither it nor a.svg gives a size, so there a.svg gets the blame.
  const std::pair<std::string, std::string> cases[] = {
      {"<svg>\n<g>\n</svg>", "content/_part.svg:3: "},
      {"<svg>\n<g fill='${hair}'/></svg>", "content/_part.svg:2: there is no variable \"hair\""},
      {"<svg>\n<include href='_x.svg'/></svg>", "content/_part.svg:2: content/_x.svg does not"},
      {"<svg><include href='_part.svg'/></svg>", "content/_part.svg:1: the part includes itself"},
      {"<svg/>", "content/a.svg:1: a picture cannot be 0 x 0"},
  };
  for (const auto& [part, error] : cases) {
    const ContentProject project;
    project.Write("content/a.svg", "<svg><include href='_part.svg'/></svg>");
    project.Write("content/_part.svg", part);
    EXPECT_THAT(project.Build().errors, ElementsAre(StartsWith(error)));
  }
}

}  // namespace
}  // namespace ostrel::content
