// Shows the progress of a download, introduces the members meanwhile, and then moves on.
#pragma once

#include <cstdint>

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseRichText;
class CommonGauge;
class MemberIntroduction;
struct AssetBundleDownloadProcessInfo;
struct DownloadSceneContext;

class DownloadPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(DownloadPrefabSceneController, BasePrefabSceneController)

  Task<> OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  // `plannedSize` is what the list came to before the introduction fetched its part.
  Task<> Download(std::int64_t plannedSize);
  void UpdateDownloadStatus(const AssetBundleDownloadProcessInfo& processInfo);
  Task<> OnDownloadComplete();

  Ref<MemberIntroduction> _memberIntroduction;
  Ref<BaseRichText> _downloadProgressText;
  Ref<BaseRichText> _totalDownloadSizeText;
  Ref<CommonGauge> _slider;

  std::shared_ptr<DownloadSceneContext> _context;
  bool _isDownloadStart = false;
  bool _isDownloadComplete = false;
  // What was fetched before the download started, which its counters leave out.
  std::int64_t _fetchedAheadSize = 0;
};

}  // namespace ostrel
