// The catalogue, as it comes and as what its gzip stream holds. No name in it may leave the folder.
#include "fuzz/target.h"
#include "service/core/file_util.h"
#include "service/core/gzip_util.h"
#include "service/resources/catalog_records.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  MayRefuse([&] { GZipUtil::Decompress(input, FileUtil::kTextSizeLimit); });
  for (const auto& [name, entry] : ParseCatalog(AsText(input))) {
    Insist(name.size() == 41 && name.find_first_not_of("0123456789abcdef/") == name.npos,
           "an unsafe name was kept");
  }
}

}  // namespace ostrel
