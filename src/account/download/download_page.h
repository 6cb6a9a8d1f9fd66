// Shows the progress of a download, introduces the members meanwhile, and then moves on.
#pragma once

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
  Task<> Download();
  void UpdateDownloadStatus(const AssetBundleDownloadProcessInfo& processInfo);
  Task<> OnDownloadComplete();

  Ref<MemberIntroduction> _memberIntroduction;
  Ref<BaseRichText> _downloadProgressText;
  Ref<BaseRichText> _totalDownloadSizeText;
  Ref<CommonGauge> _slider;

  std::shared_ptr<DownloadSceneContext> _context;
  bool _isDownloadStart = false;
  bool _isDownloadComplete = false;
};

}  // namespace ostrel
