// The talk top: a grid of the player's rooms, those whose latest talk waits for the player first.
#pragma once

#include <functional>
#include <vector>

#include "data/api/models/story_models.h"
#include "data/stores/row_list.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;

class TalkRoomUnit : public GridViewCell {
  OSTREL_COMPONENT(TalkRoomUnit, GridViewCell)

 public:
  static constexpr char DATE_FORMAT[] = "MM/dd HH:mm";

  struct Data : GridViewItemData {
    using GridViewItemData::GridViewItemData;
    int talkRoomId = 0;
    bool isFavorite = false;
    std::function<void(int talkRoomId)> onClick;
  };

  void UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) override;
  void OnClick();

 private:
  Task<> LoadIcon(int talkRoomId);

  Ref<BaseAsyncImage> _iconImage;
  Ref<BaseRichText> _nameText;
  Ref<BaseRichText> _previewText;
  Ref<BaseRichText> _dateText;
  Ref<Node> _favoriteIcon;
  Ref<Node> _newBadgeIcon;
  Ref<Node> _loopBadgeIcon;
  std::shared_ptr<Data> _data;
};

class TalkTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(TalkTopPrefabSceneController, BasePrefabSceneController)

 public:
  // Rooms whose latest talk waits for the player first, then reruns under way, then the rest;
  // later starts first among equals. The store's snapshot, which others share, is left as it is.
  static std::vector<Row<UserTalkRoomModel>> SortRooms(const RowList<UserTalkRoomModel>& rooms);

  void UpdateGridView();

 private:
  Task<> OnCreate() override;
  void OnClickTalkRoomUnit(int talkRoomId);
  void OnClickHome();
  void OnClickMenu();

  Ref<GridView> _talkRoomGridView;
  // The order shown: a change of rows that keeps it leaves the grid where it is.
  std::vector<int> _shownRoomIds;
};

}  // namespace ostrel
