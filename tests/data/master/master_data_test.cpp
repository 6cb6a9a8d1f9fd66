/*
 * Covers master data from the packed bytes up to the typed tables. Content is a run of records,
 * key then text, compressed as one gzip stream; MasterDataCache holds the unpacked texts, and
 * accessors such as `card` parse them into rows when they are first read. Cache and accessors are
 * static, so a test loads its own tables before reading any.
 */
#include "tests/fixtures/master_data.h"

#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "data/master/card_tables.h"
#include "data/master/master_data_cache.h"
#include "data/master/shop_tables.h"
#include "data/master/table_index.h"
#include "service/core/gzip_util.h"

namespace ostrel {
namespace {

using MasterDataAccessor::card;
using MasterDataAccessor::cardExceed;

// One length and its text; the unread half of the length is deliberately not zero.
std::string Field(std::string_view text) {
  // Only the low byte of the length is written, so the text must stay under 256 bytes. "/a"
  // becomes 2, 0, 0, 0, "junk", "/a", ten bytes in all.
  return std::string{static_cast<char>(text.size()), 0, 0, 0} + "junk" + std::string(text);
}

void LoadContent(std::string_view content) {
  MasterDataCache::LoadAll(GZipUtil::Compress(AsBytes(content)));
}

TEST(MasterDataTest, ReadsRecordsByExactKeyAndTheLaterOfTwoWins) {
  EXPECT_FALSE(MasterDataCache::IsReady());
  EXPECT_THROW(card.All(), MasterDataError);

  LoadContent(Field("/a") + Field("old") + Field("/a") + Field("new"));
  EXPECT_EQ(MasterDataCache::Find("/a"), "new");
  EXPECT_THROW(MasterDataCache::Find("/A"), MasterDataError);

  // Empty content is a valid archive without tables, and it still replaces the one before.
  LoadContent("");
  EXPECT_FALSE(MasterDataCache::IsExists("/a"));
}

TEST(MasterDataTest, AnAmendedArchiveKeepsItsTablesAndTakesTheNewOnesInPlaceOfTheirs) {
  const Bytes packed = MasterDataArchive::Pack({{"/a", "kept"}, {"/b", "old"}});
  const MasterDataArchive amended(
      MasterDataArchive::Amend(packed, {{"/b", "new"}, {"/c", "added"}}));
  EXPECT_EQ(amended.Find("/a"), "kept");
  EXPECT_EQ(amended.Find("/b"), "new");
  EXPECT_EQ(amended.Find("/c"), "added");
  EXPECT_THROW(MasterDataArchive::Amend(AsBytes("not gzip"), {}), GZipError);
}

TEST(MasterDataTest, ADamagedArchiveFailsAndKeepsTheRecordsBeforeTheFault) {
  const std::string first = Field("/a") + Field("whole");
  const std::string second = Field("/b") + Field("cut");
  // Cuts the second record at each possible place. Length 0 is left out because the first record
  // alone is a whole archive.
  for (std::size_t length = 1; length < second.size(); ++length) {
    EXPECT_THROW(LoadContent(first + second.substr(0, length)), MasterDataError) << length;
    EXPECT_EQ(MasterDataCache::Find("/a"), "whole");
    EXPECT_FALSE(MasterDataCache::IsExists("/b"));
  }
  // No record comes before this fault, so nothing is kept and "/a" from the loop is gone too.
  EXPECT_THROW(LoadContent(std::string(8, '\xFF')), MasterDataError);
  EXPECT_THROW(MasterDataCache::LoadAll(AsBytes("not gzip")), GZipError);
  EXPECT_FALSE(MasterDataCache::IsExists("/a"));
}

// Master data unpacks up to its bound and not a byte past it, however far past it a stream would
// go: a server's gzip bomb stops there.
TEST(MasterDataTest, AnArchiveIsReadUpToItsBoundAndRefusedOneBytePast) {
  constexpr std::size_t kBound = std::size_t{32} << 20;
  // A record of one table whose text fills the content to `size`, its length in the four bytes
  // that count.
  const auto content = [](std::size_t size) {
    const std::string key = Field("/a");
    // The key takes ten bytes and the head of the text eight, so at the bound of 33554432 the text
    // has 33554414.
    const std::size_t length = size - key.size() - 8;
    std::string record = key;
    for (int shift = 0; shift < 32; shift += 8) record += static_cast<char>(length >> shift);
    record += "junk";
    return record + std::string(length, 'x');
  };
  LoadContent(content(kBound));
  EXPECT_EQ(MasterDataCache::Find("/a").size(), kBound - Field("/a").size() - 8);
  // One more byte fails in unpacking, before any record is read, and the table loaded above is
  // dropped.
  EXPECT_THROW(LoadContent(content(kBound + 1)), GZipError);
  EXPECT_FALSE(MasterDataCache::IsExists("/a"));
}

TEST(MasterDataTest, OneFileFindGivesNullWhileIndexedFindThrows) {
  LoadMasterTables({{"/card", R"([{"id":2,"rarity":1},{"id":1},{"id":2,"rarity":3},{"new":1}])"},
                    {"/card/exceed/1", R"([{"id":1,"image":"a"}])"},
                    {"/card/exceed/2", R"([{"id":1,"image":"b"}])"},
                    {"/card/exceed/3", R"([{"id":"one"}])"},
                    {"/shop/stock/6/7", R"([{"id":1,"sort":5}])"}});
  // Rows with the same id all stay in the list, while Find returns the later one. The row with
  // only an unknown key is kept with id 0.
  EXPECT_EQ(card.All().size(), 4u);
  EXPECT_EQ(card.Find(2)->rarity, 3);
  EXPECT_TRUE(card.IsExistsId(0));
  EXPECT_EQ(card.Find(9), nullptr);

  // The first argument picks the file and the second the row, so id 1 gives "a" or "b".
  EXPECT_EQ(cardExceed.Find(1, 1)->image, "a");
  EXPECT_EQ(cardExceed.Find(2, 1)->image, "b");
  EXPECT_THROW(cardExceed.Find(1, 9), MasterDataError);
  EXPECT_FALSE(cardExceed.IsExists(4));
  EXPECT_THROW(cardExceed.All(4), MasterDataError);
  // Loading accepted the bad row; it fails when the table is read, and the message names the
  // table.
  EXPECT_THAT([] { cardExceed.All(3); },
              testing::ThrowsMessage<MasterDataError>(testing::HasSubstr("/card/exceed/3")));

  EXPECT_EQ(MasterDataAccessor::shopStock.Find(6, 7, 1)->sort, 5);
  EXPECT_FALSE(MasterDataAccessor::shopStock.IsExists(7, 6));
}

TEST(MasterDataTest, RowsAreParsedOnceAndOutliveTheirArchive) {
  LoadMasterTables({{"/card", R"([{"id":1,"rarity":1}])"}});
  const auto rows = card.All();
  EXPECT_EQ(card.Find(1), rows[0]);
  MasterDataAccessor::Clear();
  // `rows` still holds the first object, so a newly parsed row cannot have the same address.
  EXPECT_NE(card.Find(1), rows[0]);

  LoadMasterTables({{"/card", R"([{"id":1,"rarity":4}])"}});
  EXPECT_EQ(card.Find(1)->rarity, 4);
  EXPECT_EQ(rows[0]->rarity, 1);
}

TEST(MasterDataTest, AScopeRedirectsOnlyItsOwnThread) {
  LoadMasterTables({{"/card", R"([{"id":1}])"}});
  // This table wraps its rows in a "data" object, which is read like the plain arrays used
  // elsewhere.
  const MasterDataArchive other(MasterDataArchive::Pack({{"/card", R"({"data":[{"id":2}]})"}}));
  {
    const MasterDataScope scope(other);
    EXPECT_TRUE(card.IsExistsId(2));
    // The thread is joined while the scope is still open, so it would see id 2 if the redirect
    // were shared.
    std::thread([] { EXPECT_TRUE(card.IsExistsId(1)); }).join();
  }
  EXPECT_TRUE(card.IsExistsId(1));
}

TEST(MasterDataTest, TheSampleContentHasEveryOneFileTable) {
  LoadSampleMasterData();
  std::set<std::string_view> keys;
  for (const MasterTableInfo& table : AllMasterTables()) {
    // Added before the skip, so the count at the end includes paths with placeholders, which name
    // a family of files and cannot be looked up as they are.
    keys.insert(table.keyPath);
    if (table.keyPath.find('{') != std::string_view::npos) continue;
    EXPECT_TRUE(MasterDataCache::IsExists(table.keyPath)) << table.keyPath;
  }
  EXPECT_EQ(keys.size(), 171u);
}

}  // namespace
}  // namespace ostrel
