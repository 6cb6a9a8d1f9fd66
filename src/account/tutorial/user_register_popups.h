// The popups that show a new player's names before they are saved, and that let her enter them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/master/profile_tables.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class InputField;

class UserRegisterConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(UserRegisterConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/userregisterconfirmpopup_prefab";

  void SetData(std::string firstName, std::string lastName, std::string nickname);

  std::function<void()> callBackUserConfirm;
  std::function<void()> callBackUserCancel;

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickClose() override;

  Ref<BaseRichText> _nicknameText;
  Ref<BaseRichText> _lastNameText;
  Ref<BaseRichText> _firstNameText;
};

class UserRegisterPopup : public BasePopup {
  OSTREL_COMPONENT(UserRegisterPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/userregisterpopup_prefab";

  struct Data {
    std::optional<std::string> lastName;
    std::optional<std::string> firstName;
    std::optional<std::string> nickname;
  };

  void SetData(Data data) { _data = std::move(data); }
  const Data& GetData() const { return _data; }
  void OnClickRandomNickname();
  void OnClickRandomFullName();

  std::function<void(const Data&)> callBackUserRegister;
  std::function<void()> callbackCancel;

 private:
  Task<> OnOpen() override;
  Task<> OnClose(CloseType closeType) override;
  Task<> OnClickPositiveDisabled() override;
  static DtoPtr<DTOUserName> GetRandomUserName();
  void SetDefaultName();
  void OnValueChangeWrap();
  static void CheckLimit(InputField& field, int limit);

  Ref<InputField> _inputFieldLastName;
  Ref<InputField> _inputFieldFirstName;
  Ref<InputField> _inputFieldNickname;
  int _inputFullNameLimit = 0;
  int _inputNicknameLimit = 0;
  Data _data;
};

// Blank: nothing, or nothing that shows, or a name that holds a control, format or direction
// character, which counts as none.
bool IsBlankName(const std::optional<std::string>& text);

}  // namespace ostrel
