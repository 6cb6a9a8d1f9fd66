// The view on which a new player picks her favourite member from a strip of portraits; the choice
// is confirmed in a popup and handed to `onSelect`.
#pragma once

#include <functional>
#include <vector>

#include "data/master/member_tables.h"
#include "engine/core/cancellation.h"
#include "shell/view/base_prefab_view_controller.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class BaseFocusOnScrollView;
class CanvasGroup;
class Image;

struct MemberSelectCellData {
  int itemId = 0;
  DtoPtr<DTOMember> master;
  std::function<void(const MemberSelectCellData&)> onClick;
};

class MemberSelectCell : public PagerCell<MemberSelectCellData> {
  OSTREL_COMPONENT(MemberSelectCell, FocusOnCell)

 public:
  void OnClick();

 private:
  void Show(const MemberSelectCellData& data) override;
  Task<> LoadPictures(MemberSelectCellData data) override;

  Ref<Image> _memberImage;
};

class MemberSelectViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(MemberSelectViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/views/member_select/memberselectviewcontent_prefab";

  struct Data {
    DtoVector<DTOMember> memberList;
    // The member in the middle at first; the first cell when none has this id.
    int memberId = 0;
    std::function<void(int memberId)> onSelect;
  };

  Task<> Initialize(Data data);
  int CurrentIndex() const;

 private:
  Task<> OnCreate() override;
  Task<> OnChange(int index);
  Task<> OnClickMember(MemberSelectCellData cellData);

  Ref<CanvasGroup> _canvasGroup;
  Ref<BaseFocusOnScrollView> _scrollView;
  Ref<Image> _imageName;
  Data _data;
  CancellationSource _imageLoadTaskCancellation;
  std::vector<MemberSelectCellData> _dataList;
};

}  // namespace ostrel
