// The fan-up page: the player picks a member in the strip of portraits and spends fan-up items on
// her, which plays a short animation and then the rank-up celebrations that the answer brought.
#pragma once

#include <functional>
#include <vector>

#include "data/master/item_tables.h"
#include "data/master/member_tables.h"
#include "engine/core/cancellation.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class Animator;
class AnimationController;
class BaseRichText;
class IconUnitComponent;
class Image;
class SelectionInputNumberUnit;

// One portrait in the strip. onClick gets the whole record, since the page needs its id to select
// the cell.
struct CardArtistRankFanUpMemberCellData : FocusOnCellItemData {
  DtoPtr<DTOMember> master;
  std::function<void(const CardArtistRankFanUpMemberCellData&)> onClick;
};

class CardArtistRankFanUpMemberCell : public FocusOnCell {
  OSTREL_COMPONENT(CardArtistRankFanUpMemberCell, FocusOnCell)

 public:
  using Data = CardArtistRankFanUpMemberCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& item) override;
  void UpdatePosition(float position) override;
  void OnClick();
  // onEnd goes to the animation controller; the page's UseItems waits for it.
  void FanUpAnimation(std::function<void()> onEnd);
  // Null until the first UpdateContent, so callers check it before reading the member.
  const Data* data() const { return _data.get(); }

 private:
  Task<> UpdateView();

  OptionalRef<Animator> _scrollAnimator;
  Ref<Image> _memberImage;
  Ref<Image> _memberImageForAnimation;
  Ref<AnimationController> _fanUpAnimationCtrl;
  std::shared_ptr<Data> _data;
  CancellationSource _cancellation;
};

// One fan-up item and the number chosen of it. The record is shared by the popup's dataList, the
// cell showing it and, after OK, the page, so a write by the cell is seen by all three.
struct FanUpItemCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  DtoPtr<DTOItem> master;
  int quantity = 0;
  std::function<void()> onChange;
};

// Keeps no number of its own: the choice lives in the record, as cells are reused for other items.
class FanUpItemCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(FanUpItemCell, ScrollRectViewCell)

 public:
  using Data = FanUpItemCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& item) override;

 private:
  void OnChangeNumber(int number);

  Ref<IconUnitComponent> _iconUnit;
  Ref<BaseRichText> _textName;
  Ref<SelectionInputNumberUnit> _selectionInputNumberUnit;
  std::shared_ptr<Data> _data;
};

// Fans for all the chosen items together.
int SumFanUpValue(const std::vector<std::shared_ptr<FanUpItemCellData>>& dataList);

// Only chooses quantities; nothing is spent here. OK calls the function given to Initialize, and
// the page takes dataList from there.
class ArtistRankItemUsePopup : public BasePopup {
  OSTREL_COMPONENT(ArtistRankItemUsePopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/card/artist_rank/fanup/artistrankitemusepopup_prefab";

  // Every fan-up item of the table, at 0; those not held can stay only at 0.
  void Initialize(std::function<void()> onClickOk);
  // Also switches the OK button, which is on only for a total above 0.
  void UpdateFanUpValueView();

  // Public because the page copies it on OK. Initialize empties and refills it.
  std::vector<std::shared_ptr<FanUpItemCellData>> dataList;

 private:
  Task<> OnClickPositive() override;

  Ref<ScrollRectView> _scrollRectView;
  Ref<BaseRichText> _textUpValue;
  std::function<void()> _onClickOk;
};

class CardArtistRankFanUpPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(CardArtistRankFanUpPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;
  void OnChangeDeck(int index);
  Task<> UpdateMemberInfoView();
  void OnClick(const CardArtistRankFanUpMemberCellData& data);
  void ShowArtistRankItemUsePopup();
  Task<> ShowConfirmPopup();
  // False when the server refused the use.
  Task<bool> PostItemUse();
  Task<> UseItems();
  void FanUpAnimation(std::function<void()> callback);
  // The member at the strip's current index; _dataList must not be empty.
  const DTOMember& CurrentMember() const;

  Ref<BaseFocusOnScrollView> _scrollView;
  Ref<Node> _listParent;
  Ref<Image> _imageName;
  Ref<Image> _artistRankIcon;
  Ref<BaseRichText> _textFanNumber;
  // On from an accepted use until the celebrations are over.
  Ref<Node> _touchLimitMask;

  // One record per available member, in strip order, so that the strip's index finds the member.
  std::vector<CardArtistRankFanUpMemberCellData> _dataList;
  CancellationSource _imageLoadTaskCancellation;
  // The choices copied from the popup on OK, read by the confirmation and the request.
  std::vector<std::shared_ptr<FanUpItemCellData>> _fanUpItemDataList;
};

}  // namespace ostrel
