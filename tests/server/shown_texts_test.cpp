#include <functional>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/endpoints/guild_endpoints.h"
#include "data/api/endpoints/profile_endpoints.h"
#include "data/api/endpoints/quest_endpoints.h"
#include "data/api/endpoints/room_endpoints.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kBadRequest = 100001;

class ShownTexts : public ServerTest {
 protected:
  void SetUp() override {
    LogIn();
    // The circle's leader may write its description and post on its board.
    ASSERT_EQ(
        RefusalOf(kGuildCreateEndpoint,
                  {.name = "夜明け", .policyId = 1, .joiningId = 1, .description = "ようこそ"}),
        0);
  }
};

// What the server keeps from a player and shows to others: a visitor's room, a circle's board and
// description, a profile. Each took a turn of direction, a NUL, zero-width and format characters
// and a tab, and showed them back to everyone who read it.
TEST_F(ShownTexts, EveryTextThatOthersReadRefusesControlFormatAndDirectionCharacters) {
  enum Kind { kControl, kBlank, kLines, kPlain };
  const struct {
    std::string text;
    Kind kind;
  } texts[] = {
      {std::string("\u202Eevil\0x", 9), kControl},
      {"\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B", kControl},
      {"星\u202E見", kControl},
      {"\uFEFF星見", kControl},
      {"星\u2066見", kControl},
      {"星\t見", kControl},
      {"星見\u2028", kControl},
      {"\u3000\u3000\u3000", kBlank},
      {"星見\n台", kLines},
      {"星見 台", kPlain},
  };
  const struct {
    const char* name;
    std::function<int(const std::string&)> codeOf;
    bool refusesBlanks;  // A name that shows nothing is none.
    bool takesLines;
  } fields[] = {
      {"room page",
       [this](const std::string& text) {
         return RefusalOf(kRoomHomeSaveNameEndpoint, {.pageIndex = 2, .name = text});
       },
       true, false},
      {"social id",
       [this](const std::string& text) {
         return RefusalOf(kProfileEditTwitterEndpoint, {.twitterId = text});
       },
       true, false},
      {"introduction",
       [this](const std::string& text) {
         return RefusalOf(kProfileEditIntroductionEndpoint, {.introduction = text});
       },
       false, true},
      {"circle description",
       [this](const std::string& text) {
         return RefusalOf(kGuildEditEndpoint,
                          {.name = "夜明け", .policyId = 1, .joiningId = 1, .description = text});
       },
       false, true},
      {"board post",
       [this](const std::string& text) {
         return RefusalOf(kGuildBbsTalkEndpoint, {.bbsType = 1, .message = text});
       },
       false, false},
      // Only its owner reads a deck's name; blanks are a name, as typed.
      {"deck",
       [this](const std::string& text) {
         return RefusalOf(kDeckUpdateEndpoint, {.deckNo = 1, .name = text});
       },
       false, false},
  };
  for (const auto& field : fields) {
    for (const auto& [text, kind] : texts) {
      SCOPED_TRACE(std::string(field.name) + ": " + text);
      const bool refused = kind == kControl || (kind == kBlank && field.refusesBlanks) ||
                           (kind == kLines && !field.takesLines);
      EXPECT_EQ(field.codeOf(text), refused ? kBadRequest : 0);
    }
  }
  const auto page = Post(kRoomHomeGetEndpoint);
  ASSERT_TRUE(page);
  for (const auto& row : page->user_room_page) {
    if (row->pageIndex == 2) EXPECT_EQ(row->name, "星見 台");
  }
}

}  // namespace
}  // namespace ostrel::server
