// The page on which a new player gives her nickname and her family and given names, with a member
// beside the form who greets her and thanks her when the names are saved.
#pragma once

#include <string>

#include "data/master/profile_tables.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class Animator;
class BaseButton;
class InputField;
class MemberUnit;

class TutorialProfileRegsiterScheduler : public BaseChangeSceneTaskScheduler<BaseUISceneContext> {
 public:
  static constexpr char kPage[] =
      "misc/prefabs/page/tutorial/profile_register/tutorial_profile_register_content_prefab";

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }

 private:
  void Init() override {}
};

class TutorialProfileRegisterPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(TutorialProfileRegisterPrefabSceneController, BasePrefabSceneController)

 public:
  // Counted in UTF-16 units, as the server counts them.
  static constexpr int kNicknameLimit = 10;
  static constexpr int kNameLimit = 5;

  void OnChangeInputValue();
  void OnClickNickNameRecommend();
  void OnClickNameRecommend();
  Task<> OnClickOk();

 private:
  Task<> OnCreate() override;
  static DtoPtr<DTOUserName> GetRandomUserName();
  Task<> ConfirmPopup(std::string nickName, std::string lastName, std::string firstName);
  Task<> Save(std::string nickName, std::string lastName, std::string firstName);
  Task<> Post(std::string nickName, std::string lastName, std::string firstName);
  Task<> PlayGreeting();

  Ref<Animator> _animator;
  Ref<MemberUnit> _memberUnit;
  int _memberId = 0;
  int _costumeId = 0;
  int _poseId = 0;
  std::string _face;
  std::string _voice;
  std::string _voiceSuccess;
  Ref<InputField> _inputFieldNickname;
  Ref<InputField> _inputFieldLastName;
  Ref<InputField> _inputFieldFirstName;
  Ref<BaseButton> _buttonOk;
  Ref<Node> _alertObj;
};

}  // namespace ostrel
