/*
 * Unpacks a bundle's table at once but decodes an asset only when it is asked for. Load picks the
 * entry, looks for a live copy under the mutex, decodes without it, then takes the mutex again to
 * publish the result. The table never changes after construction, so it is read without the lock.
 */
#include "engine/asset/asset_bundle.h"

#include <algorithm>

#include <fmt/format.h>

namespace ostrel {
namespace {

// The entries that this thread is in the middle of decoding, outermost first.
thread_local std::vector<const BundleEntry*> decoding;

AssetPtr<Asset> Decode(const BundleEntry& entry, const AssetKind& kind,
                       const AssetResolver& dependencies) {
  // Entries are compared by address, so the check must come before Visit adds this one. If A loads
  // B and B loads A on one thread, the second visit to A throws instead of recursing for ever.
  if (std::ranges::count(decoding, &entry) > 0) throw AssetError("the asset depends on itself");
  struct Visit {
    explicit Visit(const BundleEntry& visited) { decoding.push_back(&visited); }
    ~Visit() { decoding.pop_back(); }
  } visit(entry);
  return kind.decode({entry.name, entry.bytes, dependencies});
}

}  // namespace

AssetBundle::AssetBundle(std::string path, Bytes bytes)
    : _path(std::move(path)), _bytes(std::move(bytes)) {
  try {
    _entries = UnpackBundle(_bytes);
  } catch (const AssetError& error) {
    throw AssetError(fmt::format("{}: {}", _path, error.what()));
  }
  // Runs parallel to _entries: one weak slot for each, so the bundle itself keeps no asset alive.
  _decoded.resize(_entries.size());
}

AssetPtr<Asset> AssetBundle::Load(const AssetKind& kind, std::optional<std::string_view> name,
                                  const AssetResolver& dependencies) const {
  if (name && name->empty()) throw AssetError(fmt::format("{}: an asset name is empty", _path));
  const auto entry = std::ranges::find_if(_entries, [&](const BundleEntry& candidate) {
    return candidate.kind == kind.name && (!name || candidate.name == *name);
  });
  if (entry == _entries.end()) return nullptr;

  const auto index = static_cast<std::size_t>(entry - _entries.begin());
  // Stands outside the try, since the error for a revoked bundle already names its path.
  if (AssetPtr<Asset> asset = FindDecoded(index)) return asset;
  try {
    // No lock is held while decoding, since a decoder may load other assets of this bundle.
    return Share(index, Decode(*entry, kind, dependencies));
  } catch (const AssetError& error) {
    throw AssetError(fmt::format("{}#{}: {}", _path, entry->name, error.what()));
  }
}

void AssetBundle::Revoke() {
  const std::scoped_lock lock(_mutex);
  _isRevoked = true;
}

AssetPtr<Asset> AssetBundle::FindDecoded(std::size_t index) const {
  const std::scoped_lock lock(_mutex);
  if (_isRevoked) throw AssetError(fmt::format("{}: the bundle was unloaded", _path));
  return _decoded[index].lock();
}

AssetPtr<Asset> AssetBundle::Share(std::size_t index, AssetPtr<Asset> asset) const {
  const std::scoped_lock lock(_mutex);
  // Another thread may have finished the same asset first.
  if (AssetPtr<Asset> earlier = _decoded[index].lock()) return earlier;
  _decoded[index] = asset;
  return asset;
}

}  // namespace ostrel
