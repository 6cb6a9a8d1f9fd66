// The settings of a talk room: the photos its talks have sent, the member's chat icon and the
// room's background. What is chosen reaches the room page through the stores.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/master/talk_tables.h"
#include "shell/view/base_prefab_view_controller.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

// Declared only by name, since the header does no more than hold Refs to these types.
class BaseAsyncImage;
class TabController;

// The three contents derive from this, so the view can keep them in one list and switch between
// them. What differs from one to the next is Show.
class BaseTalkRoomSettingContent : public Component {
  OSTREL_COMPONENT(BaseTalkRoomSettingContent, Component)

 public:
  void Initialize(int talkRoomId);
  // Fills the content on its first activation only.
  void SetContentActive(bool isActive);

 protected:
  // Filling happens on the first activation only, so a later change has to be drawn through the
  // content's own UpdateGridView, not by activating it again.
  virtual void Show(int talkRoomId) = 0;

  int _talkRoomId = 0;
  // Separates the first activation from the later ones, which must not fill the content again.
  bool _showed = false;
};

// The exchange line that takes talk coins: its shop and line, or 0 and 0.
std::pair<int, int> FindTalkExchange();
// Shared by the shop buttons of the icon and the theme content.
void TransitionToShop();

class TalkRoomSettingIconUnit : public GridViewCell {
  OSTREL_COMPONENT(TalkRoomSettingIconUnit, GridViewCell)

 public:
  // UpdateContent is given the base item type, so the cell has to get back to this type before it
  // can read these fields.
  struct Data : GridViewItemData {
    using GridViewItemData::GridViewItemData;
    int iconId = 0;
    bool isSelected = false;
    // False unless set, so whoever builds the items must mark each icon that is open to the
    // player.
    bool isReleased = false;
    // Taps on an open and on a locked icon are reported apart, each with the icon's id. Calling an
    // empty std::function throws, so both need a target or a test before the call.
    std::function<void(int)> onClickIcon;
    std::function<void(int)> onClickLockedIcon;
  };

  void UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) override;

 private:
  void OnClickIcon();
  void OnClickLock();

  Ref<BaseAsyncImage> _iconImage;
  Ref<Node> _selected;
  Ref<Node> _lock;
  // Shares ownership of the item, so the click handlers can still read the id and callbacks after
  // UpdateContent has returned.
  std::shared_ptr<Data> _data;
};

class TalkRoomSettingImageUnit : public GridViewCell {
  OSTREL_COMPONENT(TalkRoomSettingImageUnit, GridViewCell)

 public:
  struct Data : GridViewItemData {
    using GridViewItemData::GridViewItemData;
    std::string filename;
    // Receives the name by value, so the handler does not depend on the cell, which may be given
    // another picture meanwhile.
    std::function<void(std::string)> onClickThumbnail;
  };

  void UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) override;

 private:
  void OnClickThumbnail();

  Ref<BaseAsyncImage> _thumbnailImage;
  std::shared_ptr<Data> _data;
};

class TalkRoomSettingThemeUnit : public GridViewCell {
  OSTREL_COMPONENT(TalkRoomSettingThemeUnit, GridViewCell)

 public:
  struct Data : GridViewItemData {
    using GridViewItemData::GridViewItemData;
    int themeId = 0;
    bool isSelected = false;
    bool isReleased = false;
    std::function<void(int)> onClickTheme;
    // Kept apart from onClickTheme, so that the cell needs no knowledge of what a locked theme
    // leads to.
    std::function<void(int)> onClickLockedTheme;
  };

  void UpdateContent(const std::shared_ptr<GridViewItemData>& itemData) override;

 private:
  void OnClickImage();
  void OnClickLock();

  Ref<BaseAsyncImage> _bgImage;
  Ref<Node> _selected;
  Ref<Node> _lock;
  std::shared_ptr<Data> _data;
};

class TalkRoomSettingIconContent : public BaseTalkRoomSettingContent {
  OSTREL_COMPONENT(TalkRoomSettingIconContent, BaseTalkRoomSettingContent)

 public:
  // The member's icons of this period, in table order.
  static std::vector<DtoPtr<DTOTalkIcon>> OfferedIcons(int memberId);

 private:
  void Show(int talkRoomId) override;
  void UpdateGridView();
  Task<> OnClickIcon(int iconId);
  Task<> OnClickLockedIcon(int iconId);
  void OnClickShopButton() { TransitionToShop(); }

  Ref<GridView> _iconGridView;
  DtoPtr<DTOTalkRoom> _dtoTalkRoom;
};

class TalkRoomSettingImageContent : public BaseTalkRoomSettingContent {
  OSTREL_COMPONENT(TalkRoomSettingImageContent, BaseTalkRoomSettingContent)

 public:
  // Every picture that the room's talks have sent, once each, by name.
  static std::vector<std::string> SentPictures(int talkRoomId);

 private:
  // The argument goes unused because UpdateGridView takes no room; the base holds the id in
  // _talkRoomId.
  void Show(int) override { UpdateGridView(); }
  void UpdateGridView();
  // By value on purpose: a coroutine keeps its own copy of the name, whereas a reference could
  // dangle once the handler suspends.
  Task<> OnClickThumbnail(std::string filename);

  Ref<GridView> _imageGridView;
  Ref<Node> _noImageText;
};

class TalkRoomSettingThemeContent : public BaseTalkRoomSettingContent {
  OSTREL_COMPONENT(TalkRoomSettingThemeContent, BaseTalkRoomSettingContent)

 public:
  // Asks by room, whereas OfferedIcons asks by member. Being static, it can be called without an
  // open view.
  static std::vector<DtoPtr<DTOTalkTheme>> OfferedThemes(int talkRoomId);

 private:
  void Show(int talkRoomId) override;
  void UpdateGridView();
  Task<> OnClickTheme(int themeId);
  Task<> OnClickLockedTheme(int themeId);
  void OnClickShopButton() { TransitionToShop(); }

  Ref<GridView> _themeGridView;
  DtoPtr<DTOTalkRoom> _dtoTalkRoom;
};

class TalkRoomSettingViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(TalkRoomSettingViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/talk/room/view/talkroomsettingviewcontent_prefab";

  struct TalkRoomSettingViewContext : BaseUIViewContext {
    int talkRoomId = 0;
    // Among the tabs that the room has.
    int initContentIndex = 0;
  };

  TalkRoomSettingViewController();

 private:
  Task<> OnCreate() override;
  void OnClickTab(int index);
  // Closing counts as success whatever was chosen, since choices travel through the stores and not
  // through this result.
  void OnClickClose() { Close(Status::SUCCESS_CLOSE); }

  Ref<TabController> _tabController;
  std::string _imageTabName;
  Ref<TalkRoomSettingImageContent> imageContent;
  std::string _iconTabName;
  Ref<TalkRoomSettingIconContent> _iconContent;
  std::string _themeTabName;
  Ref<TalkRoomSettingThemeContent> _themeContent;
  // Held by base type, so a tab's index can pick a content. As initContentIndex counts only the
  // tabs that the room has, an index names no fixed kind: where a tab is absent, those after it
  // move down by one.
  std::vector<Ref<BaseTalkRoomSettingContent>> _contentList;
  std::shared_ptr<TalkRoomSettingViewContext> _context;
};

}  // namespace ostrel
