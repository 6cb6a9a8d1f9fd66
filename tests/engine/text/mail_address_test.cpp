/*
 * Checks which texts ParseMailbox accepts as one mailbox and how it divides them. Accepted texts
 * are compared piece by piece with a Reading, and refused ones must give an empty result. The two
 * tables fence the same rules from both sides, so a change to the parser that moves a case from
 * one to the other changes what users can enter.
 */
#include "engine/text/mail_address.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Reading {
  std::string text;
  // Written without its surrounding quotes, and empty when the text has no name before the angle
  // brackets.
  std::string displayName;
  // Unlike the display name, this keeps its quotes and backslashes, since they are part of the
  // address.
  std::string localPart;
  std::string domain;
};

TEST(MailAddress, ReadsEachFormOfAMailbox) {
  // Spaces and parenthesised comments around the parts are dropped, nested ones included. A line
  // break counts as space only when a space follows it; the refused list has one at the very end.
  const Reading readings[] = {
      {"mio@example.jp", "", "mio", "example.jp"},
      {"mio.sakura+live@sub.example.co.jp", "", "mio.sakura+live", "sub.example.co.jp"},
      {"!#$%&'*+-/=?^_`{|}~@example.jp", "", "!#$%&'*+-/=?^_`{|}~", "example.jp"},
      {"mio@localhost", "", "mio", "localhost"},
      {R"("mio sakura"@example.jp)", "", R"("mio sakura")", "example.jp"},
      {R"("a\"b\\c"@example.jp)", "", R"("a\"b\\c")", "example.jp"},
      {R"("a@b"@example.jp)", "", R"("a@b")", "example.jp"},
      {"mio@[192.0.2.1]", "", "mio", "[192.0.2.1]"},
      {"みお@例え.jp", "", "みお", "例え.jp"},
      {"🎵@example.jp", "", "🎵", "example.jp"},
      {"Mio <mio@example.jp>", "Mio", "mio", "example.jp"},
      {R"("Sakura, Mio" <mio@example.jp>)", "Sakura, Mio", "mio", "example.jp"},
      {"桜 みお <mio@example.jp>", "桜 みお", "mio", "example.jp"},
      {"<mio@example.jp>", "", "mio", "example.jp"},
      {" mio@example.jp ", "", "mio", "example.jp"},
      {"(the singer) mio (main)@ example.jp(home)", "", "mio", "example.jp"},
      {"mio@example.jp (a (nested) comment)", "", "mio", "example.jp"},
      {"Mio\r\n <mio@example.jp>", "Mio", "mio", "example.jp"},
  };
  for (const Reading& reading : readings) {
    const auto mailbox = ParseMailbox(reading.text);
    // An assertion, because the lines below dereference the result and must not run on an empty
    // one.
    ASSERT_TRUE(mailbox) << reading.text;
    EXPECT_EQ(mailbox->displayName, reading.displayName) << reading.text;
    EXPECT_EQ(mailbox->localPart, reading.localPart) << reading.text;
    EXPECT_EQ(mailbox->domain, reading.domain) << reading.text;
  }
}

TEST(MailAddress, RefusesWhatIsNotExactlyOneMailbox) {
  const std::string tooLongLocal = std::string(65, 'a') + "@example.jp";
  // The local part has 60 characters, within its limit of 64, so the refusal must come from the
  // length of what follows the @.
  const std::string tooLongAddress = std::string(60, 'a') + "@" + std::string(200, 'b') + ".jp";
  const std::string refused[] = {
      "",
      "mio",
      "mio@",
      "@example.jp",
      "mio@@example.jp",
      "mio@example@jp",
      ".mio@example.jp",
      "mio.@example.jp",
      "mio..sakura@example.jp",
      "mio@example..jp",
      "mio@.example.jp",
      "mio@example.jp.",
      "mio sakura@example.jp",
      "mio@exa mple.jp",
      R"("mio@example.jp)",
      R"("a"b"@example.jp)",
      R"(mi\o@example.jp)",
      "mio@[192.0.2.1",
      "mio@[a[b]",
      "(open mio@example.jp",
      "Mio <mio@example.jp",
      "Mio mio@example.jp>",
      "<mio@example.jp> trailing",
      "mio@example.jp, rin@example.jp",
      "Mio <mio@example.jp>, Rin <rin@example.jp>",
      "J. Doe <j@example.jp>",
      "mio@example.jp\r\n",
      "mio@exam\nple.jp",
      "mio\x7f@example.jp",
      "mio\xE3\x81@example.jp",
      tooLongLocal,
      tooLongAddress,
  };
  for (const std::string& text : refused) EXPECT_FALSE(ParseMailbox(text)) << text;

  // With the 65 characters refused above, this puts the limit of the local part at exactly 64.
  const std::string longestLocal = std::string(64, 'a') + "@example.jp";
  EXPECT_TRUE(ParseMailbox(longestLocal));
}

}  // namespace
}  // namespace ostrel
