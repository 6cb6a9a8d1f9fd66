// The parts of the main story to choose from, each with its picture and whether it is read through.
// Up to three stand side by side; more go into a pager.
#pragma once

#include <functional>

#include "data/master/story_tables.h"
#include "engine/core/cancellation.h"
#include "shell/view/base_prefab_view_controller.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseButton;
class BaseRichText;

struct PartCellData : FocusOnCellItemData {
  DtoPtr<DTOStoryMainPart> master;
  bool isViewing = false;
  std::function<void(int)> onClick;
};

class PartCell : public FocusOnCell {
  OSTREL_COMPONENT(PartCell, FocusOnCell)

 public:
  using Data = PartCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void UpdateView();
  void OnClick();

 private:
  Ref<BaseAsyncImage> _partImage;
  Ref<BaseButton> _button;
  Ref<Node> _partsOn;
  Ref<Node> _partsOff;
  Ref<Node> _finishIcon;
  Ref<Node> _newIcon;
  Ref<Node> _viewingIcon;
  Ref<Node> _currentIcon;
  Ref<BaseRichText> _partNumberText;

  CancellationSource _cancellation;
  std::shared_ptr<Data> data;
};

class PartSelectViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(PartSelectViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/story/episode_list/view/partselectviewcontent_prefab";

  struct Context : BaseUIViewContext {
    int selectedPartId = 0;
    std::function<void(int)> onSelected;
  };

  void OnClick(int partId);
  void OnClickClose();

 private:
  Task<> OnCreate() override;
  void UpdatePartList();

  Ref<Node> _scrollAreaParent;
  Ref<BaseFocusOnScrollView> _scrollView;
  Ref<Node> _listParent;
  Ref<PartCell> _partCellPrefab;
  std::shared_ptr<Context> _context;
};

}  // namespace ostrel
