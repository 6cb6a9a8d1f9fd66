// The menu behind the header's button: the way to every top-level screen.
#pragma once

#include "shell/destinations.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class BaseButton;

// A page change closes it, so it stays open when the page shown is chosen.
class MenuViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(MenuViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/menuviewcontent_prefab";

 private:
  Task<> OnCreate() override;

  void OnClickQuest() { Destination::QuestMusicList(); }
  void OnClickMypage() { Destination::Mypage(); }
  void OnClickStory() { Destination::StoryTop(); }
  void OnClickCharacter() { Destination::CardTop(); }
  void OnClickGacha() { Destination::GachaTop(); }
  void OnClickShop() { Destination::Shop(); }
  void OnClickGuild() { Destination::Guild(); }
  void OnClickGuildAtDisable();
  void OnClickRoom() { Destination::RoomTop(); }
  void OnClickProfile() { Destination::Profile(); }
  void OnClickMember() { Destination::MemberTop(); }
  void OnClickEventAlbum() { Destination::EventAlbumTop(); }
  void OnClickMusic() { Destination::MusicList(); }
  void OnClickDocument() { Destination::DocumentTop(); }
  void OnClickItem() { Destination::Item(); }
  void OnClickSetting() { Destination::Setting(); }
  void OnClickLiveSetting() { Destination::InGameSetting(); }
  void OnClickDataTransfer();
  void OnClickHelp();
  void OnClickSupport();
  void OnClickOther() { Destination::OtherPage(); }
  void OnClickTitle();
  void OnClickClose() { Close(Status::SUCCESS_CLOSE); }

  Ref<BaseButton> _buttonGuild;
};

}  // namespace ostrel
