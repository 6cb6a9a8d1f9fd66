// Announces the songs of today's daily lives, with two members drawn by lot.
#pragma once

#include <functional>
#include <vector>

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;

class TodayMusicViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(TodayMusicViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/quest/music_list/view/todaymusicviewcontent_prefab";

  // Calls back once the view has closed.
  Task<> Initialize(std::function<void()> callback);
  void OnClickTouchMask();

 private:
  Task<> LoadMusics();
  Task<> LoadMembers();
  Task<> Finish();

  Ref<AnimationController> _animCtrl;
  // Each holds a title and a jacket.
  std::vector<Ref<Node>> _musicSlotList;
  std::vector<Ref<BaseRichText>> _musicTitleList;
  std::vector<Ref<Image>> _jacketImageList;
  // The two faces of each member.
  std::vector<Ref<Image>> _sdFace1ImageList;
  std::vector<Ref<Image>> _sdFace2ImageList;
  Ref<Node> _touchMaskObj;
  std::function<void()> _onEndCallback;
};

}  // namespace ostrel
