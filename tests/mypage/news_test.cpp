/*
 * Checks how notices are parsed, filtered, sorted, dated and marked as read. The markup test needs
 * no fixture; NewsTest points the static news address at a test server and compares what
 * StaticInformationLoader reads there with what the logged-in information endpoints answer.
 * NewsAtHome drives the popup through scripted taps and reads the badges back from the scene. The
 * two sources give different sets of notices on purpose, so an expected list depends on which one
 * a test asked.
 */
#include <map>
#include <set>

#include "data/api/endpoints/home_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/rules/information_markup.h"
#include "data/stores/user_info.h"
#include "engine/os/desktop.h"
#include "engine/scene/scene.h"
#include "engine/text/strings.h"
#include "mypage/home/mypage_page.h"
#include "mypage/information_define.h"
#include "mypage/information_loader.h"
#include "mypage/information_popup.h"
#include "mypage/news/external_link_popup.h"
#include "shell/appli_environment.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/server_test.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using namespace InformationMarkup;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> IdsOf(const Rows<InformationModel>& notices) {
  std::vector<std::string> ids;
  for (const auto& notice : notices) ids.push_back(notice->id);
  return ids;
}

TEST(NewsMarkup, TaggedLinesPartThePlainOnes) {
  using enum BlockKind;
  EXPECT_THAT(Parse(""), IsEmpty());
  // Both "\r\n" and a lone "\r" end a line and come out as "\n". The space before "## b" keeps
  // that line plain, "#cards" still counts as a Card, and the unknown "#other" stays text. Plain
  // lines in a row join into one block and keep their line ends, while a tagged line loses its
  // own.
  EXPECT_THAT(
      Parse("a\r\n ## b\r###c\n#card 1,2\n#cards\n#other\n"),
      ElementsAre(Block{PlainText, "a\n ## b\n"}, Block{MiddleHeader, "###c"},
                  Block{Card, "#card 1,2"}, Block{Card, "#cards"}, Block{PlainText, "#other\n"}));
  // The tag goes together with the one space after it, so a second space survives. A tag with no
  // text after it leaves an empty string.
  EXPECT_EQ(GetTagRemovedText("##  two spaces"), " two spaces");
  EXPECT_EQ(GetTagRemovedText("#banner"), "");
  // A marker opens its tag at one occurrence and closes it at the next. The third "**" therefore
  // opens a colour again, and the single "$$" stays open.
  EXPECT_EQ(ConvertTag("**a__b__**$$c**"),
            "<color=#ff259b>a<size=18>b</size></color><size=22>c<color=#ff259b>");
}

class NewsTest : public ServerTest {
 protected:
  // Members are constructed before this body runs, so the loader already exists when the address
  // is set. It has to read the address on use, not in its constructor.
  NewsTest() { AppliEnvironment::data.staticNewsUrl = Server().Url() + "/news"; }

  std::shared_ptr<StaticInformationLoader> files = std::make_shared<StaticInformationLoader>();
};

TEST_F(NewsTest, NoticesAreFilteredAndSortedWithIdsAsText) {
  const std::string now =
      AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::GetServerDateTime());
  // Builds a notice that differs from a default one in a single field, so that each expectation
  // can be traced to that field.
  const auto notice = [&](std::string id, int InformationModel::* field, int value) {
    const auto made = std::make_shared<InformationModel>();
    made->id = std::move(id);
    // The same start and end for all of them keeps the date from deciding the order.
    made->startAt = made->endAt = now;
    (*made).*field = value;
    return made;
  };
  using Model = InformationModel;
  const auto sorted = InformationDefine::SortInformationDatas(
      {notice("10", &Model::category, 4), notice("9", &Model::category, 7),
       notice("1", &Model::priority, 5), notice("other os", &Model::targetOs, 1),
       notice("0", &Model::targetUser, 1)});
  // The notice for targetOs 1 is dropped, targetUser 1 leads and priority comes next. "9" before
  // "10" fits ids compared as text from the greatest down, since '9' is above '1'; as numbers in
  // that direction they would swap.
  EXPECT_THAT(IdsOf(sorted), ElementsAre("0", "1", "9", "10"));
  EXPECT_THAT(IdsOf(FilterdDataByTab(sorted, InformationDefine::TabType::Update)),
              ElementsAre("1", "10"));
}

TEST_F(NewsTest, StaticFilesLeaveOutPersonalNoticesAndSurviveAProxysErrorPage) {
  Await(files->UpdateList());
  EXPECT_THAT(IdsOf(files->informationList), ElementsAre("101", "102", "103", "105"));
  EXPECT_FALSE(Await(files->GetDetail("101"))->content.empty());

  // Two faulty answers, for the list and the detail asked below. The list loaded earlier must be
  // emptied rather than kept, and the detail must come back null although the same id had content
  // before.
  Server().Inject("/news/", server::Fault::Answer("<html>").Times(2));
  Await(files->UpdateList());
  EXPECT_THAT(files->informationList, IsEmpty());
  EXPECT_EQ(Await(files->GetDetail("101")), nullptr);
}

