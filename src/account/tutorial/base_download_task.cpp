/*
 * Asks the derived task for its bundle list, drops the bundles found in streaming when the load
 * type is STREAMING, downloads the rest and marks the step done.
 */
#include "account/tutorial/base_download_task.h"

#include <stdexcept>

#include "service/core/crypto_util.h"
#include "service/resources/appli_resource_manager.h"

namespace ostrel {

Task<std::vector<std::string>> BaseDownloadTask::CreateDownloadList() {
  throw std::logic_error("a download task must say what it downloads");
  // Never reached; a co_return in the body is what makes this a coroutine.
  co_return {};
}

Task<> BaseDownloadTask::Enter() {
  ProcessUpdate();
  _downloadList = co_await CreateDownloadList();
  if (AppliResourceManager::GetCurrentResourceLoadType() == VynEnum::ResourceLoadType::STREAMING) {
    // Going backwards, an erase leaves the indices still to visit unchanged; an empty list starts
    // at -1.
    for (auto index = std::ssize(_downloadList) - 1; index >= 0; --index) {
      // Only the lookup uses the hash; the list keeps plain names, hence isHashList=false below.
      const std::string storageName = CryptoUtil::AssetBundleNameToHash(_downloadList[index]);
      if (co_await AppliResourceManager::IsInStreaming(storageName)) {
        _downloadList.erase(_downloadList.begin() + index);
      }
    }
  }
  co_await AppliResourceManager::DownloadAsset(_downloadList, /*includeDependencies=*/true,
                                               /*isHashList=*/false, /*force=*/false,
                                               /*isNotifyDownload=*/true);
  processStep = PROCESS_STEP_DONE;
}

}  // namespace ostrel
