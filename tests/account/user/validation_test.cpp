/*
 * Pins down the rules for account forms and text fields. The first tests call ValidationUtil
 * directly: which error a whole form reports, what passes as a mail address or a password, and
 * which message belongs to each error. The later ones turn to StringUtil::ValidateInput, first
 * character by character, then as the validator of a real InputField into which text is typed. A
 * form is judged after it has been filled in, while a field drops characters during typing, so the
 * two sets of rules are checked apart.
 */
#include <gtest/gtest.h>

#include "account/user/validation_util.h"
#include "data/common/appli_string_util.h"
#include "data/master/message_id.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace ostrel {
namespace {

using Error = ValidationUtil::ErrorType;

// One filled-in form with the result expected of each overload: registration takes the
// confirmation into account, signIn never sees it. That is why a mismatch or an empty confirmation
// still gives NONE for signing in.
struct FormCase {
  std::string mail;
  std::string password;
  std::string confirmation;
  Error registration;
  Error signIn;
};

TEST(ValidationUtilTest, EachFormReportsItsFirstFailingRule) {
  const std::string good = "mio@example.jp";
  // Rows that break several rules at once fix the order: empty input first, then the address, then
  // the password, then the confirmation. "mio" with "abc" and "xyz" breaks the last three and
  // reports INVALID_EMAIL; "short" with "other" reports INVALID_PASSWORD, not the mismatch.
  const FormCase cases[] = {
      {"", "", "", Error::NO_INPUT, Error::NO_INPUT},
      {"not an address", "", "", Error::NO_INPUT, Error::NO_INPUT},
      {good, "abcd1234", "", Error::NO_INPUT, Error::NONE},
      {"", "abcd1234", "abcd1234", Error::NO_INPUT, Error::NO_INPUT},
      {"mio", "abc", "xyz", Error::INVALID_EMAIL, Error::INVALID_EMAIL},
      {good, "abc_1234", "abc_1234", Error::INVALID_PASSWORD, Error::INVALID_PASSWORD},
      {good, "short", "other", Error::INVALID_PASSWORD, Error::INVALID_PASSWORD},
      {good, "abcd1234", "abcd1235", Error::NOT_MATCH_PASSWORD, Error::NONE},
      {good, "abcd1234", "ABCD1234", Error::NOT_MATCH_PASSWORD, Error::NONE},
      {good, "abcd1234", "abcd1234", Error::NONE, Error::NONE},
  };
  for (const FormCase& form : cases) {
    EXPECT_EQ(ValidationUtil::ValidatioMailPassword(form.mail, form.password, form.confirmation),
              form.registration)
        << form.mail << " " << form.password << " " << form.confirmation;
    EXPECT_EQ(ValidationUtil::ValidatioMailPassword(form.mail, form.password), form.signIn)
        << form.mail << " " << form.password;
  }
  EXPECT_EQ(ValidationUtil::ValidatioMail(""), Error::NO_INPUT);
  EXPECT_EQ(ValidationUtil::ValidatioMail("mio@"), Error::INVALID_EMAIL);
  EXPECT_EQ(ValidationUtil::ValidatioMail(good), Error::NONE);
}

TEST(ValidationUtilTest, AnAddressMustBeTheWholeTextAndNothingMore) {
  // 250 letters and the 11 characters of "@example.jp" make 261, so this one is refused for its
  // length and not for its characters.
  const std::string over = std::string(250, 'a') + "@example.jp";
  for (const std::string_view text :
       {"mio@example.jp", "mio.sakura+1@sub.example.jp", "みお@例え.jp",
        R"("mio sakura"@example.jp)", "mio@[192.0.2.1]", "🎵@example.jp"})
    EXPECT_TRUE(ValidationUtil::IsValidMailAddress(text)) << text;
  // Several of these contain a valid address, with a space, a display name, brackets, a comment or
  // a second address around it. Finding an address somewhere in the text is therefore not enough.
  for (const std::string& text :
       {std::string(""), std::string("mio"), std::string(" mio@example.jp"),
        std::string("mio@example.jp "), std::string("Mio <mio@example.jp>"),
        std::string("<mio@example.jp>"), std::string("mio@example.jp (home)"),
        std::string("mio@@example.jp"), std::string("mio@example.jp,rin@example.jp"), over})
    EXPECT_FALSE(ValidationUtil::IsValidMailAddress(text)) << text;
}

TEST(ValidationUtilTest, APasswordIsEightToSixteenAsciiLettersAndDigits) {
  for (const std::string_view text : {"abcd1234", "ABCDEFGH", "0123456789abcdef"})
    EXPECT_TRUE(ValidationUtil::IsValidPassword(text)) << text;
  // Kept in a variable because the list below holds only views: a view of a temporary string would
  // dangle once the loop runs. Its first eight characters are a valid password, so a check that
  // stops early would accept it.
  const std::string overLong = "abcd1234" + std::string(100, 'x');
  // The lengths 7 and 17 lie just outside the range, as 8 and 16 above lie just inside. Full-width
  // letters and digits are refused although they look like the allowed ones, and a newline at the
  // end counts as a character.
  for (const std::string_view text :
       {std::string_view(""), std::string_view("abc1234"), std::string_view("abcdefghi12345678"),
        std::string_view("abcd_123"), std::string_view("abcd 123"), std::string_view("abcd1234\n"),
        std::string_view("パスワード１２３４"), std::string_view("ａｂｃｄ１２３４"),
        std::string_view("abcd123🎵"), std::string_view(overLong)})
    EXPECT_FALSE(ValidationUtil::IsValidPassword(text)) << text;
}

TEST(ValidationUtilTest, EachErrorHasItsMessage) {
  EXPECT_EQ(ValidationUtil::MessageIdOf(Error::NO_INPUT), MessageId::kNoInput);
  EXPECT_EQ(ValidationUtil::MessageIdOf(Error::NOT_MATCH_PASSWORD), MessageId::kPasswordMismatch);
  EXPECT_EQ(ValidationUtil::MessageIdOf(Error::INVALID_EMAIL), MessageId::kInvalidEmail);
  EXPECT_EQ(ValidationUtil::MessageIdOf(Error::INVALID_PASSWORD), MessageId::kInvalidPassword);
  // NONE has no message, and 0 stands for that.
  EXPECT_EQ(ValidationUtil::MessageIdOf(Error::NONE), 0);
}

// Every text field of the game, names and transfer forms alike, checks each typed character so.
TEST(ValidationUtilTest, FieldsTakeJapaneseButNoCharacterBeyondOneUtf16Unit) {
  const std::pair<char32_t, bool> characters[] = {
      {U'a', true},   {U'@', true},   {U'あ', true},  {U'ア', true},      {U'星', true},
      {U'ー', true},  {U'ｶ', true},   {U'☀', true},   {U'\uFE0F', true},  {U'\u200D', true},
      {U'🎵', false}, {U'😀', false}, {U'𠮷', false}, {U'\xD83C', false}, {U'\xDFB5', false},
  };
  for (const auto& [character, isKept] : characters) {
    // A dropped character comes back as U'\0', any other unchanged.
    EXPECT_EQ(StringUtil::ValidateInput("", 0, character), isKept ? character : U'\0')
        << static_cast<std::uint32_t>(character);
  }
}

struct Typing {
  int limit;
  std::string typed;
  std::string kept;
};

class FormFieldTest : public EngineTest {
 protected:
  // What a field of that limit, with the game's check, keeps of what the player types.
  std::string Type(int limit, const std::string& text) {
    const auto field = CompileInline(
                           "<template path='test/form' with='Canvas'><node with='InputField' "
                           "size='400 56' limit='" +
                           std::to_string(limit) + "'/></template>")
                           ->Instantiate()
                           ->GetComponentInChildren<InputField>();
    // The same function that the test above calls directly, now run by the field for typed text.
    field->SetValidator(StringUtil::ValidateInput);
    Step();
    // The order matters: the field gets focus before the text is pushed, and the result is read
    // only after another Step.
    field->Focus();
    Input::Push(TextEvent{text});
    Step();
    return field->GetText();
  }
};

// The limits of the name fields (nickname 10, names 5, deck and circle 12) and of the transfer
// forms (254 and 16).
TEST_F(FormFieldTest, FieldsKeepJapaneseDropEmojiAndStopAtTheirLimit) {
  const std::string longMail = std::string(250, 'a') + "@example.jp";
  // Limits count characters, not bytes, and a dropped emoji uses up no place: the band name at
  // limit 12 keeps six characters before the note and six after it. Of the family emoji only its
  // two joiners remain. The long address is cut from 261 to 254 and ends in "@exa".
  const Typing typings[] = {
      {10, "ほしのみお", "ほしのみお"},
      {10, "ほしの🎵みお😀", "ほしのみお"},
      {10, "あいうえおかきくけこさしす", "あいうえおかきくけこ"},
      {5, "星見坂ひかり", "星見坂ひか"},
      {5, "ｶﾀｶﾅ☀です", "ｶﾀｶﾅ☀"},
      {12, "星空ユニット🎵の名前はとても長い", "星空ユニットの名前はとて"},
      {12, "👨‍👩‍👧", "\u200D\u200D"},
      {254, longMail, longMail.substr(0, 254)},
      {16, "star2027star2027star", "star2027star2027"},
      {16, "パスワード🔑", "パスワード"},
  };
  for (const Typing& typing : typings)
    EXPECT_EQ(Type(typing.limit, typing.typed), typing.kept) << typing.typed;
}

}  // namespace
}  // namespace ostrel
