// The small pieces of the own room's popups: a level of a card in the frame choice, a category tab
// and a good of the item list, and a page of the page change. Each shows one record and reports a
// tap through it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class Image;
class OnOffButton;
class RawImage;
class RoomDisplayController;

// What the item list offers.
enum class RoomItemCategory { BG, DISPLAY, BROMIDE, ROOMITEM };

class RoomTopFrameSelectUnit : public Component {
  OSTREL_COMPONENT(RoomTopFrameSelectUnit, Component)

 public:
  struct Data {
    int cardId = 0;
    std::string cardAssetBundleName;
    int bromideFrameId = 0;  // 0 for none.
    int exceed = 0;
    // The player's card has not reached this level.
    bool isLocked = false;
    std::function<void(int)> onClick;
  };

  Task<> Initialize(Data data);
  Task<> LoadBromideImage();
  int Exceed() const { return _data.exceed; }
  void SetSelected(bool isSelected);

 private:
  void OnClick();
  Task<> OnClickDisable();

  Ref<Image> _cardImage;
  Ref<Image> _frameImage;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
  Data _data;
};

class RoomTopItemListCategoryUnit : public ScrollRectViewCell {
  OSTREL_COMPONENT(RoomTopItemListCategoryUnit, ScrollRectViewCell)

 public:
  struct Data : ScrollRectViewItemData {
    std::string name;
    RoomItemCategory category{};
    int roomItemTypeId = 0;
    bool isSelected = false;
    std::function<void(RoomItemCategory, int)> onClick;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;

 private:
  void OnClick();

  Ref<BaseRichText> _nameText;
  Ref<Node> _selectFrame;
  std::shared_ptr<Data> _data;
};

class RoomTopItemListInteriorUnit : public GridViewCell {
  OSTREL_COMPONENT(RoomTopItemListInteriorUnit, GridViewCell)

 public:
  struct Data : GridViewItemData {
    RoomItemCategory category{};
    int masterId = 0;
    std::string imageName;  // The card's picture, for a bromide.
    std::string name;
    int ownCount = 0;
    int setCount = 0;
    std::function<void(RoomItemCategory, int)> onClickPlace;
    std::function<void(RoomItemCategory, int)> onClickInfo;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;

 private:
  void OnClickInfoButton();
  void OnClickPlaceButton();
  void OnClickPlaceButtonDisable() { OnClickInfoButton(); }

  Ref<BaseRichText> _nameText;
  Ref<Node> _infoButton;
  Ref<BaseAsyncImage> _thumbnailItemImage;
  Ref<BaseAsyncImage> _thumbnailBromideImage;
  Ref<BaseRichText> _countText;
  Ref<Node> _disblePlaceButton;
  std::shared_ptr<Data> _data;
};

class RoomTopPageChangeUnit : public GridViewCell {
  OSTREL_COMPONENT(RoomTopPageChangeUnit, GridViewCell)

 public:
  struct Data : GridViewItemData {
    std::string serverId;
    int pageIndex = 0;
    std::string name;
    bool isPublic = false;
    bool isSelected = false;
    Ref<RoomDisplayController> roomDisplayControllerForScreenshot;
    std::function<void(int)> onClick;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  Task<> UpdateThumbnail(CancellationToken ct);

 private:
  void OnClick();

  Ref<RawImage> _thumbnailImage;
  // Its ring of dots shows until the page's picture is drawn.
  Ref<BaseAsyncImage> _thumbnailLoading;
  Ref<BaseRichText> _nameText;
  Ref<OnOffButton> _isPublicButton;
  Ref<Node> _frameObj;
  CancellationSource _cts;
  std::shared_ptr<Data> _data;
};

}  // namespace ostrel
