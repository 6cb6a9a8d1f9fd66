#include "tools/content/output_listing.h"

#include <algorithm>

#include "engine/asset/content_layout.h"
#include "engine/json/json.h"
#include "service/core/crypto_util.h"
#include "service/core/gzip_util.h"
#include "service/resources/catalog_records.h"
#include "tools/content/build_cache.h"

namespace ostrel::content {
namespace {

Product StoreManifest(const BuildCache& cache, const AssetBundleManifest::Graph& graph) {
  return StoreBundle(
      cache, SingleAssetBundle(std::string(AssetBundleManifest::kName), AssetBundleManifest::kKind,
                               AssetBundleManifest::Encode(graph)));
}

AssetBundleManifest::Graph ShippedGraph(const std::vector<Product>& products,
                                        const AssetBundleManifest::Graph& graph) {
  AssetBundleManifest::Graph shipped;
  for (const Product& product : products) {
    if (product.kind == ProductKind::kBundle && product.delivery.shipped) {
      shipped[product.name] = graph.at(product.name);
    }
  }
  return shipped;
}

class ListingWriter {
 public:
  void Add(const Product& product) {
    if (product.kind == ProductKind::kServedFile) {
      _listing[_layout.Served() / product.name] = product.hash;
    } else if (product.kind == ProductKind::kShippedFile) {
      _listing[_layout.Shipped() / product.name] = product.hash;
    } else {
      Serve(product);
      if (product.delivery.shipped) Ship(product);
    }
  }

  void Ship(const Product& product) {
    const std::string storageName = CryptoUtil::AssetBundleNameToHash(product.name);
    _listing[_layout.ShippedAssets() / storageName] = product.storedHash;
    _shipped.data.push_back(storageName);
  }

  OutputListing Finish(const BuildCache& cache) && {
    std::ranges::sort(_catalog.data, {}, &AssetBundleData::assetBundleName);
    std::ranges::sort(_shipped.data);
    _listing[_layout.ServedAssets() / kCatalogFileName] =
        cache.StoreObject(GZipUtil::Compress(AsBytes(ToJson(_catalog))));
    _listing[_layout.ShippedAssets() / kStreamingAssetListFileName] =
        cache.StoreObject(GZipUtil::Compress(AsBytes(ToJson(_shipped))));
    return std::move(_listing);
  }

 private:
  void Serve(const Product& product) {
    const std::string storageName = CryptoUtil::AssetBundleNameToHash(product.name);
    const bool isBundle = product.kind == ProductKind::kBundle;
    _listing[isBundle ? _layout.PlainBundle(product.name) : _layout.PlainRawFile(product.name)] =
        product.hash;
    _listing[_layout.ServedAssets() / storageName] = product.storedHash;
    _catalog.data.push_back(
        {.assetBundleName = storageName,
         .fileContentHash = product.hash,
         .fileSize = static_cast<int>(product.size),
         .location = product.delivery.initial ? AssetBundleData::kInitialDownload : 0,
         .streaming = product.delivery.shipped});
  }

  // Without a root it gives relative paths.
  ContentLayout _layout;
  OutputListing _listing;
  AssetBundleDataList _catalog;
  AssetBundleStreamingIncludedData _shipped;
};

}  // namespace

OutputListing ListOutput(const std::vector<Product>& products,
                         const AssetBundleManifest::Graph& graph, const BuildCache& cache) {
  ListingWriter writer;
  for (const Product& product : products) writer.Add(product);
  writer.Add(StoreManifest(cache, graph));
  writer.Ship(StoreManifest(cache, ShippedGraph(products, graph)));
  return std::move(writer).Finish(cache);
}

}  // namespace ostrel::content
