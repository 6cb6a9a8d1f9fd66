/*
 * Loads bundles by their plain names, from the files shipped with the client or from the download
 * folder. A request for bundles is widened by the manifest's dependencies and split by where each
 * file is. Files not yet marked as downloaded are fetched, then the bundles that are not held yet
 * are read on a worker, unscrambled and put in AssetBundleHolder under the current load type.
 * Downloaded files also pass a hash check on the way. Two wait lists, shared by all requests of a
 * loader, keep a name from being read twice at once from the same folder.
 */
#include "service/resources/resource_loader_for_asset_bundle.h"

#include <cstdint>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/asset/asset_bundle_manifest.h"
#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/core/worker.h"
#include "engine/os/files.h"
#include "service/core/crypto_util.h"
#include "service/resources/asset_bundle_downloader.h"
#include "service/resources/asset_loader_for_asset_bundle.h"
#include "service/resources/bundle_scramble.h"
#include "service/resources/cache/asset_bundle_download_cache.h"
#include "service/resources/download_folder.h"
#include "service/resources/download_info_data.h"
#include "service/resources/resource_errors.h"
#include "service/resources/resource_file_util.h"
#include "service/resources/resource_manager.h"

namespace ostrel {
namespace {

using CryptoUtil::AssetBundleNameToHash;
using VynEnum::ResourceLoadType;

// How many names WithDependencies handles before it lets a frame pass: 2500 names pause it twice,
// after 1000 and after 2000.
constexpr std::size_t kNamesPerFrame = 1000;

// The hash is that of the unscrambled bytes. When the streamed hash differs from the catalogue's,
// it comes with no bytes at all.
struct DownloadedBundle {
  Bytes bytes;
  std::string hash;
};

// What the catalogue says of a bundle's file.
struct CatalogueClaim {
  std::size_t sizeLimit = DownloadInfoData::kBundleSizeLimit;
  // Empty for a bundle that the catalogue lacks.
  std::string hash;
};

// The hash of the file's unscrambled bytes, read a piece at a time. The scramble of its start
// depends on its whole length, which is `length`.
std::string StreamedHash(const std::string& name, const std::filesystem::path& path,
                         std::uint64_t length) {
  constexpr std::size_t kPiece = 1 << 20;
  // ScrambleBundle is called for the first piece only, so that piece must have room for the whole
  // scrambled stretch. A smaller piece would leave the rest of the stretch scrambled, and the hash
  // wrong.
  static_assert(kPiece >= kScrambleLength);
  FileReader reader(path);
  CryptoUtil::Sha1Stream hash;
  Bytes piece(kPiece);
  for (bool isFirst = true;; isFirst = false) {
    const std::size_t pieceLength = reader.Read(piece);
    if (pieceLength == 0) break;
    const std::span<std::uint8_t> read(piece.data(), pieceLength);
    if (isFirst) ScrambleBundle(name, read, length);
    hash.Add(read);
  }
  return hash.Finish();
}

// Null when nothing is there. A file longer than its catalogue entry is refused unread, and one
// whose hash is wrong is refused as it streams by, before it is held whole.
std::unique_ptr<DownloadedBundle> ReadAndUnscramble(const std::string& name,
                                                    const std::filesystem::path& path,
                                                    const CatalogueClaim& claim) {
  // A folder in the file's place does not count as missing. If reading it then fails, the error
  // makes ReadDownloadedBundle clear the path, which it does not do for a null.
  if (!FileExists(path) && !FolderExists(path)) return nullptr;
  const auto length = static_cast<std::uint64_t>(FileSize(path));
  if (length > claim.sizeLimit) {
    throw FileError(fmt::format("{} is longer than its catalogue entry", path.string()));
  }
  std::string hash = claim.hash.empty() ? std::string() : StreamedHash(name, path, length);
  // A wrong hash goes back without bytes, and the caller's CheckHash deals with it. Without a
  // catalogue hash both strings are empty here, so the read goes on.
  if (hash != claim.hash) return std::make_unique<DownloadedBundle>(Bytes(), std::move(hash));
  auto bundle = std::make_unique<DownloadedBundle>(ReadFile(path));
  ScrambleBundle(name, bundle->bytes);
  // Nothing was streamed for a bundle without a catalogue hash, so its hash is still to be
  // computed.
  bundle->hash = hash.empty() ? CryptoUtil::Sha1(bundle->bytes) : std::move(hash);
  return bundle;
}

CatalogueClaim ClaimOf(const std::string& storageName) {
  const auto rows = AssetBundleDownloadCache::GetAssetBundleVersionDataList({storageName});
  // The defaults stand for a bundle without a row: the general bundle limit, and an empty hash,
  // which makes ReadAndUnscramble skip the streaming pass.
  if (rows.empty()) return {};
  return {DownloadInfoData(rows.front()).SizeLimit(), rows.front().fileContentHash};
}

// A file that is missing, damaged or cannot be read for any reason is marked for download again
// before the failure is passed on; whatever is there in its place and cannot be read goes too.
Task<std::unique_ptr<DownloadedBundle>> ReadDownloadedBundle(std::string name,
                                                             CancellationToken ct) {
  const std::string storageName = AssetBundleNameToHash(name);
  const std::filesystem::path path = DownloadedFilePath(storageName);
  const CatalogueClaim claim = ClaimOf(storageName);
  std::unique_ptr<DownloadedBundle> bundle;
  std::string readError;
  try {
    bundle =
        co_await RunOnWorker([name, path, claim] { return ReadAndUnscramble(name, path, claim); });
  } catch (const std::exception& error) {
    // The text also tells the two failures apart below: empty means that nothing was there,
    // anything else that a read went wrong.
    readError = error.what();
  }
  // Comes before the failure is handled, so a cancelled load shows no popup, and leaves the file
  // and its mark as they are.
  ct.ThrowIfCancelled();
  if (!bundle) {
    try {
      if (!readError.empty()) RemoveFolder(path);
    } catch (const FileError&) {
      // It is no longer marked as downloaded, so the next transfer replaces it.
    }
    ReportDownloadedFileMissing(name);
    AssetBundleDownloader::CancelDownload();
    // Awaited before the throw, so that a caller who tries again after the FileError finds the
    // bundle marked for download.
    co_await AssetBundleDownloader::RevertDownloadMap(storageName, ct);
    if (readError.empty()) {
      throw FileError(fmt::format("the file of {} is missing: {}", name, path.string()));
    }
    throw FileError(fmt::format("the file of {} cannot be read: {}", name, readError));
  }
  try {
    // Only a hash exception is reported to the player. Anything else that ends the check, such as
    // a cancellation, passes through without a popup.
    co_await AssetBundleDownloader::CheckHash(name, storageName, bundle->hash, path, ct);
  } catch (const AssetBundleHashException&) {
    ReportHashError(name);
    AssetBundleDownloader::CancelDownload();
    throw;
  }
  co_return bundle;
}

// The bundles of reads that run side by side, by name.
Task<AssetBundleMap> Gather(ResourceLoaderBase::Names names,
                            std::vector<Task<AssetBundlePtr>> reads) {
  // Names and reads must be in the same order, as the result of reads[i] is filed under names[i].
  // A name that comes twice keeps its first bundle, because emplace does not overwrite.
  const std::vector<AssetBundlePtr> bundles = co_await ValuesOf(std::move(reads));
  AssetBundleMap byName;
  for (std::size_t i = 0; i < names.size(); ++i) byName.emplace(names[i], bundles[i]);
  co_return byName;
}

AssetBundleSet ToSet(const AssetBundleMap& bundles) {
  std::vector<AssetBundlePtr> list;
  for (const auto& [name, bundle] : bundles) list.push_back(bundle);
  return AssetBundleSet(std::move(list));
}

}  // namespace

Task<bool> ResourceLoaderForAssetBundle::LoadRemoteAssetBundleManifest(CancellationToken ct) {
  // The member changes only once the load has succeeded: if it throws, the manifest from before
  // stays in use.
  _assetBundleManifest = co_await LoadManifest(ResourceLoadType::DOWNLOAD, ct);
  co_return true;
}

Task<bool> ResourceLoaderForAssetBundle::LoadStreamingAssetBundleManifest(CancellationToken ct) {
  _streamingAssetBundleManifest = co_await LoadManifest(ResourceLoadType::STREAMING, ct);
  ct.ThrowIfCancelled();
  co_return true;
}

Task<AssetPtr<AssetBundleManifest>> ResourceLoaderForAssetBundle::LoadManifest(
    ResourceLoadType loadType, CancellationToken ct) {
  const std::string name(AssetBundleManifest::kName);
  // Both sets' manifests go by this name, and are held under the current load type whichever set
  // they came from. One left there would pass for the next.
  const ScopeExit unload([&] { AssetBundleHolder::Unload(name, _resourceLoadType); });
  // Asks for the list directly, without WithDependencies, which would need the very manifest that
  // is being loaded here.
  const AssetBundleSet bundles =
      ToSet(co_await LoadAssetBundleListAsync({name}, loadType, /*isNotifyDownload=*/true, ct));
  co_return co_await AsAssetOf<AssetBundleManifest>(
      bundles.LoadAsync(name, AssetKind::Of<AssetBundleManifest>(), name));
}

Task<AssetPtr<Asset>> ResourceLoaderForAssetBundle::LoadAssetAsync(
    AssetKind kind, std::string assetBundleName, std::optional<std::string> assetName,
    bool isNotifyDownload, CancellationToken ct) {
  const AssetLoaderMap loaders =
      co_await LoadAssetBundleAsync({assetBundleName}, isNotifyDownload, ct);
  // The lookup cannot miss, because LoadAssetBundleAsync makes a loader for each name it is given.
  co_return co_await loaders.at(assetBundleName)->LoadAsset(kind, assetName, ct);
}

Task<AssetLoaderMap> ResourceLoaderForAssetBundle::LoadAssetBundleAsync(Names assetBundleNameList,
                                                                        bool isNotifyDownload,
                                                                        CancellationToken ct) {
  const Names names = co_await WithDependencies(
      assetBundleNameList,
      LoadFromStreaming() ? _streamingAssetBundleManifest : _assetBundleManifest);
  const AssetBundleSet bundles =
      ToSet(co_await LoadAssetBundleListAsync(names, _resourceLoadType, isNotifyDownload, ct));
  AssetLoaderMap loaders;
  // Goes over the names as they were asked for, not the widened list. Each loader gets the whole
  // set, so it has the dependencies at hand too.
  for (const std::string& name : assetBundleNameList) {
    loaders.emplace(name, std::make_shared<AssetLoaderForAssetBundle>(name, bundles));
  }
  co_return loaders;
}

Task<ResourceLoaderBase::Names> ResourceLoaderForAssetBundle::WithDependencies(
    Names names, AssetPtr<AssetBundleManifest> manifest) {
  // An empty request needs no manifest, since the loop below then never touches it.
  if (!manifest && !names.empty()) {
    throw std::logic_error(fmt::format("mode : {} manifest is null it may be not loaded",
                                       LoadFromStreaming() ? "STREAMING" : "DOWNLOAD"));
  }
  Names widened;
  std::unordered_set<std::string> seen;
  // Keeps the first place of a name and drops repeats. If a and b both depend on c, the request
  // {a, b} becomes a, c, b.
  const auto add = [&](const std::string& name) {
    if (seen.insert(name).second) widened.push_back(name);
  };
  for (std::size_t done = 0; const std::string& name : names) {
    add(name);
    std::ranges::for_each(manifest->GetAllDependencies(name), add);
    if (++done % kNamesPerFrame == 0) co_await NextFrame();
  }
  co_return widened;
}

Task<AssetBundleMap> ResourceLoaderForAssetBundle::LoadAssetBundleListAsync(
    Names names, ResourceLoadType loadType, bool isNotifyDownload, CancellationToken ct) {
  Names shipped;
  Names downloaded;
  for (const std::string& name : names) {
    // Under STREAMING, a bundle that did not ship still loads, by way of the download folder.
    // Under any other type nothing counts as shipped, and IsInStreaming is not even asked.
    const bool isShipped = loadType == ResourceLoadType::STREAMING &&
                           co_await ResourceManager::IsInStreaming(AssetBundleNameToHash(name), ct);
    (isShipped ? shipped : downloaded).push_back(name);
  }
  // The shipped bundles come first, so a missing one fails the request before any download starts.
  AssetBundleMap bundles = co_await LoadStreamingAssetBundleListAsync(shipped, ct);
  bundles.merge(co_await LoadRemoteAssetBundleListAsync(downloaded, isNotifyDownload, ct));
  co_return bundles;
}

Task<AssetBundleMap> ResourceLoaderForAssetBundle::LoadRemoteAssetBundleListAsync(
    Names names, bool isNotifyDownload, CancellationToken ct) {
  Names storageNames;
  for (const std::string& name : names) {
    storageNames.push_back(AssetBundleNameToHash(name));
    // All names are checked before the queue is built, so one unknown name fails the request with
    // nothing downloaded.
    if (!AssetBundleDownloadCache::IsContainHashNameInCatalog(storageNames.back())) {
      throw ReportNotInCatalog(name);
    }
  }

  std::vector<DownloadInfoData> queue;
  for (const auto& row : AssetBundleDownloadCache::GetAssetBundleVersionDataList(storageNames)) {
    if (!row.IsDownloaded()) queue.emplace_back(row);
  }
  // The whole batch is awaited before the first read, because a read takes a file that is not
  // there for a lost one and reports it.
  co_await AssetBundleDownloader::Download(std::move(queue), isNotifyDownload, ct);

  std::vector<Task<AssetBundlePtr>> reads;
  for (const std::string& name : names) reads.push_back(LoadRemoteAssetBundleAsync(name, ct));
  co_return co_await Gather(std::move(names), std::move(reads));
}

Task<AssetBundleMap> ResourceLoaderForAssetBundle::LoadStreamingAssetBundleListAsync(
    Names names, CancellationToken ct) {
  std::vector<Task<AssetBundlePtr>> reads;
  for (const std::string& name : names) reads.push_back(LoadStreamingAssetBundleAsync(name, ct));
  co_return co_await Gather(std::move(names), std::move(reads));
}

Task<AssetBundlePtr> ResourceLoaderForAssetBundle::LoadRemoteAssetBundleAsync(
    std::string name, CancellationToken ct) {
  while (_remoteAsyncLoadWaitList.contains(name)) co_await NextFrame(ct);
  // Asked after the wait, since the read that was waited for may have put the bundle there. If
  // that read failed, nothing is held and this call reads the file itself.
  if (AssetBundlePtr held = FindHeld(name)) co_return held;

  // Nothing may be awaited between the end of the wait and this insert, or two callers could both
  // find the name free and read it twice.
  _remoteAsyncLoadWaitList.insert(name);
  // Runs on a throw as well. A name left in the list would keep later requests for it, and
  // UnloadAll, waiting.
  const ScopeExit release([&] { _remoteAsyncLoadWaitList.erase(name); });
  const auto file = co_await ReadDownloadedBundle(name, ct);
  co_return Hold(name, std::move(file->bytes));
}

Task<AssetBundlePtr> ResourceLoaderForAssetBundle::LoadStreamingAssetBundleAsync(
    std::string name, CancellationToken ct) {
  while (_streamingAsyncLoadWaitList.contains(name)) co_await NextFrame();
  if (AssetBundlePtr held = FindHeld(name)) co_return held;

  _streamingAsyncLoadWaitList.insert(name);
  // As in the remote read, the name is given back however the load ends.
  const ScopeExit release([&] { _streamingAsyncLoadWaitList.erase(name); });
  const std::unique_ptr<Bytes> bytes = co_await ResourceFileUtil::LoadByteFromStreaming(
      ResourceManager::StreamingAssetPath() / AssetBundleNameToHash(name), ct);
  // A shipped file has no second source here: the load fails at once, and no download is tried in
  // its place.
  if (!bytes) throw ReportShippedFileMissing(name);
  ScrambleBundle(name, *bytes);
  co_return Hold(name, std::move(*bytes));
}

AssetBundlePtr ResourceLoaderForAssetBundle::FindHeld(const std::string& name) const {
  // Only the current load type's pool is searched. A bundle held under another type is not found,
  // and its file is read again.
  if (!AssetBundleHolder::IsLoaded(name, _resourceLoadType)) return nullptr;
  return AssetBundleHolder::GetAssetBundleLoader(name, _resourceLoadType).assetBundle;
}

AssetBundlePtr ResourceLoaderForAssetBundle::Hold(const std::string& name, Bytes bytes) const {
  const auto bundle = std::make_shared<AssetBundle>(name, std::move(bytes));
  // Stored before the caller's ScopeExit takes the name off its wait list, so whoever waited for
  // it finds the bundle held.
  AssetBundleHolder::LoadAssetBundle(name, bundle, _resourceLoadType);
  return bundle;
}

Task<> ResourceLoaderForAssetBundle::UnloadAll(ResourceLoadType loadType, bool includeGlobal,
                                               bool force, CancellationToken ct) {
  // A read from either folder may be about to enter this pool.
  while (!_streamingAsyncLoadWaitList.empty() || !_remoteAsyncLoadWaitList.empty()) {
    // Both lists must be empty at the same look, so a read that begins during the wait makes it
    // longer.
    co_await NextFrame(ct);
  }
  AssetBundleHolder::UnloadAll(loadType, includeGlobal, force);
}

bool ResourceLoaderForAssetBundle::IsFileDownloaded(const std::string& assetBundleName) const {
  // Only the presence of the file counts. Neither the cache's mark nor the hash is looked at.
  return FileExists(DownloadedFilePath(AssetBundleNameToHash(assetBundleName)));
}

bool ResourceLoaderForAssetBundle::IsAssetBundleExists(const std::string& assetBundleName) const {
  // The catalogue's keys are storage names, so the plain name is converted first. The answer does
  // not say whether the file is on the device.
  return AssetBundleDownloadCache::Catalog()->contains(AssetBundleNameToHash(assetBundleName));
}

}  // namespace ostrel
