/*
 * Words the failures of a bundle and sends them to VynServiceErrorDelegate, with the path of the
 * lost file added when a downloaded one is at fault. Where an exception is returned, the report
 * has already gone out, so the listener hears of the failure before the caller throws.
 */
#include "service/resources/resource_errors.h"

#include <fmt/format.h>

#include "service/core/crypto_util.h"
#include "service/core/vyn_service_error_delegate.h"
#include "service/resources/download_folder.h"

namespace ostrel {
namespace {

using enum VynEnum::ResourceManagerErrorType;

void Report(VynEnum::ResourceManagerErrorType type, std::string message) {
  VynServiceErrorDelegate::InvokeResourceErrorDelegate({type, std::move(message)});
}

// For a downloaded file that is missing or damaged: the player is told where, rather than to look
// at the connection.
void ReportLost(VynEnum::ResourceManagerErrorType type, std::string message,
                const std::string& assetBundleName) {
  VynServiceErrorDelegate::InvokeResourceErrorDelegate(
      {.errorType = type,
       .msg = std::move(message),
       .lostFile = DownloadedFilePath(CryptoUtil::AssetBundleNameToHash(assetBundleName))});
}

// What stands after "path :" is the bundle's storage name alone, without its folder.
std::string NameAndPath(const std::string& name) {
  return fmt::format("assetBundleName : {} path : {}", name,
                     CryptoUtil::AssetBundleNameToHash(name));
}

}  // namespace

AssetBundleHashException ReportNotInCatalog(const std::string& assetBundleName) {
  const std::string names = fmt::format("assetBundleName : {} nameHash : {}", assetBundleName,
                                        CryptoUtil::AssetBundleNameToHash(assetBundleName));
  Report(FILE_NOT_FOUND, "not found in versionDataMap. " + names);
  return AssetBundleHashException(names + " not found in versionDataMap");
}

// This goes through Report and gives no lostFile, because ReportLost names a place among the
// downloaded files, and this bundle ships with the client.
AssetBundleHashException ReportShippedFileMissing(const std::string& assetBundleName) {
  const std::string message = "file not exists in streaming asset. " + NameAndPath(assetBundleName);
  Report(FILE_NOT_FOUND, message + " ");
  return AssetBundleHashException(message);
}

void ReportDownloadedFileMissing(const std::string& assetBundleName) {
  ReportLost(FILE_NOT_FOUND, fmt::format("file not exists {} ", NameAndPath(assetBundleName)),
             assetBundleName);
}

// Returns nothing, since the loader calls it while it handles a hash exception, and rethrows that
// one.
void ReportHashError(const std::string& assetBundleName) {
  ReportLost(HASH_ERROR, fmt::format("hash error {} ", NameAndPath(assetBundleName)),
             assetBundleName);
}

}  // namespace ostrel
