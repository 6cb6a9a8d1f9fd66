// The master archive, as it comes and as what its gzip stream holds.
#include "data/master/card_tables.h"
#include "data/master/master_data_archive.h"
#include "data/master/master_data_cache.h"
#include "fuzz/target.h"
#include "service/core/gzip_util.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  MayRefuse([&] { MasterDataArchive().Unpack(input); });
  const MasterDataArchive archive(GZipUtil::Compress(input));
  const MasterDataScope tables(archive);
  MasterDataAccessor::card.Find(1);
}

}  // namespace ostrel
