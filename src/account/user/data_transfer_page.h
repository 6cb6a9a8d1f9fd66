// The page on which a player sets up a way to take the account to another device: signs in with a
// method, and has the server link that sign-in to the player.
#pragma once

#include <string>

#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel::AppliEnum {
enum class DataTransferType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseButton;

class DataTransferScheduler : public BaseChangeSceneTaskScheduler<BaseUISceneContext> {
 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/data_transfer/data_transfer_content_prefab";

  DataTransferScheduler() = default;
  SceneSettingData GetSceneSettingData() const override { return {kPrefab}; }

 private:
  void Init() override {}
};

class DataTransferPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(DataTransferPrefabSceneController, BasePrefabSceneController)

 public:
  Task<> OnClickMail();
  Task<> OnClickApple();
  Task<> OnClickGoogle();
  // Links the sign-in to the player, and leaves for the home page.
  Task<> OnSuccessAuthServiceAuth(AppliEnum::DataTransferType type, std::string id);

 private:
  Task<> OnCreate() override;
  void OnMailAccepted(std::string mail, std::string password);
  void OnSignedIn(AppliEnum::DataTransferType type, std::string id, std::string mail,
                  std::string password);
  static void ForgetSignIn();

  Ref<Node> _signInWithApple;
  Ref<BaseButton> _buttonMail;
  // Told when the device has no keyring to keep a password in.
  Ref<Node> _noKeyringNotice;
};

}  // namespace ostrel
