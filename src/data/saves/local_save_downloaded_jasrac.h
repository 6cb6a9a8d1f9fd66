// The song versions whose download has been reported for copyright accounting.
#pragma once

#include <span>
#include <vector>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveDownloadedJasrac : LocalSaveSingleton<LocalSaveDownloadedJasrac> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveDownloadedJasrac";

  std::vector<int> downloadedIds;
  OSTREL_FIELDS(LocalSaveDownloadedJasrac, downloadedIds)

  // Neither of these saves.
  void AddDownloadId(int id);
  void AddDownloadIds(std::span<const int> ids);
};

}  // namespace ostrel
