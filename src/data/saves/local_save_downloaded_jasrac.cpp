/*
 * Collects ids without duplicates in the order they first came: adding 5, 7, 5 leaves 5, 7, also
 * within one batch.
 */
#include "data/saves/local_save_downloaded_jasrac.h"

#include <algorithm>

namespace ostrel {

void LocalSaveDownloadedJasrac::AddDownloadId(int id) {
  if (std::ranges::find(downloadedIds, id) == downloadedIds.end()) downloadedIds.push_back(id);
}

void LocalSaveDownloadedJasrac::AddDownloadIds(std::span<const int> ids) {
  for (const int id : ids) AddDownloadId(id);
}

}  // namespace ostrel
