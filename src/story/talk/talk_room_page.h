// A talk room: the room's theme and name, the list of its talks, and the conversation of one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/master/talk_tables.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class Image;
class TalkRoomMessageManager;
struct TalkRoomSceneContext;
struct UserTalkModel;

class TalkUnit : public ScrollRectViewCell {
  OSTREL_COMPONENT(TalkUnit, ScrollRectViewCell)

 public:
  static constexpr char DATE_FORMAT[] = "MM/dd HH:mm";

  struct Data : ScrollRectViewItemData {
    using ScrollRectViewItemData::ScrollRectViewItemData;
    DtoPtr<DTOTalk> dtoTalk;
    std::function<void(int talkId)> onClick;
  };

  void UpdateContent(const std::shared_ptr<ScrollRectViewItemData>& itemData) override;
  void OnClick();
  // Tells again in a tooltip what the cover of a talk that cannot be opened says.
  Task<> OnClickDisable();

 private:
  Ref<Node> _contentRoot;
  Ref<BaseRichText> _titleText;
  Ref<BaseRichText> _previewText;
  Ref<BaseRichText> _dateText;
  Ref<Node> _newBadgeIcon;
  Ref<Node> _loopBadgeIcon;
  Ref<Node> _disable;
  Ref<BaseRichText> _disableMessage;
  std::shared_ptr<Data> _data;
};

class TalkRoomPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(TalkRoomPrefabSceneController, BasePrefabSceneController)

 public:
  // The room's talks that may be listed, those that wait for the player first.
  static std::vector<DtoPtr<DTOTalk>> ListedTalks(int talkRoomId);

 private:
  Task<> OnCreate() override;
  Task<> ThemeSetting();
  void TitleSetting();
  void UpdateTalkListScroll();
  void OnClickTalk(int talkId);
  Task<> OnClickSetting();
  void OnClickMenu();

  Ref<BaseAsyncImage> _bgImage;
  Ref<Image> _headerImage;
  Ref<BaseRichText> _talkRoomNameText;
  Ref<ScrollRectView> _talkListScrollView;
  Ref<TalkRoomMessageManager> _messageManager;
  std::shared_ptr<TalkRoomSceneContext> _context;
  int _shownThemeId = -1;
};

}  // namespace ostrel
