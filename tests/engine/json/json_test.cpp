/*
 * Converts structs to JSON text and back and checks that nothing is lost, that defaults survive
 * missing keys, and that errors name the place. The structs declare their fields through macros,
 * and one document type gathers numbers, an enum, lists, nested and derived structs, shared
 * pointers and an optional. Most checks compare the text written out again, which covers the
 * fields together.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>

#include "engine/json/json_value.h"

namespace ostrel {
namespace {

enum class Order { kUp, kDown };

struct Base {
  std::string id;
  OSTREL_FIELDS(Base, id)
};

struct Row : Base {
  int level = 0;
  OSTREL_DERIVED_FIELDS(Row, Base, level)
};

struct Empty {
  OSTREL_FIELDS(Empty)
};

struct Document {
  std::int64_t time = 0;
  // Defaults that are not zero, here and in the order and the numbers, show whether a missing key
  // left a field alone or cleared it.
  float volume = 0.8f;
  // The underscore avoids the C++ keyword; the key in the text is "default".
  bool default_ = false;
  Order order = Order::kDown;
  std::vector<int> numbers = {7};
  std::vector<bool> flags;
  Row row;
  std::vector<std::shared_ptr<const Row>> rows;
  std::optional<Empty> extra;
  std::vector<Document> children;
  OSTREL_FIELDS(Document, time, volume, default_, order, numbers, flags, row, rows, extra, children)
};

TEST(Json, WritesEveryFieldInOrderAndReadsItBack) {
  const std::string text =
      R"({"time":9007199254740993,"volume":0.1,"default":true,"order":9,"numbers":[1,-2],)"
      R"("flags":[true,false],"row":{"id":"歌\"\\\n\u0001","level":3},)"
      R"("rows":[{"id":"","level":4}],"extra":{},"children":[]})";
  const auto document = FromJson<Document>(text, UnknownKeys::kReject);
  EXPECT_EQ(document.volume, 0.1f);
  EXPECT_EQ(document.row.id, "歌\"\\\n\x01");
  EXPECT_EQ(document.rows.at(0)->level, 4);
  EXPECT_EQ(ToJson(document), text);
  EXPECT_EQ(ToJson(FromJson<JsonValue>(text)), text);
}

TEST(Json, MissingAndNullKeysKeepTheConstructorsValues) {
  // Keys are case-sensitive, so "Volume" is just an unknown key, and those are skipped unless
  // rejection is asked for.
  for (const char* text : {"{}", "null", R"({"volume":null,"extra":null,"Volume":1,"x":[{}]})"}) {
    EXPECT_EQ(ToJson(FromJson<Document>(text)), ToJson(Document())) << text;
  }
  const auto document = FromJson<Document>(R"({"rows":[null],"numbers":[],"volume":1})");
  EXPECT_TRUE(document.numbers.empty());
  EXPECT_EQ(document.volume, 1.0f);
  // A null in a list of pointers becomes a default object, so readers of the list need no null
  // check.
  EXPECT_NE(document.rows.at(0), nullptr);
  EXPECT_THAT(ToJson(document), testing::Not(testing::HasSubstr("extra")));
}

TEST(Json, ErrorsNameThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "bad JSON"},
      {R"({"time":1)", "bad JSON"},
      {"[]", "JSON: expected an object"},
      {R"({"row":{"level":1.5}})", "row.level: expected a whole number"},
      {R"({"numbers":[1,2147483648]})", "numbers[1]: the number is out of range"},
      {R"({"volume":1e60})", "volume: the number is out of range"},
      {R"({"children":[{"rows":[{},{"id":1}]}]})", "children[0].rows[1].id: expected a string"},
      {R"({"row":{"lvl":1}})", "row.lvl: unknown key"},
  };
  // The message starts with the path to the value. 2147483648 is one more than an int holds, and
  // 1e60 fits a double but not a float.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Document>(text, UnknownKeys::kReject); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
  }
}

TEST(Json, NeverWritesWhatItCannotRead) {
  // The text ends in two bytes of a three-byte UTF-8 character; together they become one
  // replacement character.
  EXPECT_EQ(FromJson<Base>(ToJson(Base{"a\xE6\xAD"})).id, "a\uFFFD");
  EXPECT_THROW(ToJson(Document{.volume = NAN}), JsonError);
}

}  // namespace
}  // namespace ostrel
