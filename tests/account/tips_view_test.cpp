/*
 * Creates the tips view for one category and follows IsNext, which tells whether the button leads
 * to another picture or closes the view.
 */
#include "account/tutorial/tips_view.h"

#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

using TipsView = WidgetTest;

// The first category has three pictures.
TEST_F(TipsView, AForcedShowingLeadsThroughEveryPictureBeforeItCloses) {
  const auto view = Make<TipsViewController>("<tips-view/>");
  auto context = std::make_shared<TipsViewContext>();
  context->categoryId = 1;
  context->isForceShow = true;
  Await(view->Create(context));
  StepSeconds(0.5);
  // With three pictures there are two steps forward: IsNext holds on the first and second, and is
  // false on the third, where the loop has ended.
  for (const bool isNext : {true, true}) {
    EXPECT_EQ(view->IsNext(), isNext);
    view->OnClickButton();
    StepSeconds(1);
  }
  EXPECT_FALSE(view->IsNext());
}

TEST_F(TipsView, WithoutForceItsButtonClosesFromTheFirstPicture) {
  const auto view = Make<TipsViewController>("<tips-view/>");
  auto context = std::make_shared<TipsViewContext>();
  context->categoryId = 1;
  Await(view->Create(context));
  EXPECT_FALSE(view->IsNext());
}

}  // namespace
}  // namespace ostrel
