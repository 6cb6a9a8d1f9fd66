/*
 * Injects faults into the server's answers and follows each to its popup, the player's choice and
 * the page where that leads. A table of roads drives one parameterized test; the tests after it
 * look at what the caller of a request gets, at going back through a failing request, and at a
 * download whose error popup is closed by a page change. A fault has to be injected before the
 * step that sends the request it should meet.
 */
#include "app/game_status.h"
#include "data/api/requests/account_requests.h"
#include "shell/page/load_template.h"
#include "tests/shell/page/sample_pages.h"

namespace ostrel {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// One fault and its expected course: the popup that opens, the button tapped in it and the page
// shown afterwards.
struct Road {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores, as GoogleTest demands.
  const char* name;
  Fault fault;
  const char* popup;
  const char* choice;
  // "b" means that the failed page never opened and the player stays on the one before, "c" that
  // the retry got through and the page opened after all.
  const char* endsOn;
  // A choice that only this popup offers, where another popup would also end on the same page.
  const char* alsoOffers = nullptr;
};

const Road kRoads[] = {
    {"CloseOnly", Fault::ResultCode(150000), "simpleerrorpopup_prefab", "閉じる", "b"},
    {"BelowEveryRange", Fault::ResultCode(12345), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"BetweenRanges", Fault::ResultCode(250000), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"AboveEveryRange", Fault::ResultCode(950000), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"GoTitle", Fault::ResultCode(300001), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"AppUpdate", Fault::ResultCode(450000), "updateapppopup_prefab", "閉じる", "b"},
    {"Session", Fault::ResultCode(500002), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"UnknownPlayer", Fault::ResultCode(500001), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"TakenOver", Fault::ResultCode(500004), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"ShortMaintenance", Fault::ResultCode(700001), "maintenancepopup_prefab", "閉じる", "b"},
    {"Maintenance", Fault::ResultCode(700002), "maintenancepopup_prefab", "閉じる",
     PageName::kTitle},
    {"ResourceUpdate", Fault::ResultCode(800001), "updateresourcepopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"HttpStatus", Fault::HttpStatus(500), "simpleerrorpopup_prefab", "タイトルへ",
     PageName::kTitle},
    {"TimeOut", Fault::Stall(), "connectionerrorpopup_prefab", "リトライ", "c"},
    {"TooLong", Fault::Answer(std::string(17 << 20, 'x')), "connectionerrorpopup_prefab",
     "リトライ", "c"},
};

class ErrorOfAPageTask : public SamplePagesTest, public testing::WithParamInterface<Road> {};

TEST_P(ErrorOfAPageTask, ShowsItsPopupAndLeadsOnToAWorkingGame) {
  const Road& road = GetParam();
  SignIn();
  // Two pages are opened first, so that a popup that merely closes leaves "b" on show with "a"
  // still behind it for the back key.
  Open(Page("a"));
  Open(Page("b"));
  Server().Inject("user/info", road.fault);
  const auto page = Page("c");
  page->postsRequest = true;
  OpenPage(page);
  StepUntil([] { return !CurrentGameStatus().popups.empty(); });
  EXPECT_THAT(CurrentGameStatus().popups, ElementsAre(road.popup));
  if (road.alsoOffers) {
    StepSeconds(1);
    EXPECT_TRUE(IsReachable(road.alsoOffers)) << "no " << road.alsoOffers;
  }

  Tap(road.choice);
  Settle();
  EXPECT_EQ(ShownPage(), road.endsOn);
  // The manager's own idea of the current page must agree with what is shown; after a refused "c"
  // it must not go on naming "c".
  EXPECT_EQ(Pages().CurrentSceneName, road.endsOn);
  EXPECT_THAT(CurrentGameStatus().popups, IsEmpty());

  GoBack();
  // The back key has to do something: either the page changes or a popup opens. On "b", for
  // example, it may lead back to "a".
  EXPECT_TRUE(ShownPage() != road.endsOn || !CurrentGameStatus().popups.empty())
      << "a dead back key";
}

INSTANTIATE_TEST_SUITE_P(Roads, ErrorOfAPageTask, testing::ValuesIn(kRoads),
                         [](const auto& info) { return info.param.name; });

using ErrorManager = SamplePagesTest;

// Closing a close-only refusal leaves the player where they are, which the request tells from
// leaving for the title.
TEST_F(ErrorManager, AFeatureResultReachesItsCallerAndAnyOtherEndsTheRequestCancelled) {
  SignIn();
  // This code is left to the caller: the awaited post returns normally with ok false, and no popup
  // opens.
  Server().Inject("user/info", Fault::ResultCode(603001));
  const auto request = std::make_shared<UserInfoRequest>();
  Await(request->Post());
  EXPECT_FALSE(request->ok);
  EXPECT_THAT(CurrentGameStatus().popups, IsEmpty());

  // Both codes make the request fail with an exception, and its type tells them apart:
  // RequestRefused after 100001 is closed, Cancelled after 300001 leads to the title.
  for (const auto& [code, choice, isRefusal] :
       {std::tuple(100001, "閉じる", true), std::tuple(300001, "タイトルへ", false)}) {
    Server().Inject("user/info", Fault::ResultCode(code));
    const auto posted = PostRequest<UserInfoRequest>();
    Tap(choice);
    StepUntil([&] { return posted.IsDone(); });
    EXPECT_TRUE(posted.HasFailed());
    bool isRefused = false;
    try {
      // Rethrows what ended the request. An exception of another type is not caught here and fails
      // the test.
      posted.Result();
    } catch (const RequestRefused&) {
      isRefused = true;
    } catch (const Cancelled&) {
    }
    EXPECT_EQ(isRefused, isRefusal) << code;
    Settle();
  }
}

TEST_F(ErrorManager, AWayBackThatFailsCanBeTakenAgain) {
  SignIn();
  const auto first = Page("a");
  first->postsRequest = true;
  Open(first);
  Open(Page("b"));
  // Injected once "a" and "b" are open, so it strikes the request that "a" posts when the player
  // returns to it. The first attempt therefore stays on "b"; the second meets no fault and
  // arrives.
  Server().Inject("user/info", Fault::ResultCode(100001));
  PressBack();
  Tap("閉じる");
  Settle();
  EXPECT_EQ(ShownPage(), "b");
  GoBack();
  EXPECT_EQ(ShownPage(), "a");
}

TEST_F(ErrorManager, APageChangeThatClosesTheDownloadErrorResumesTheDownloader) {
  Server().Inject("/Android/", Fault::Cut());
  const auto load = LoadTemplate("common/prefabs/view_transitions/talkpageviewtransition_prefab");
  StepUntil([] { return !CurrentGameStatus().popups.empty(); });
  // Nobody taps a retry. Opening the page closes the popup, and the load begun before must still
  // finish with true instead of waiting for an answer to it.
  Open(Page("a"));
  EXPECT_TRUE(Await(load));
}

}  // namespace
}  // namespace ostrel
