#include "shop/shop_util.h"

#include <gmock/gmock.h>

#include "tests/fixtures/widget_test.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel {
namespace {

using enum RewardType;
using testing::ElementsAre;
using testing::HasSubstr;

using ShopIcons = WidgetTest;

TEST_F(ShopIcons, AnIconIsHiddenWhenItsPictureFailsAndOnlyThen) {
  const auto icon = Make<IconUnitComponent>("<icon-unit/>");
  Await(ShopUtil::SetIconUnitItem(icon, ITEM, 140002001, 3, true));
  EXPECT_TRUE(icon->GetNode().ActiveSelf());

  // The next picture to be downloaded arrives damaged, and is refused.
  Server().Inject("/assets/", server::Fault::Damage());
  Await(ShopUtil::SetIconUnitItem(icon, ITEM, 140002002, 3, true));
  EXPECT_FALSE(icon->GetNode().ActiveSelf());
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("misc/textures/item/140002002_png")));

  // A failing load that another replaces before it ends hides nothing.
  Server().Inject("/assets/", server::Fault::Damage());
  const Task<> replaced = ShopUtil::SetIconUnitItem(icon, ITEM, 140002003, 1, true);
  Await(ShopUtil::SetIconUnitItem(icon, ITEM, 140002001, 1, true));
  EXPECT_THROW(Await(replaced), Cancelled);
  EXPECT_TRUE(icon->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace ostrel
