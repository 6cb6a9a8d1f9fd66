/*
 * Ties a page's layout to the scene. Calls such as TryAddInterior change only the layout, whose
 * signals then come back to the handlers here, which create, refresh or destroy the units. Touches
 * take the same way round: the touch component emits a request, the layout or the camera carries
 * it out, and the units follow. Initialize has to run first, since it makes the layout and the
 * cell units. For thumbnails, pages are loaded one after another into the same layout, each one
 * captured before the next replaces it.
 */
#include "room/display/room_display_controller.h"

#include <algorithm>

#include "data/master/constant_tables.h"
#include "engine/core/wait.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/raw_image.h"
#include "room/display/base_room_ui_controller.h"
#include "room/display/room_display_camera_controller.h"
#include "room/display/room_display_cell_unit.h"
#include "room/display/room_display_interior_unit.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/loaders/room_loader.h"

namespace ostrel {

OSTREL_REGISTER(RoomDisplayController, roomDisplayCellUnitPrefab, _displayUnitRoot,
                roomDisplayInteriorUnitPrefab, _interiorUnitRoot, _bgSprite, _cameraController,
                _roomDisplayTouchUI);

void RoomDisplayController::Initialize(Ref<BaseRoomUIController> uiController,
                                       bool screenshotMode) {
  _isScreenshotMode = screenshotMode;
  _roomDisplayData = std::make_unique<RoomDisplayData>();
  auto& layout = *_roomDisplayData;
  // The signal carries only a position. The unit already holds the row, so it is enough to let it
  // read the row again. Positions outside the grid are ignored.
  layout.CellUpdateObservable().Subscribe(this, [this](int column, int row) {
    if (_displayCellUnitArray.Contains(column, row) && _displayCellUnitArray(column, row)) {
      _displayCellUnitArray(column, row)->UpdateByData();
    }
  });
  layout.InteriorAddObservable().Subscribe(this, &RoomDisplayController::OnInteriorAdded);
  layout.InteriorRemoveObservable().Subscribe(this, &RoomDisplayController::OnInteriorRemoved);
  layout.InteriorUpdateObservable().Subscribe(this, &RoomDisplayController::OnInteriorChanged);

  _displayColumnCount = ConstantMasterAccessor::GetIntValue(ConstantId::kRoomColumns);
  _displayRowCount = ConstantMasterAccessor::GetIntValue(ConstantId::kRoomRows);
  _displayCellUnitArray =
      RoomGrid<Ref<RoomDisplayCellUnit>>(layout.ColumnCount(), layout.RowCount(), nullptr);
  for (int c = 0; c < layout.ColumnCount(); ++c) {
    for (int r = 0; r < layout.RowCount(); ++r) {
      const auto unit =
          roomDisplayCellUnitPrefab->Instantiate<RoomDisplayCellUnit>(_displayUnitRoot);
      unit->Initialize(layout.CellDataArray()(c, r));
      _displayCellUnitArray(c, r) = unit;
    }
  }
  _cameraController->Initialize(screenshotMode);

  // Thumbnails take no touches, so the touch component goes and none of its signals are wired.
  // `uiController` is not used in this mode.
  if (screenshotMode) {
    _roomDisplayTouchUI->Remove();
    return;
  }
  _roomDisplayTouchUI->Initialize(uiController);
  _roomDisplayTouchUI->SetCamera(_cameraController->RoomCamera());
  _roomDisplayTouchUI->MoveInteriorObservable().Subscribe(
      this, [this](int column, int row) { _roomDisplayData->MoveTargetInterior(column, row); });
  _roomDisplayTouchUI->SelectInteriorObservable().Subscribe(this, [this](int column, int row) {
    _roomDisplayData->SetMoveTargetInterior(column, row, false);
  });
  _roomDisplayTouchUI->MoveCameraObservable().Subscribe(
      this, [this](Vec2 move) { _cameraController->MoveCamera(move); });
  _roomDisplayTouchUI->PinchInOutCameraObservable().Subscribe(
      this, [this](float size) { _cameraController->ResizeCameraOrthographicSize(size); });
}

void RoomDisplayController::OnInteriorAdded(const RoomInteriorRow& data) {
  const auto unit =
      roomDisplayInteriorUnitPrefab->Instantiate<RoomDisplayInteriorUnit>(_interiorUnitRoot);
  _interiorUnitList.push_back(unit);
  unit->Initialize(data);
}

void RoomDisplayController::OnInteriorRemoved(const RoomInteriorRow& data) {
  // Compared by row and not by column and row, because a move changes those while the unit stays
  // the same.
  const auto found = std::ranges::find_if(
      _interiorUnitList, [&](const auto& unit) { return unit && unit->Data() == data; });
  if (found == _interiorUnitList.end()) return;
  // The reference is copied out first, since erasing makes the iterator invalid and the node is
  // still to be destroyed.
  const auto unit = *found;
  _interiorUnitList.erase(found);
  // At once: a thumbnail taken in this frame must not show it.
  unit->GetNode().DestroyNow();
}

void RoomDisplayController::OnInteriorChanged(const RoomInteriorRow& data) {
  const auto found = std::ranges::find_if(
      _interiorUnitList, [&](const auto& unit) { return unit && unit->Data() == data; });
  if (found != _interiorUnitList.end()) (*found)->UpdateByData();
}

Task<> RoomDisplayController::LoadFormation(RoomInfoUtil::FormationInfo formationInfo,
                                            CancellationToken ct) {
  _roomDisplayData->LoadFormationInfo(formationInfo);
  // The list is copied once the layout has taken the formation, so the wait covers the units that
  // exist by then. Units added later do not prolong it, and the copy stays valid when the member
  // list changes between two checks. A unit that has gone meanwhile counts as loaded, or the wait
  // would never end.
  const auto units = _interiorUnitList;
  const auto loaded = [units] {
    return std::ranges::all_of(units,
                               [](const auto& unit) { return !unit || unit->LoadTaskCompleted(); });
  };
  // The interiors, the wall and the shelf load side by side, and the page is ready when the
  // slowest is done. Only the wait for the interiors is given `ct`.
  co_await WhenAll(WaitUntil(loaded, ct), SetBgSprite(formationInfo.bgItemId),
                   SetDisplaySprite(formationInfo.displayItemId));
}

void RoomDisplayController::ClearFormation() {
  _roomDisplayData->ClearFormationData();
}

bool RoomDisplayController::TryAddInterior(AppliEnum::InteriorType type, int masterId, int exceed,
                                           bool setAsMoveTarget) {
  RoomInteriorRow placed;
  if (!_roomDisplayData->TryAddInteriorData(type, masterId, exceed, placed)) return false;
  // The layout chooses the place and hands the new row back in `placed`, whose column and row then
  // name the interior to hold.
  if (setAsMoveTarget) _roomDisplayData->SetMoveTargetInterior(placed->column, placed->row, true);
  return true;
}

void RoomDisplayController::CancelMoveTargetInterior() {
  _roomDisplayData->ResetMoveTargetInterior();
}

void RoomDisplayController::RemoveMoveTargetInterior() {
  _roomDisplayData->RemoveMoveTargetInterior();
}

void RoomDisplayController::ConfirmMoveTargetInterior() {
  _roomDisplayData->ReleaseMoveTargetInterior();
}

std::string RoomDisplayController::GetFormationJson() const {
  // The layout is given the ids of the wall and the shelf here, because this class is what keeps
  // track of them.
  return _roomDisplayData->GetFormationJson(_currentRoomBgId, _currentRoomDisplayId);
}

bool RoomDisplayController::IsEdited() const {
  return _roomDisplayData->IsEdited;
}

void RoomDisplayController::SetIsEdited(bool isEdited) {
  _roomDisplayData->IsEdited = isEdited;
}

const std::vector<RoomInteriorRow>& RoomDisplayController::GetCurrentInteriorDataList() const {
  return _roomDisplayData->InteriorDataList();
}

Task<> RoomDisplayController::SetBgSprite(int roomBgId) {
  // Stored before the wait, so that the id also marks the latest request. If wall 3 is asked for,
  // then wall 5, and the picture of 3 arrives last, the check below compares 5 with 3 and drops
  // it.
  _currentRoomBgId = roomBgId;
  const auto sprite = co_await LoaderRoom::GetRoomBgSprite(roomBgId, true);
  if (_currentRoomBgId == roomBgId) _bgSprite->SetSprite(sprite);
}

Task<> RoomDisplayController::SetDisplaySprite(int roomDisplayId) {
  _currentRoomDisplayId = roomDisplayId;
  const auto sprite = co_await LoaderRoom::GetRoomDisplaySprite(roomDisplayId, true);
  // The same guard as for the wall: a shelf that was replaced during the load must not overwrite
  // the newer one. One sprite then serves the whole grid.
  if (_currentRoomDisplayId != roomDisplayId) co_return;
  for (int c = 0; c < _displayCellUnitArray.Columns(); ++c) {
    for (int r = 0; r < _displayCellUnitArray.Rows(); ++r)
      _displayCellUnitArray(c, r)->SetSprite(sprite);
  }
}

void RoomDisplayController::ChangeTouchUIInputMode(RoomDisplayTouchUI::InputMode mode) {
  // Initialize removes the touch component in screenshot mode, hence the check.
  if (_roomDisplayTouchUI) _roomDisplayTouchUI->ChangeInputMode(mode);
}

void RoomDisplayController::ResizeCamera(float addSize) {
  _cameraController->ResizeCameraOrthographicSize(addSize);
}

void RoomDisplayController::LoadScreenShots(
    std::vector<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>> pages) {
  // Renewing the source ends an earlier run, so two runs do not fill the map with different lists.
  // The token also depends on this component's own life.
  const CancellationToken token = _screenshotCts.Renew({DestroyToken()});
  LoadScreenShotsAsync(std::move(pages), token);
}

Task<> RoomDisplayController::LoadScreenShotsAsync(
    std::vector<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>> pages, CancellationToken ct) {
  _screenshotLoading = true;
  // Old pictures go before the first wait. Otherwise GetScreenshotTexture would find a page's
  // previous picture in the map and return it at once.
  DestroyScreenshotTexture();
  FetchPictures(pages, ct);
  for (const auto& page : pages) {
    auto texture = co_await GetScreenshot(page->formationInfo, ct);
    // A cancelled run stores nothing and leaves the loading flag alone: the run that took its
    // place has set it and still needs it.
    if (ct.IsCancelled()) co_return;
    _screenshotMap[page->serverId] = std::move(texture);
  }
  _screenshotLoading = false;
}

void RoomDisplayController::FetchPictures(
    const std::vector<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>>& pages,
    const CancellationToken& ct) {
  std::vector<std::string> bundles;
  for (const auto& page : pages) {
    for (std::string& bundle : LoaderRoom::FormationBundles(page->formationInfo)) {
      if (AppliResourceManager::IsAssetBundleExists(bundle)) bundles.push_back(std::move(bundle));
    }
  }
  // `unique` drops only equal neighbours, so the names are sorted first: b, a, b becomes a, b, b
  // and then a, b. Pages that share a picture thus ask for it once.
  std::ranges::sort(bundles);
  bundles.erase(std::ranges::unique(bundles).begin(), bundles.end());
  // Not awaited: each page waits only for its own pictures, which are on their way by then.
  AppliResourceManager::DownloadAsset(std::move(bundles), /*includeDependencies=*/true,
                                      /*isHashList=*/false, /*force=*/false,
                                      /*isNotifyDownload=*/true, ct);
}

Task<std::shared_ptr<Texture>> RoomDisplayController::GetScreenshotTexture(std::string serverId,
                                                                           CancellationToken ct) {
  // Ends as soon as this page's picture is there, without waiting for the rest of the run. If no
  // run is going on, it ends at once, so LoadScreenShots has to be called before the pictures are
  // asked for. The result is null for a page that the finished run did not contain.
  co_await WaitUntil(
      [this, serverId] { return !_screenshotLoading || _screenshotMap.contains(serverId); }, ct);
  const auto found = _screenshotMap.find(serverId);
  co_return found == _screenshotMap.end() ? nullptr : found->second;
}

Task<std::shared_ptr<Texture>> RoomDisplayController::GetScreenshot(
    RoomInfoUtil::FormationInfo formationInfo, CancellationToken ct) {
  // This replaces the page in this controller's own layout, so an instance that shows a room to
  // the player would lose what it shows.
  co_await LoadFormation(std::move(formationInfo), ct);
  co_return _cameraController->GetScreenshot();
}

Task<> RoomDisplayController::ShowScreenshot(std::string serverId, Ref<RawImage> image,
                                             CancellationToken ct) {
  // Blanked before the wait, so that a reused image does not show the previous page's picture in
  // the meantime.
  image->SetTexture(nullptr);
  const auto texture = co_await GetScreenshotTexture(std::move(serverId), ct);
  // Both can change during the wait: the token may be cancelled because the cell shows another
  // page, and the image may be gone.
  if (!ct.IsCancelled() && image) image->SetTexture(texture);
}

void RoomDisplayController::DestroyScreenshotTexture() {
  // The textures are shared with the cells that show them, and go when the last of those does.
  _screenshotMap.clear();
}

void RoomDisplayController::OnDestroy() {
  DestroyScreenshotTexture();
}

}  // namespace ostrel
