// The form in which a player founds a circle, or changes the information of the own one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/api/endpoints/guild_endpoints.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class Dropdown;
class InputField;

class GuildCommonCreateEditPopup : public BasePopup {
  OSTREL_COMPONENT(GuildCommonCreateEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/common/popup/guildcommoncreateeditpopup_prefab";
  enum class EditType { CREATE, EDIT };

  static constexpr char TitleNameCreate[] = "サークル設立";
  static constexpr char PositiveButtonNameCreate[] = "設立";
  static constexpr char SuccessCreateFormat[] = "{0}を設立しました";
  static constexpr char TitleNameEdit[] = "サークル情報変更";
  static constexpr char PositiveButtonNameEdit[] = "変更";
  static constexpr char SuccessEdit[] = "サークル情報を変更しました";
  static constexpr char IntroductionInputNumFormat[] = "({0}/100)";
  static constexpr char GuildNameNoInputText[] = "サークル名を入力してください";
  static constexpr char IntroductionNoInputText[] = "紹介文を入力してください";
  static constexpr char NgWordText[] = "使用できない文字が含まれています";
  // In UTF-16 units, as the server counts and bounds them.
  static constexpr int kNameLimit = 12;
  static constexpr int kIntroductionLimit = 100;

  void InitializeCreate(Callback onSuccess);
  void InitializeEdit(Callback onSuccess);
  void OnValueChangedIntroduction(std::string input);

 protected:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

 private:
  void Initialize(EditType type, Callback onSuccess);
  void SetTypeText();
  void SetActivityPolicyList();
  void SetJoinTypeList();
  void SetNowInfo();
  void UpdateIntroductionDescription();
  // What the circle holds may be longer than a field takes, if an older server let it be.
  void CutToLimits();
  // True when the circle was made or changed.
  Task<bool> GuildCreateOrEdit();
  Task<std::shared_ptr<GuildCreateResponse>> GuildCreateRequest(std::string name, int policyId,
                                                                int joiningId,
                                                                std::string description);
  Task<std::shared_ptr<GuildEditResponse>> GuildEditRequest(std::string name, int policyId,
                                                            int joiningId, std::string description);
  Task<> ShowPopTooltip(std::string message);

  Ref<InputField> _circleNameInputField;
  Ref<InputField> _introductionInputField;
  Ref<BaseRichText> _introductionDescription;
  Ref<Dropdown> _activityPolicyDropdown;
  Ref<Dropdown> _joinTypeDropdown;
  EditType _type = EditType::CREATE;
  Callback _onSuccess;
  bool _isSending = false;
};

}  // namespace ostrel
