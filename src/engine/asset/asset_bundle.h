// A bundle in memory, which decodes its assets on demand and shares each while somebody holds it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/bundle_format.h"
#include "engine/core/asset.h"

namespace ostrel {

// Safe to use from any thread. Assets taken from a bundle outlive it.
class AssetBundle {
 public:
  // Throws AssetError when the bytes are damaged.
  AssetBundle(std::string path, Bytes bytes);

  const std::string& Path() const { return _path; }
  const std::vector<BundleEntry>& Entries() const { return _entries; }

  // The asset of that kind and name, or the first of the kind; null when there is none.
  AssetPtr<Asset> Load(const AssetKind& kind, std::optional<std::string_view> name,
                       const AssetResolver& dependencies) const;

  // Makes every later load fail, also for those who still hold the bundle.
  void Revoke();

 private:
  AssetPtr<Asset> FindDecoded(std::size_t index) const;
  AssetPtr<Asset> Share(std::size_t index, AssetPtr<Asset> asset) const;

  std::string _path;
  Bytes _bytes;
  std::vector<BundleEntry> _entries;

  mutable std::mutex _mutex;
  mutable std::vector<std::weak_ptr<const Asset>> _decoded;
  bool _isRevoked = false;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace ostrel
