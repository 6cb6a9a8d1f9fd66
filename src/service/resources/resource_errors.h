// Tells the application of a bundle that cannot be had, so that it can show its popup.
#pragma once

#include <string>

#include "service/resources/resource_exceptions.h"

namespace ostrel {

// Each takes the bundle's plain name. Those that return an exception leave throwing it to the
// caller.
[[nodiscard]] AssetBundleHashException ReportNotInCatalog(const std::string& assetBundleName);
[[nodiscard]] AssetBundleHashException ReportShippedFileMissing(const std::string& assetBundleName);
void ReportDownloadedFileMissing(const std::string& assetBundleName);
void ReportHashError(const std::string& assetBundleName);

}  // namespace ostrel
