/*
 * Feeds single tables to the master record builder as text, with no files on disk. One test
 * compares the JSON that comes out, the other the message of the error thrown.
 */
#include "tools/content/master/master_records.h"

#include <gmock/gmock.h>

#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

using testing::HasSubstr;

std::map<std::string, std::string> Build(const std::string& file, const std::string& text) {
  // The reader returns the path it is asked for, plus a line break, as the file's text. An
  // expected value thus shows which file was read.
  return BuildMasterRecords({{"content/master/" + file, text}},
                            [](const std::string& path) { return path + "\n"; });
}

TEST(MasterRecordsTest, ExpandsRangesFormulasAndTextFiles) {
  // The range 1..2 gives two rows, and the formula is worked out for each: 2+1*3 is 5 and 2+2*3 is
  // 8. The text file is found beside the table and loses its final line break.
  EXPECT_EQ(
      Build("explain.table",
            "@set explain @a.txt\n@columns id title\n1..2 \"No. ${2+id*(7-4)}\\n\"")["/explain"],
      R"({"data":[{"id":1,"title":"No. 5\n","explain":"content/master/a.txt"},)"
      R"({"id":2,"title":"No. 8\n","explain":"content/master/a.txt"}]})");
}

TEST(MasterRecordsTest, NamesThePlaceOfEachFault) {
  // The messages are parts of the whole error. In "1..3" followed by "2", the range has already
  // made row 2. In "0|7" only 7 is reported, so a 0 needs no row in the other table.
  const std::array<std::string, 3> cases[] = {
      {"shop.table", "@columns id nmae", "shop.table:1: unknown field \"nmae\""},
      {"shop.table", "@columns id name\n1", ":2: 1 cells for 2 columns"},
      {"shop.table", "@columns id\n1..3\n2", ":3: a second row with the id 2"},
      {"shop.table", "@columns id endAt\n1 2099", "endAt must be a time"},
      {"shop.table", "@columns id name\n1 ${1/(id-1)}", "divides by zero"},
      {"tips.table", "@columns id category\n1 x", "\"x\" is not an integer"},
      {"shops.table", "", "no table has this key"},
      {"shop/common.table", "@columns id\n1", "needs an @index"},
      {"shop/common.table", "\n@index 4", ":2: content/master/shop.table has no row 4"},
      {"member/group.table", "@columns id memberIds\n1 0|7", "member.table has no row 7"},
      {"movie.table", "@columns id rewards\n1 4-1", "needs 3 numbers"},
      {"movie.table", "@columns id releaseConditions\n1 5-9", "card.table has no row 9"},
      {"card.table", "@columns id\n8", "card.table:2: content/master/card/exceed.table lacks"},
  };
  for (const auto& [file, text, message] : cases) {
    EXPECT_THAT([&] { Build(file, text); },
                testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace ostrel::content
