/*
 * Checks how transition texts are read: which shop tab a text opens, and that unusable texts leave
 * neither tooltip nor indicator behind. It also checks that tag markers pair up across successive
 * texts.
 */
#include "shell/transition_util.h"

#include "data/common/tag_convert_util.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/popup_test.h"

namespace ostrel {
namespace {

using namespace TransitionUtil;
using Transition = PopupTest;

TEST_F(Transition, AShopOpensOnTheTabNamedOrOnItsFirst) {
  LoadMasterTables({{"/shop/common/12", R"([{"id":5},{"id":3}])"}, {"/shop/common/13", "[]"}});
  // Without a tab, the first row in table order wins, so shop 12 gives 5 and not the lower 3. A
  // written 0 is kept as it is, an empty table or an unreadable shop gives 0, and spaces or a plus
  // sign do no harm.
  for (const auto& [text, tab] : {std::pair("SHOP|12", 5),
                                  {"SHOP| +12 ", 5},
                                  {"SHOP|12|0", 0},
                                  {"SHOP||7", 7},
                                  {"SHOP|13", 0},
                                  {"SHOP|abc", 0},
                                  {"SHOP", 0}}) {
    EXPECT_EQ(ShopCommonIdOf(TransitionData::Parse(text)), tab) << text;
  }
}

TEST_F(Transition, WhatLeadsNowhereDoesNothing) {
  for (const char* text : {"", "NONE", "live_main", "|MYPAGE", "SHOP|987654"}) {
    DoTransition(text);
    Settle();
    EXPECT_FALSE(AppliTooltipManager::instance->HasToolTip()) << text;
    EXPECT_FALSE(AppliIndicatorManager::IsShow()) << text;
  }
}

TEST(TagConvert, PairsMarkersAcrossTexts) {
  // The changer remembers whether its tag is open, so the same list must be passed on. Three
  // markers open, close and open again, and the next text's first marker therefore closes.
  std::vector<TagConvertUtil::TagChanger> changers{{"**", "<b>", "</b>"}};
  std::string text = "**一**二**";
  TagConvertUtil::Convert(text, changers);
  EXPECT_EQ(text, "<b>一</b>二<b>");
  text = "三**";
  TagConvertUtil::Convert(text, changers);
  EXPECT_EQ(text, "三</b>");
}

}  // namespace
}  // namespace ostrel
