#include "service/resources/resource_errors.h"

#include <fmt/format.h>

#include "service/core/crypto_util.h"
#include "service/core/vyn_service_error_delegate.h"

namespace ostrel {
namespace {

using enum VynEnum::ResourceManagerErrorType;

void Report(VynEnum::ResourceManagerErrorType type, std::string message) {
  VynServiceErrorDelegate::InvokeResourceErrorDelegate({type, std::move(message)});
}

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

AssetBundleHashException ReportShippedFileMissing(const std::string& assetBundleName) {
  const std::string message = "file not exists in streaming asset. " + NameAndPath(assetBundleName);
  Report(FILE_NOT_FOUND, message + " ");
  return AssetBundleHashException(message);
}

void ReportDownloadedFileMissing(const std::string& assetBundleName) {
  Report(FILE_NOT_FOUND, fmt::format("file not exists {} ", NameAndPath(assetBundleName)));
}

void ReportHashError(const std::string& assetBundleName) {
  Report(HASH_ERROR, fmt::format("hash error {} ", NameAndPath(assetBundleName)));
}

}  // namespace ostrel
