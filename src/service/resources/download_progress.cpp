/*
 * Keeps the progress records in step with each download by adding only the difference between its
 * old share and the new one, so replacing a share with an empty one takes the download out again.
 */
#include "service/resources/download_progress.h"

namespace ostrel {
namespace {

std::int64_t BytesOf(DownloadProgress::Share share, int fileSize) {
  // A float cannot hold every int above 16777216, so a finished file counts its exact size.
  if (share.isComplete) return fileSize;
  return static_cast<std::int64_t>(static_cast<float>(fileSize) * share.fraction);
}

}  // namespace

void DownloadProgress::Update(const DownloadInfoData& item, Share& share, Share next) {
  const int addedFiles = next.isInTotals - share.isInTotals;
  if (item.IsAssetBundle()) {
    const int fileSize = item.versionData->fileSize;
    bundles.totalCount += addedFiles;
    bundles.totalSize += std::int64_t{addedFiles} * fileSize;
    bundles.downloadedCount += next.isComplete - share.isComplete;
    // For 1000 bytes, going from 0.25 to 0.5 adds 500 - 250 = 250.
    bundles.downloadedSize += BytesOf(next, fileSize) - BytesOf(share, fileSize);
  } else {
    plainFiles.totalCount += addedFiles;
    plainFiles.progress += next.fraction - share.fraction;
  }
  share = next;
}

void DownloadProgress::Reset() {
  bundles.Reset();
  plainFiles.Reset();
}

}  // namespace ostrel
