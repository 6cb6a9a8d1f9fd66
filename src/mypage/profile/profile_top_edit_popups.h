// The small popups of the player's own profile that each change one entry with one request: the
// names, the introduction, the social id and the birthday, and the share popup. None of them
// redraws the profile: the answer's record of the player does, through the store.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class Dropdown;
class InputField;

namespace ProfileEdit {
// The refusal of a text that holds a word that may not be used.
Task<> ShowNgWordTooltip();
// Whether any of the texts holds a refused word; then the refusal has been shown.
Task<bool> RefuseNgWords(std::vector<std::string> texts);
}  // namespace ProfileEdit

class ProfileTopNameEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopNameEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopnameeditpopup_prefab";
  static constexpr int kNickNameLimit = 10;
  static constexpr int kLastNameLimit = 5;
  static constexpr int kFirstNameLimit = 5;

  void SetData(std::string nickName, std::string lastName, std::string firstName);
  void OnChangeInputValue();

 private:
  Task<> OnClickPositive() override;

  Ref<InputField> _nickNameInputField;
  Ref<InputField> _lastNameInputField;
  Ref<InputField> _firstNameInputField;
  std::string _originalNickname;
  std::string _originalFirstName;
  std::string _originalLastName;
};

// The introduction and the social id: one text each.
class ProfileTopIntroductionEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopIntroductionEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopintroductioneditpopup_prefab";
  static constexpr int MAX_COUNT = 60;

  void SetData(std::string introduction);

 private:
  Task<> OnClickPositive() override;
  void OnChangeInputValue();

  Ref<InputField> _inputField;
  std::string _original;
};

class ProfileTopTwitterEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopTwitterEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletoptwittereditpopup_prefab";
  static constexpr int MAX_COUNT = 15;

  void SetData(std::string screenName);

 private:
  Task<> OnClickPositive() override;
  void OnChangeInputValue();

  Ref<InputField> _inputField;
  std::string _original;
};

// Chooses a month and a day; a second popup asks before they are sent, since they are sent once.
class ProfileTopBirthdayEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopBirthdayEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopbirthdayeditpopup_prefab";

  void UpdateDayDropdown();

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  Ref<Dropdown> _monthDropdown;
  Ref<Dropdown> _dayDropdown;
  // February always offers its 29th.
  static constexpr std::array<int, 12> _dayCounts = {31, 29, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
};

class ProfileTopBirthdayConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopBirthdayConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopbirthdayconfirmpopup_prefab";

  void SetData(int month, int day);

 private:
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _monthText;
  Ref<BaseRichText> _dayText;
  int _month = 0;
  int _day = 0;
};

class ProfileTopSharePopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopSharePopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopsharepopup_prefab";

  void OnClickTwitterButton();
  void OnClickInstagramButton();
  void OnClickSaveButton();
};

}  // namespace ostrel
