// Shows one room page: its wall, a cell unit for every cell of the grid with the shelf's tile, a
// unit for every placed interior, the room's camera and its touches. It owns the page's layout and
// mirrors every change of it in the units. A second instance, in thumbnail mode, draws pages off
// screen into small pictures for the lists, kept by the page's server id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rules/room_display_data.h"
#include "data/rules/room_info_util.h"
#include "engine/core/asset.h"
#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "room/display/room_display_touch_ui.h"

namespace ostrel {

class BaseRoomUIController;
class RawImage;
class RoomDisplayCameraController;
class RoomDisplayCellUnit;
class RoomDisplayInteriorUnit;
class SpriteRenderer;
class Template;
class Texture;

class RoomDisplayController : public Component {
  OSTREL_COMPONENT(RoomDisplayController, Component)

 public:
  void Initialize(Ref<BaseRoomUIController> uiController, bool screenshotMode);
  Task<> LoadFormation(RoomInfoUtil::FormationInfo formationInfo, CancellationToken ct);
  void ClearFormation();
  bool TryAddInterior(AppliEnum::InteriorType type, int masterId, int exceed, bool setAsMoveTarget);
  void CancelMoveTargetInterior();
  void RemoveMoveTargetInterior();
  void ConfirmMoveTargetInterior();
  std::string GetFormationJson() const;
  bool IsEdited() const;
  // Set by the player's own changes that the layout does not see: clearing, putting away, and
  // another wall or shelf.
  void SetIsEdited(bool isEdited);
  const std::vector<RoomInteriorRow>& GetCurrentInteriorDataList() const;
  Task<> SetBgSprite(int roomBgId);
  Task<> SetDisplaySprite(int roomDisplayId);
  void ChangeTouchUIInputMode(RoomDisplayTouchUI::InputMode mode);
  void ResizeCamera(float addSize);

  void LoadScreenShots(std::vector<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>> pages);
  Task<std::shared_ptr<Texture>> GetScreenshotTexture(std::string serverId, CancellationToken ct);
  Task<std::shared_ptr<Texture>> GetScreenshot(RoomInfoUtil::FormationInfo formationInfo,
                                               CancellationToken ct);
  void DestroyScreenshotTexture();
  // Puts the page's thumbnail into `image` once it is made; a cell that shows another page by then
  // cancels `ct`.
  Task<> ShowScreenshot(std::string serverId, Ref<RawImage> image, CancellationToken ct);

  int CurrentRoomBgId() const { return _currentRoomBgId; }
  int CurrentRoomDisplayId() const { return _currentRoomDisplayId; }
  Ref<RoomDisplayCameraController> CameraController() const { return _cameraController; }
  RoomDisplayData& Layout() { return *_roomDisplayData; }

 protected:
  void OnDestroy() override;

 private:
  void OnInteriorAdded(const RoomInteriorRow& data);
  void OnInteriorRemoved(const RoomInteriorRow& data);
  void OnInteriorChanged(const RoomInteriorRow& data);
  // Starts the downloads of every page's pictures at once. The pages are drawn one after another,
  // and a page that fetched its own only when its turn came would keep all the later ones waiting.
  static void FetchPictures(
      const std::vector<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>>& pages,
      const CancellationToken& ct);
  Task<> LoadScreenShotsAsync(std::vector<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>> pages,
                              CancellationToken ct);

  AssetPtr<Template> roomDisplayCellUnitPrefab;
  Ref<Node> _displayUnitRoot;
  AssetPtr<Template> roomDisplayInteriorUnitPrefab;
  Ref<Node> _interiorUnitRoot;
  Ref<SpriteRenderer> _bgSprite;
  Ref<RoomDisplayCameraController> _cameraController;
  Ref<RoomDisplayTouchUI> _roomDisplayTouchUI;

  std::unique_ptr<RoomDisplayData> _roomDisplayData;
  int _displayColumnCount = 0;
  int _displayRowCount = 0;
  RoomGrid<Ref<RoomDisplayCellUnit>> _displayCellUnitArray;
  std::vector<Ref<RoomDisplayInteriorUnit>> _interiorUnitList;
  int _currentRoomBgId = 0;
  int _currentRoomDisplayId = 0;
  std::map<std::string, std::shared_ptr<Texture>> _screenshotMap;
  CancellationSource _screenshotCts;
  bool _screenshotLoading = false;
  bool _isScreenshotMode = false;
};

}  // namespace ostrel
