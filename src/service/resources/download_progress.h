// The two progress records, and each download's share in them, which can be taken back.
#pragma once

#include "service/resources/download_info_data.h"

namespace ostrel {

struct DownloadProgress {
  // What one download has added so far.
  struct Share {
    bool isInTotals = false;
    float fraction = 0;
    bool isComplete = false;
  };

  // Replaces a download's `share` with `next`.
  void Update(const DownloadInfoData& item, Share& share, Share next);
  void Reset();

  AssetBundleDownloadProcessInfo bundles;
  RawAssetDownloadProcessInfo plainFiles;
};

}  // namespace ostrel
