/*
 * Runs a download task over one shipped and one served bundle and looks at the list that is left
 * once Enter has finished. OverlayDownload supplies the fixed list through the CreateDownloadList
 * hook and exposes the protected result. The load type decides whether shipped names are dropped,
 * so it has to be set before Enter.
 */
#include "account/tutorial/base_download_task.h"

#include "service/resources/appli_resource_manager.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

// The tutorial's manager is shipped with the application; its overlay is not.
constexpr char kShipped[] = "common/prefabs/manager/tutorialmanager_prefab";
constexpr char kServed[] = "misc/prefabs/page/tutorial/view/tutorialuicontroller_prefab";

class OverlayDownload : public BaseDownloadTask {
 public:
  const std::vector<std::string>& List() const { return _downloadList; }

 private:
  Task<std::vector<std::string>> CreateDownloadList() override {
    co_return std::vector<std::string>{kShipped, kServed};
  }
};

using DownloadTask = WidgetTest;

TEST_F(DownloadTask, FromTheShippedBundlesItFetchesOnlyWhatIsNotShipped) {
  Await(AppliResourceManager::SetResourceLoadType(VynEnum::ResourceLoadType::STREAMING));
  const auto task = std::make_shared<OverlayDownload>();
  Await(task->Enter());
  EXPECT_EQ(task->List(), std::vector<std::string>{kServed});
  EXPECT_TRUE(AppliResourceManager::IsFileDownloaded(kServed));
  EXPECT_EQ(task->processStep, BaseTaskObject::PROCESS_STEP_DONE);
}

TEST_F(DownloadTask, WithTheDownloadedBundlesItFetchesTheWholeList) {
  const auto task = std::make_shared<OverlayDownload>();
  // No load type is set here, so the fixture's own applies and the shipped name stays in the list.
  Await(task->Enter());
  EXPECT_EQ(task->List(), (std::vector<std::string>{kShipped, kServed}));
}

}  // namespace
}  // namespace ostrel
