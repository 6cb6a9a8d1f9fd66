// The player's own room: one page of it at a time, to look at, to switch, to name and to make
// public, and in the edit mode to decorate with goods and framed cards and to save.
#pragma once

#include <functional>
#include <optional>

#include "data/rules/room_info_util.h"
#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "room/top/room_top_item_list_popup.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/filter/filter_info.h"

namespace ostrel::AppliEnum {
enum class InteriorType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class RoomDisplayController;
class RoomTopUIController;
class Template;

class RoomTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(RoomTopPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr int MIN_PAGE_INDEX = 1;

  Task<> OnClickBack() override;
  Task<> ShowCurrentPage(CancellationToken ct);
  Task<> ConfirmSave(std::function<Task<>()> afterAction);
  Task<> OnClickArrowButton(int step, CancellationToken ct);

  int CurrentPageIndex() const { return _currentPageIndex; }
  Ref<RoomDisplayController> MainDisplay() const { return _roomDisplayController; }

 protected:
  Task<> OnCreate() override;
  void OnDestroy() override;

 private:
  void RegisterUIEvent();
  Task<> OnClickPageNameEditButton();
  Task<> OnClickIsPublicButton();
  Task<> OnClickEditButton();
  Task<> OnClickVisitButton();
  Task<> OnClickChangeButton();
  Task<> OnClickLikeHistoryButton();
  Task<> OnClickSaveButton();
  Task<> OnClickItemListButton();
  Task<> OnClickClearButton();
  void OnClickCancelButton();
  void OnClickStoreButton();
  void OnClickArrangeButton();
  // Whether the server took it.
  Task<bool> SaveFormation();
  void TellFurnishings();
  Task<> SaveThen(std::function<Task<>()> afterAction);
  Task<> ReloadThen(std::function<Task<>()> afterAction);
  Task<> OnPageChosen(int pageIndex);
  Task<> OnSelectBg(int roomBgId);
  Task<> OnSelectDisplay(int roomDisplayId);
  // A good or a card placed from the list is held at once, to be moved where the player wants it.
  Task<> PlaceFromList(AppliEnum::InteriorType type, int masterId, int exceed,
                       Ref<RoomTopItemListPopup> popup);
  void OnRoomPagesStored(const Rows<RoomInfoUtil::RoomPageInfo>& pages);

  AssetPtr<Template> _roomDisplayControllerPrefab;
  Ref<RoomDisplayController> _roomDisplayController;
  Ref<RoomDisplayController> _roomDisplayControllerForScreenshot;
  AssetPtr<Template> _roomTopUIControllerPrefab;
  Ref<RoomTopUIController> _roomTopUIController;
  int _currentPageIndex = 1;
  RoomTopItemListPopup::Category _itemListInitCategory = RoomTopItemListPopup::Category::BG;
  int _itemListInitItemTypeId = 0;
  std::optional<FilterInfo> _itemListFilterInfo;
  Ref<RoomTopItemListPopup> _openItemList;
};

}  // namespace ostrel
