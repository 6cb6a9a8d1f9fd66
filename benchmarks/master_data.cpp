// Loading master data, against what the libraries alone need for the same bytes.
#include <map>
#include <random>

#include <fmt/format.h>
#include <simdjson.h>
#define ZLIB_CONST
#include <zlib.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/meters.h"
#include "data/master/card_tables.h"
#include "data/master/master_data_cache.h"
#include "engine/asset/content_layout.h"
#include "engine/os/files.h"

namespace ostrel::bench {
namespace {

// A lower bound on the JSON of all tables together: tables are added until it is reached, so the
// total overshoots by less than the last table's length.
constexpr std::size_t kArchiveSize = 20'000'000;
constexpr int kRowsPerArchiveTable = 8;
constexpr int kTableRows = 100'000;

// The sample cards over and over, with other ids and statuses.
class CardTableMaker {
 public:
  std::string Make(int rowCount) {
    BaseMasterData<DTOCard> table;
    for (int row = 0; row < rowCount; ++row) {
      // A copy, because the samples are drawn again and again: adding to a sample itself would let
      // its statuses grow from row to row.
      const auto card = std::make_shared<DTOCard>(*_samples[_random() % _samples.size()]);
      // Goes on across calls, so no two tables from one maker share an id.
      card->id = ++_lastId;
      for (int* status : {&card->attribute1Max, &card->attribute2Max, &card->attribute3Max}) {
        *status += static_cast<int>(_random() % 1000);
      }
      table.data.push_back(card);
    }
    return ToJson(table);
  }

 private:
  static DtoList<DTOCard> SampleCards() {
    MasterDataCache::LoadAll(ContentLayout::OfThisBuild().Served() / "master" /
                             MasterDataCache::kFileName);
    return MasterDataAccessor::card.All();
  }

  DtoList<DTOCard> _samples = SampleCards();
  // Seeded by default, so the same samples give the same rows on every run.
  std::minstd_rand _random;
  int _lastId = 0;
};

// The least that zlib can do: one call, into new memory of the right size.
void Gunzip(ByteView packed, std::size_t room) {
  // Left uninitialised, so that clearing the buffer does not count towards zlib's cost.
  const auto plain = std::make_unique_for_overwrite<Bytef[]>(room);
  z_stream stream{.next_in = packed.data(),
                  .avail_in = static_cast<uInt>(packed.size()),
                  .next_out = plain.get(),
                  .avail_out = static_cast<uInt>(room)};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own.
  inflateInit2(&stream, MAX_WBITS + 16);
  // With Z_FINISH, a single call reaches the end of the stream only if all the output fits in the
  // room given.
  Require(inflate(&stream, Z_FINISH) == Z_STREAM_END, "the archive is gunzipped whole");
  inflateEnd(&stream);
}

const Benchmark kArchive("master-archive", [] {
  CardTableMaker maker;
  std::map<std::string, std::string> tables;
  for (std::size_t size = 0; size < kArchiveSize;) {
    // The key is made before its table is inserted, so the numbers run 0, 1, 2 without a gap.
    const std::string key = fmt::format("/card/exceed/{}", tables.size());
    size += (tables[key] = maker.Make(kRowsPerArchiveTable)).size();
  }
  const Bytes packed = MasterDataArchive::Pack(tables);

  // The archive is a temporary, so freeing it is part of the cost, just as Gunzip frees its buffer
  // within its own.
  const auto load = [&] { return CostOf([&] { MasterDataArchive{packed}; }); };
  // Room for 22,000,000 bytes, a tenth above the target, for the overshoot and whatever the
  // archive holds besides the JSON.
  const auto gunzip = [&] { return CostOf([&] { Gunzip(packed, kArchiveSize * 11 / 10); }); };
  Report("loading a 20 MB master archive, against gunzipping it", CostRatio(load, gunzip), "times",
         1.3);
});

const Benchmark kTable("master-table", [] {
  const std::string json = CardTableMaker().Make(kTableRows);

  const auto intoRecords = [&] {
    // Freeing the rows is no part of parsing them.
    std::shared_ptr<const void> table;
    return CostOf([&] { table = BaseMasterData<DTOCard>::Parse(json); });
  };
  const auto bare = [&] {
    return CostOf([&] {
      // Made anew for each reading, so the parser's own buffers are paid for every time.
      simdjson::dom::parser parser;
      Require(parser.parse(json).error() == simdjson::SUCCESS, "the table is sound");
    });
  };
  Report("parsing 100,000 rows, against simdjson alone", CostRatio(intoRecords, bare), "times", 3);
});

}  // namespace
}  // namespace ostrel::bench
