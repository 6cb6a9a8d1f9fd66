#include "tools/drive/written_forms.h"

#include <gmock/gmock.h>

#include "engine/asset/content_layout.h"
#include "engine/scene/node.h"
#include "tests/support/inline_template.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/runner.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel::drive {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

struct Case {
  const char* text;
  std::vector<std::string> found;
};

TEST(WrittenForms, AnAmountOfFourDigitsOrMoreNeedsItsSeparators) {
  const Case cases[] = {
      {"ステータス 1927", {"1927"}},
      {"ファン 0/10000", {"10000"}},
      {"好きな楽曲で\nスコア50000以上を達成しよう", {"50000"}},
      {"¥4900", {"4900"}},
      {"あと1900", {"1900"}},
      {"+1500pt", {"1500"}},
      {"60000/60000", {"60000", "60000"}},
      {"1500/2000", {"1500", "2000"}},
      {"スコア50,000以上 ファン 0/10,000 999 ×1,234,567", {}},
      // Dates, times and decimals.
      {"2027/01/15 12:00〜2027/12/31 23:59", {}},
      {"2027/1/4", {}},
      {"2027年02月07日", {}},
      {"1.2345%", {}},
      // Ids, addresses and files begin with letters.
      {"この端末のプレイヤー（ID:100000001）の", {}},
      {"http://127.0.0.1:34309/support/faq/index.html", {}},
      {"/tmp/ostrel-7ApOlU/Local/Download/87/9b7d3e659060863e09bae9e73d736f57", {}},
      {"BudouX 日本語モデル（Copyright 2021 Google LLC）", {}},
      // So do those that a code or an id names.
      {"初期化に失敗しました ERROR CODE : 100001", {}},
      {"code 100001", {}},
      {"プレイヤーID：100000001", {}},
      {"ほかのゲーム（プロセス 4242）が使っています", {}},
      // A year alone is no date: its text has to say so.
      {"1990", {"1990"}},
  };
  for (const Case& test : cases) {
    EXPECT_THAT(UngroupedAmounts(test.text), ElementsAreArray(test.found)) << test.text;
  }
}

TEST(WrittenForms, ADayAndADayWithItsTimeHaveOneFormEach) {
  const Case cases[] = {
      {"2027/01/15", {}},
      {"2027/01/31 20:59まで", {}},
      {"1日(2027/01/15〜)", {}},
      {"2027/01/15 12:00 ～ 15:00", {}},
      {"集計期間：2027/1/11 04:00 〜 2027/1/18 03:59", {"2027/1/11 04:00", "2027/1/18 03:59"}},
      {"2027年02月07日 23:59まで", {"2027年02月07日 23:59"}},
      {"2026/12/1 〜 2026/12/31", {"2026/12/1"}},
      {"2027/01/15 12:00:03", {"2027/01/15 12:00:03"}},
      {"2027/1/16 4:00", {"2027/1/16 4:00"}},
      {"2027/01/16 4:00", {"2027/01/16 4:00"}},
      {"2027-01-15", {"2027-01-15"}},
      // A day of the month alone, as a talk's, is no date of this kind.
      {"01/15 12:00", {}},
  };
  for (const Case& test : cases) {
    EXPECT_THAT(DatesOutOfForm(test.text), ElementsAreArray(test.found)) << test.text;
  }
}

// A label that names the form of its dates holds them to it, and to no other.
TEST(WrittenForms, ALabelsOwnFormOfDateIsTheOneItIsHeldTo) {
  struct FormCase {
    const char* form;
    const char* text;
    std::vector<std::string> found;
  };
  const FormCase cases[] = {
      {"yyyy/M/d HH:mm", "集計期間：2027/1/11 04:00 〜 2027/1/18 03:59", {}},
      {"yyyy/M/d HH:mm", "2027/10/25 12:00", {}},
      {"yyyy/M/d HH:mm", "2027/1/16 4:00", {"2027/1/16 4:00"}},
      {"yyyy/M/d H:mm", "2027/1/16 4:00まで", {}},
      {"yyyy/M/d H:mm", "2027/1/16 04:00", {"2027/1/16 04:00"}},
      {"yyyy/M/d H:mm", "2027/01/16 0:00", {"2027/01/16 0:00"}},
      {"yyyy年MM月dd日 HH:mm", "2027年02月07日 23:59まで", {}},
      {"yyyy年MM月dd日 HH:mm", "2027年2月7日 23:59まで", {"2027年2月7日 23:59"}},
      {"yyyy/MM/dd HH:mm:ss", "2027/01/15 12:00:03", {}},
      {"yyyy/MM/dd HH:mm:ss", "2027/01/15 12:00", {"2027/01/15 12:00"}},
      // The game's usual forms are not a named form's.
      {"yyyy/MM/dd HH:mm:ss", "2027/01/15", {"2027/01/15"}},
      {"yyyy/M/d HH:mm", "2027-01-15 12:00:00", {"2027-01-15 12:00:00"}},
  };
  for (const FormCase& test : cases) {
    EXPECT_THAT(DatesOutOfForm(test.text, test.form), ElementsAreArray(test.found))
        << test.form << ": " << test.text;
  }
}

// The check runs after every step of a script, and passes over the figures that a label writes
// plain: those that its template marks, and a number that it was given.
TEST(WrittenForms, AStepThatShowsAFigureOutOfItsLabelsFormFails) {
  TemporaryFolder folder;
  Session session{
      {.dataFolder = folder.Path(),
       .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"}};
  const Ref<Node> screen = CompileInline(R"xml(
<template path="test/screen" inset="0">
  <node name="status" controller="BaseRichText" text="ステータス 1927" y="200" size="400 60"/>
  <node name="id" controller="BaseRichText" text="100000001" plainDigits="true" y="100" size="400 60"/>
  <node name="sale" controller="BaseRichText" text="2027/1/4" size="400 60"/>
  <node name="term" controller="BaseRichText" text="2027/01/04 12:00" dateForm="yyyy/M/d HH:mm"
        y="-100" size="400 60"/>
</template>)xml")
                               ->Instantiate(session.ClearStage());

  const auto failure = [&] {
    try {
      RunSteps(session, "wait frames 1");
    } catch (const StepError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  const std::string first = failure();
  EXPECT_THAT(first, HasSubstr("writes 1927 without separators"));
  EXPECT_THAT(first, HasSubstr("writes the date 2027/1/4 in a form of its own"));
  EXPECT_THAT(first, HasSubstr("writes the date 2027/01/04 12:00 in a form of its own"));
  EXPECT_THAT(first, testing::Not(HasSubstr("100000001")));

  const auto status = screen->Find("status")->GetComponent<BaseRichText>();
  status->SetText(19270);
  screen->Find("sale")->GetComponent<BaseRichText>()->SetText("2027/01/04");
  screen->Find("term")->GetComponent<BaseRichText>()->SetText("2027/1/4 12:00");
  EXPECT_EQ(status->GetText(), "19270");
  EXPECT_EQ(failure(), "");

  // A text put in after the number is held to the separators again.
  status->SetText("ステータス 19270");
  EXPECT_THAT(failure(), HasSubstr("writes 19270 without separators"));
}

}  // namespace
}  // namespace ostrel::drive
