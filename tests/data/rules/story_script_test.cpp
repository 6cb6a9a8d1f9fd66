/*
 * Checks that a story script is examined as a whole before it plays, and that its single fields
 * are read as intended. FindFault returns a description of the first fault or nothing, and Check
 * throws for the same scripts. Rows go through the real CSV parser, so a malformed row fails
 * before either of them sees it.
 */
#include "data/rules/story_script.h"

#include <gmock/gmock.h>

#include "data/rules/csv_parser.h"
#include "data/rules/story_data.h"

namespace ostrel {
namespace {

using testing::HasSubstr;
using testing::Optional;

// Puts the header in front, so each row must supply all six fields in this order, empty ones
// included.
std::vector<StoryData> Script(std::string_view rows) {
  return CSVParser<StoryData>::Parse(
      fmt::format("id,message,frontImg,bgEffectFront,choice,gotoId\n{}", rows));
}

// Each script has one fault: an unknown scene change, an unknown effect, a line without a message,
// two choices with one target, and targets that no line has or that are not numbers.
TEST(StoryScript, AScriptThatCannotBePlayedNamesItsFirstFaultyLine) {
  const struct {
    std::string_view rows;
    std::string_view fault;
  } cases[] = {
      {"1,a,fade,,,", "場面転換「fade」"},
      {"1,a,,sparkle|2,,", "背景効果「sparkle|2」"},
      {"1,,,,右|左,2|3\n2,b,,,,\n3,c,,,,", "台詞がありません"},
      {"1,a,,,右|左,2\n2,b,,,,", "行き先が足りません"},
      {"1,a,,,右|左,2|9\n2,b,,,,", "行き先「2|9」"},
      {"1,a,,,,7\n2,b,,,,", "行き先「7」"},
      {"1,a,,,,x\n2,b,,,,", "行き先「x」"},
  };
  for (const auto& [rows, fault] : cases) {
    EXPECT_THAT(StoryScript::FindFault(Script(rows)), Optional(HasSubstr(fault))) << rows;
    EXPECT_THROW(StoryScript::Check(Script(rows)), StoryScriptError) << rows;
  }
}

TEST(StoryScript, WhatPlaysIsNoFault) {
  // The last line's jump is never taken, and effects of any family may be named.
  EXPECT_EQ(StoryScript::FindFault(Script("1,a,telop|第一話,38001,,\n2,b,curtainimage,,右|左,1|2\n"
                                          "3,c,,99001,,5")),
            std::nullopt);
  EXPECT_EQ(StoryScript::FindFault({}), std::nullopt);
}

TEST(StoryScript, ReadsScenesJumpsAndChoices) {
  // The text after the second bar is ignored, and a telop without a title is still a telop.
  EXPECT_EQ(StoryScript::ReadFrontImg("telop|星の夜|余り").title, "星の夜");
  EXPECT_EQ(StoryScript::ReadFrontImg("telop").type, StoryScript::SceneChangeType::TELOP);
  EXPECT_EQ(StoryScript::ReadFrontImg("telop").title, "");
  EXPECT_EQ(StoryScript::ReadFrontImg("curtainimage").type, StoryScript::SceneChangeType::CURTAIN);
  EXPECT_EQ(StoryScript::ReadGotoId("12"), 12);
  // A plain jump takes exactly one number, so a list gives no target at all.
  EXPECT_EQ(StoryScript::ReadGotoId("12|13"), std::nullopt);
  // Unreadable targets keep their place as empty entries, so each target still lines up with its
  // choice.
  EXPECT_THAT(StoryScript::ReadChoiceGotoIds("4||x"),
              testing::ElementsAre(4, std::nullopt, std::nullopt));
}

// The second row has two of the six fields. The parser throws instead of skipping it, so the valid
// first row is not returned either.
TEST(StoryScript, AShortRowFailsTheWholeScript) {
  EXPECT_THROW(Script("1,a,,,,\n2,b"), ParseFailedException);
}

}  // namespace
}  // namespace ostrel
