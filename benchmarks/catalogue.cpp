// Bringing the download cache in line with a catalogue: into an empty cache, as at first launch,
// and once more after a tenth of the bundles have changed.
#include <algorithm>

#include <fmt/format.h>
#include <malloc.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/meters.h"
#include "engine/core/engine.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "service/core/crypto_util.h"
#include "service/core/gzip_util.h"
#include "service/resources/appli_resource_manager.h"
#include "service/resources/cache/asset_bundle_download_cache.h"
#include "service/resources/catalog_records.h"
#include "tests/fixtures/fresh_install.h"

namespace ostrel::bench {
namespace {

constexpr int kOneInChanges = 10;

Bytes MakeCatalogue(int count, int version) {
  AssetBundleDataList list;
  for (int i = 0; i < count; ++i) {
    const std::string name = fmt::format("bundle/{}", i);
    const int revision = i % kOneInChanges == 0 ? version : 0;
    list.data.push_back({CryptoUtil::AssetBundleNameToHash(name),
                         CryptoUtil::Sha1(fmt::format("{} {}", name, revision)), 1000 + i});
  }
  std::ranges::sort(list.data, {}, &AssetBundleData::assetBundleName);
  return GZipUtil::Compress(AsBytes(ToJson(list)));
}

class Catalogue {
 public:
  explicit Catalogue(int count)
      : _count(count), _versions{MakeCatalogue(count, 1), MakeCatalogue(count, 2)} {}

  // The cost to all threads.
  double SynchroniseBothVersions() {
    const FreshInstall install;
    double cost = 0;
    for (const Bytes& version : _versions) {
      ReplaceFile(VynFilePath::GetLocalCatalogFilePath(), version);
      // Each stands for a launch. The small one would otherwise find all its memory left ready
      // by the large one, and only the large one pay for fetching it from the system.
      malloc_trim(0);
      cost += CostOf([&] { Synchronise(); });
      Require(std::ssize(*AssetBundleDownloadCache::Catalog()) == _count, "every entry is read");
    }
    // Or the next to be measured would pay for freeing this one's rows.
    const FreshInstall empty;
    Synchronise();
    return cost;
  }

  double WorstFrame() const { return _worstFrame; }

 private:
  void Synchronise() {
    double frameStart = ThreadMilliseconds();
    const Task<> task = AppliResourceManager::UpdateVersionDataAndRemoveUnused();
    while (!task.IsDone()) {
      Engine::Current().Step();
      const double now = ThreadMilliseconds();
      _worstFrame = std::max(_worstFrame, now - std::exchange(frameStart, now));
    }
    task.Result();
  }

  int _count;
  std::array<Bytes, 2> _versions;
  double _worstFrame = 0;
};

const Benchmark kBenchmark("catalogue", [] {
  const Engine engine({.isVirtual = true});
  // The most rows that the game takes.
  static_assert(kMostCatalogRows == 20'000);
  Catalogue large(20'000);
  Catalogue small(2'000);
  const double ratio = CostRatio([&] { return large.SynchroniseBothVersions(); },
                                 [&] { return small.SynchroniseBothVersions(); });
  Report("synchronising 20,000 bundles, against 2,000", ratio, "times", 12);
  Report("synchronising 20,000 bundles, worst frame", large.WorstFrame(), "ms", 8);
});

}  // namespace
}  // namespace ostrel::bench