// Both lists, and the article, give each notice the date of its own; the home page's once gave
// every one the moment of the player's first look.
TEST_F(NewsTest, ANoticeHasOneDateWhereverItIsListed) {
  Await(files->UpdateList());
  LogIn();
  // The static list was read before this jump and the server is asked after it, so a date taken
  // from the moment of asking would be 30 hours off.
  Time::SkipWallClock(std::chrono::hours(30));
  const auto asked = Post(kInformationListEndpoint);
  ASSERT_NE(asked, nullptr);
  std::map<std::string, std::string> dates;
  for (const auto& notice : asked->information) dates[notice->id] = notice->startAt;
  // Walks the static list, which is the smaller one. at() throws if the server's list lacks one of
  // its ids, which also fails the test.
  for (const auto& notice : files->informationList) {
    EXPECT_EQ(dates.at(notice->id), notice->startAt) << notice->id;
  }
  EXPECT_EQ(Await(files->GetDetail("102"))->startAt, dates.at("102"));
  EXPECT_EQ(Post(kInformationDetailEndpoint, {.id = "102"})->information.at(0)->startAt,
            dates.at("102"));
  // Three different dates show that the comparisons above did not pass merely because all notices
  // shared one.
  EXPECT_THAT((std::set<std::string>{dates.at("101"), dates.at("102"), dates.at("103")}),
              testing::SizeIs(3));
}

// A new player reads the notice for new players first, then the others newest first.
TEST_F(NewsTest, TheNewsRunsNewestFirst) {
  LogIn();
  const auto asked = Post(kInformationListEndpoint);
  ASSERT_NE(asked, nullptr);
  // "105" has the highest id of the five and still comes last, so the ids do not decide here.
  EXPECT_THAT(IdsOf(InformationDefine::SortInformationDatas(asked->information)),
              ElementsAre("104", "103", "102", "101", "105"));
}

TEST_F(NewsTest, ANoticesIdCannotLeaveItsPathSegment) {
  // Joined to the path unescaped, this id would point into a sibling directory.
  EXPECT_EQ(Await(files->GetDetail("../android")), nullptr);
  // A bare "?" would turn whatever is appended into a query, and the id could then still reach
  // article 101.
  EXPECT_EQ(Await(files->GetDetail("101.json?")), nullptr);
}

class NewsAtHome : public GameTest {
 protected:
  // Of the tabs that have a badge, from the left.
  static std::vector<std::string> UnreadCounts() {
    std::vector<std::string> counts;
    const Ref<Node> tabs = Scene::Find<InformationPopup>()->GetNode().Find("tab");
    for (const auto& text : tabs->GetComponentsInChildren<BaseRichText>()) {
      // The tabs hold their captions as rich text too; only texts that read as a number are taken
      // for badges.
      if (ParseInt(text->GetText())) counts.push_back(text->GetText());
    }
    return counts;
  }

  static bool IsButtonMarked() {
    return Scene::Find<MypagePrefabsSceneController>()->GetNode().Find("badgeNews")->ActiveSelf();
  }

  // Rows count from 1, in the order of the tab now shown. It ends back on the list, so calls can
  // follow one another.
  void Read(int row) {
    Play(fmt::format("tap news-title[{}]\ntap OnClickBack\nwait seconds 1", row));
  }
};

TEST_F(NewsAtHome, BadgesCountDownAsArticlesAreRead) {
  Play("tap OnClickNews\nwait idle");
  EXPECT_THAT(UnreadCounts(), ElementsAre("4", "3"));
  // The first is personal, and so is not among the updates.
  Read(1);
  // Reading the personal notice lowers the first badge alone, from 4 to 3.
  EXPECT_THAT(UnreadCounts(), ElementsAre("3", "3"));
  Play("tap OnClickCloseIcon\nwait closed informationpopup");
  EXPECT_TRUE(IsButtonMarked());

  Play("tap OnClickNews\ntap 更新情報");
  for (const int row : {1, 2, 3}) Read(row);
  // The three updates were read under one tab, yet both badges are gone: the tabs share the read
  // state.
  EXPECT_THAT(UnreadCounts(), IsEmpty());
  Play("tap OnClickCloseIcon\nwait closed informationpopup");
  EXPECT_FALSE(IsButtonMarked());
}

TEST_F(NewsAtHome, ALinkOpensOnlyAWebAddress) {
  const auto follow = [&](const std::string& url) {
    ShowPopup<ExternalLinkPopup>(url);
    Play("tap 開く\nwait closed externallinkpopup");
    return Desktop::LastOpenedUrl();
  };
  // The refused address has to come first. LastOpenedUrl keeps the latest address opened, so after
  // the second call it would no longer be empty.
  EXPECT_EQ(follow("file:///etc/passwd"), "");
  EXPECT_EQ(follow("https://a.test/[:playerId]?b=[:playerId]"),
            fmt::format("https://a.test/{0}?b={0}", ServerData::userInfo->user->playerId));
}

}  // namespace
}  // namespace ostrel
