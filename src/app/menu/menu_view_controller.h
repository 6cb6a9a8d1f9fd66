// The menu behind the header's button: the way to every top-level screen.
#pragma once

#include "shell/destinations.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class BaseButton;

// A page change closes it with every view. The page shown is not opened again, so choosing it
// closes the menu alone.
class MenuViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(MenuViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/menuviewcontent_prefab";

 private:
  Task<> OnCreate() override;

  void OnClickQuest() {
    Destination::QuestMusicList();
    CloseIfStaying();
  }
  void OnClickMypage() {
    Destination::Mypage();
    CloseIfStaying();
  }
  void OnClickStory() {
    Destination::StoryTop();
    CloseIfStaying();
  }
  void OnClickCharacter() { Destination::CardTop(); }
  void OnClickGacha() {
    Destination::GachaTop();
    CloseIfStaying();
  }
  void OnClickShop() {
    Destination::Shop();
    CloseIfStaying();
  }
  void OnClickGuild() { Destination::Guild(); }
  void OnClickGuildAtDisable();
  void OnClickRoom() {
    Destination::RoomTop();
    CloseIfStaying();
  }
  void OnClickProfile() { Destination::Profile(); }
  void OnClickMember() {
    Destination::MemberTop();
    CloseIfStaying();
  }
  void OnClickEventAlbum() {
    Destination::EventAlbumTop();
    CloseIfStaying();
  }
  void OnClickMusic() {
    Destination::MusicList();
    CloseIfStaying();
  }
  void OnClickDocument() {
    Destination::DocumentTop();
    CloseIfStaying();
  }
  void OnClickItem() {
    Destination::Item();
    CloseIfStaying();
  }
  void OnClickSetting() { Destination::Setting(); }
  void OnClickLiveSetting() { Destination::InGameSetting(); }
  void OnClickDataTransfer();
  void OnClickHelp();
  void OnClickSupport();
  void OnClickOther() {
    Destination::OtherPage();
    CloseIfStaying();
  }
  void OnClickTitle();
  void OnClickClose() { Close(Status::SUCCESS_CLOSE); }
  // After a page button: closes the menu when no page change has begun. The circle's button asks
  // the server first, so the menu waits for its change.
  void CloseIfStaying();

  Ref<BaseButton> _buttonGuild;
};

}  // namespace ostrel
