// Celebrates the members whose rank has risen, as paper strips: a few at a time, one tap for each
// lot.
#pragma once

#include <functional>
#include <vector>

#include "card/rank_up/member_rank_up_data.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class MemberRankUpTanzakuUnit;
class Template;

class MemberRankUpViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(MemberRankUpViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/memberrankupviewcontent_prefab";

  struct Context : BaseUIViewContext {
    std::vector<MemberRankUpData> memberRankUpDataList;
    std::function<void()> onClose;
  };

  void OnClickTouchMask();

 private:
  Task<> OnCreate() override;
  Task<> LoadResources();
  Task<> LoadPictures(std::size_t index);
  void NextShow();
  void OnStripShown();
  void HideAnimation();
  Task<> OnStripHidden();
  void CloseProcess();

  AssetPtr<Template> _tanzakuPrefab;
  Ref<Node> _tanzakuListParent;
  Ref<Node> _touchMaskObj;
  int _tanzakuMaxCount = 6;

  std::shared_ptr<Context> _context;
  std::vector<Ref<MemberRankUpTanzakuUnit>> _tanzakuUnitList;
  // The next rise to show.
  std::size_t _showIndex = 0;
  // Of the strips of one lot, only the first to finish counts.
  bool _isShowAnimationEnd = false;
  bool _isHideAnimationEnd = false;
  bool _isClosed = false;
};

}  // namespace ostrel
