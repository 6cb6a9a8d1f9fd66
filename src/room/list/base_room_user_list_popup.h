// The popups that list other players' rooms in tabs, a row for each player with a small picture of
// her page: the rooms to visit, and the history of likes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/api/models/room_models.h"
#include "data/api/models/user_models.h"
#include "data/api/requests/room_requests.h"
#include "data/rules/room_info_util.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class BaseAsyncImage;
class RawImage;
class RoomDisplayController;
class ScrollRectView;
class TabController;

using RoomPageRows = std::vector<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>>;

// Turns the pages of an answer into pages to show.
RoomPageRows ToRoomPages(const Rows<UserRoomPageModel>& models);

class BaseRoomUserListPopup : public BasePopup {
  OSTREL_COMPONENT(BaseRoomUserListPopup, BasePopup)

 public:
  struct Data {
    Ref<RoomDisplayController> roomDisplayControllerForScreenshot;
  };

  void SetData(Data data);
  void UpdateScrollRectView();
  int currentTabIndex() const { return _currentTabIndex; }

 protected:
  virtual std::vector<std::string> GetTabNameList() const = 0;
  virtual Rows<UserModel> GetUserModelList(int tabIndex) const = 0;
  virtual RoomPageRows GetRoomPageInfoList(int tabIndex) const = 0;
  virtual Rows<UserRoomModel> GetUserRoomModelList(int tabIndex) const = 0;
  // 0 or less for no limit.
  virtual int GetListMaxCount(int tabIndex) const = 0;
  virtual bool IsShowRank(int tabIndex) const = 0;
  virtual RoomVisitRoute GetRoomVisitRoute(int tabIndex) const = 0;
  virtual void UpdateUi() {}

 private:
  void OnClickTab(int index);

  Ref<TabController> _tabController;
  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _noListItemObj;
  Data _data;
  int _currentTabIndex = 0;
};

struct RoomUserListUnitData : ScrollRectViewItemData {
  std::string serverId;
  std::string playerId;
  int cardId = 0;
  int cardExceed = 0;
  Ref<RoomDisplayController> roomDisplayControllerForScreenshot;
  std::string name;
  int likeCount = 0;
  int rank = 0;  // 1 to 3 on a ranking, else 0.
  RoomVisitRoute roomVisitRoute = RoomVisitRoute::None;
};

class RoomUserListUnit : public ScrollRectViewCell {
  OSTREL_COMPONENT(RoomUserListUnit, ScrollRectViewCell)

 public:
  using Data = RoomUserListUnitData;

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  Task<> UpdateThumbnail(CancellationToken ct);

 private:
  void OnClickProfileButton();
  void OnClickVisitButton();

  Ref<CardUnit> _cardSUnit;
  Ref<RawImage> _thumbnailImage;
  // Its ring of dots shows until the room's picture is drawn, as on any picture that loads.
  Ref<BaseAsyncImage> _thumbnailLoading;
  Ref<BaseRichText> _nameText;
  Ref<BaseRichText> _likeCountText;
  Ref<BaseRichText> _rankText;
  Ref<Node> _rankRoot;
  std::vector<Ref<Node>> _rankIconList;
  CancellationSource _cts;
  std::shared_ptr<Data> _data;
};

}  // namespace ostrel
