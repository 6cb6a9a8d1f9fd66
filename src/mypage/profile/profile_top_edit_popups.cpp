/*
 * Runs the small popups that edit single parts of the profile: names, introduction, social id and
 * birthday. The text popups share one path: SetData stores the originals and fills the fields,
 * each change decides whether the positive button is enabled and cuts the text to its limit, and
 * confirming checks the words locally before PostEdit sends them. The birthday goes through a
 * second popup, which confirms the date and does the posting. The sharing buttons only show a
 * notice.
 */
#include "mypage/profile/profile_top_edit_popups.h"

#include <algorithm>

#include "data/api/requests/profile_requests.h"
#include "data/common/appli_string_util.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr char kNotBuilt[] = "未実装";
constexpr char kBirthdayFormat[] = "{0:D2}-{1:D2}";

// The server refuses a refused word too, with a code that only this refusal uses; the request then
// ends without an error popup. Any other such refusal says what the server gave as its reason.
constexpr int kNgWordRefusal = 610001;

// Posts one text edit and shows why it was refused, if it was. The body is taken by value because
// the coroutine outlives the caller's expression, and the request is held here so that its result
// can be read after the wait.
template <class Request>
Task<> PostEdit(typename Request::Body body) {
  const auto request = std::make_shared<Request>();
  request->requestBody = std::move(body);
  co_await request->Post();
  if (request->ok) co_return;
  const ResponseCommonData& result = request->GetResultCommon();
  // This refusal gets the same tooltip as the local word check, so the player sees one message
  // whichever side found the word.
  if (result.r == kNgWordRefusal) {
    co_await ProfileEdit::ShowNgWordTooltip();
  } else {
    TellRefusal(result, kChangeRefused);
  }
}

// Sets the filter for typed characters and runs `check` on each change. The subscription is tied
// to `owner`, whose fields the check reads.
void Watch(InputField& field, Component* owner, std::function<void()> check,
           InputValidator validator = StringUtil::ValidateInput) {
  field.SetValidator(std::move(validator));
  field.change.Subscribe(Owner(owner), std::move(check));
}

}  // namespace

OSTREL_REGISTER(ProfileTopNameEditPopup, _nickNameInputField, _lastNameInputField,
                _firstNameInputField);
OSTREL_REGISTER(ProfileTopIntroductionEditPopup, _inputField);
OSTREL_REGISTER(ProfileTopTwitterEditPopup, _inputField);
OSTREL_REGISTER(ProfileTopBirthdayEditPopup, _monthDropdown, _dayDropdown);
OSTREL_REGISTER(ProfileTopBirthdayConfirmPopup, _monthText, _dayText);
OSTREL_REGISTER(ProfileTopSharePopup, OnClickTwitterButton, OnClickInstagramButton,
                OnClickSaveButton);

Task<> ProfileEdit::ShowNgWordTooltip() {
  co_await AppliTooltipManager::instance->ShowPopTooltip(
      MessageClientMasterAccessor::GetMessage(MessageId::kNgWord));
}

// Returns true when at least one text is refused, after the tooltip has been shown, and the caller
// must then stop without posting. The texts are taken by value, so they stay valid across the wait
// and the caller keeps its own body to send.
Task<bool> ProfileEdit::RefuseNgWords(std::vector<std::string> texts) {
  if (std::ranges::none_of(texts,
                           [](const std::string& text) { return StringUtil::IsNgWord(text); })) {
    co_return false;
  }
  co_await ShowNgWordTooltip();
  co_return true;
}

// --- Names ---

void ProfileTopNameEditPopup::SetData(std::string nickName, std::string lastName,
                                      std::string firstName) {
  // The originals are copied before the parameters are moved into the fields below, and before the
  // fields are filled, since OnChangeInputValue compares against them.
  _originalNickname = nickName;
  _originalLastName = lastName;
  _originalFirstName = firstName;
  for (const auto& field : {_nickNameInputField, _lastNameInputField, _firstNameInputField}) {
    Watch(*field, this, Bind(this, &Self::OnChangeInputValue), StringUtil::ValidateNameInput);
  }
  _nickNameInputField->SetText(std::move(nickName));
  _lastNameInputField->SetText(std::move(lastName));
  _firstNameInputField->SetText(std::move(firstName));
}

void ProfileTopNameEditPopup::OnChangeInputValue() {
  const std::string& nick = _nickNameInputField->GetText();
  const std::string& last = _lastNameInputField->GetText();
  const std::string& first = _firstNameInputField->GetText();
  // A name that shows nothing counts as an empty one.
  const bool filled =
      StringUtil::IsFitName(nick) && StringUtil::IsFitName(last) && StringUtil::IsFitName(first);
  const bool changed =
      nick != _originalNickname || last != _originalLastName || first != _originalFirstName;
  // All three names must be filled, but one changed name is enough. Changing only the nickname
  // enables the button; clearing the last name as well disables it again.
  SetPositiveButtonEnable(filled && changed);
  CutToLimit(*_nickNameInputField, kNickNameLimit);
  CutToLimit(*_lastNameInputField, kLastNameLimit);
  CutToLimit(*_firstNameInputField, kFirstNameLimit);
}

Task<> ProfileTopNameEditPopup::OnClickPositive() {
  ProfileEditNamePostData body;
  body.nickName = _nickNameInputField->GetText();
  body.firstName = _firstNameInputField->GetText();
  body.lastName = _lastNameInputField->GetText();
  // The word check copies the three names, so `body` is still whole when it is moved into the
  // request.
  if (co_await ProfileEdit::RefuseNgWords({body.nickName, body.lastName, body.firstName})) {
    co_return;
  }
  co_await PostEdit<ProfileEditNameRequest>(std::move(body));
}

// --- The introduction and the social id ---

void ProfileTopIntroductionEditPopup::SetData(std::string introduction) {
  // Copied before the text is moved into the field, as the change check needs it.
  _original = introduction;
  Watch(*_inputField, this, Bind(this, &Self::OnChangeInputValue), StringUtil::ValidateTextInput);
  _inputField->SetText(std::move(introduction));
}

void ProfileTopIntroductionEditPopup::OnChangeInputValue() {
  const std::string& text = _inputField->GetText();
  // Only an empty text is refused here; unlike the names, an introduction is not tested with
  // IsFitName.
  SetPositiveButtonEnable(!text.empty() && text != _original);
  CutToLimit(*_inputField, MAX_COUNT);
}

Task<> ProfileTopIntroductionEditPopup::OnClickPositive() {
  ProfileEditIntroductionPost body;
  body.introduction = _inputField->GetText();
  if (co_await ProfileEdit::RefuseNgWords({body.introduction})) co_return;
  co_await PostEdit<ProfileEditIntroductionRequest>(std::move(body));
}

void ProfileTopTwitterEditPopup::SetData(std::string screenName) {
  _original = screenName;
  Watch(*_inputField, this, Bind(this, &Self::OnChangeInputValue), StringUtil::ValidateNameInput);
  _inputField->SetText(std::move(screenName));
}

void ProfileTopTwitterEditPopup::OnChangeInputValue() {
  const std::string& text = _inputField->GetText();
  // Others read it as a name: one that shows nothing counts as none.
  SetPositiveButtonEnable(StringUtil::IsFitName(text) && text != _original);
  CutToLimit(*_inputField, MAX_COUNT);
}

Task<> ProfileTopTwitterEditPopup::OnClickPositive() {
  ProfileEditTwitterPost body;
  body.twitterId = _inputField->GetText();
  // The local check comes first, so a word refused here costs no request.
  if (co_await ProfileEdit::RefuseNgWords({body.twitterId})) co_return;
  co_await PostEdit<ProfileEditTwitterRequest>(std::move(body));
}

// --- The birthday ---

Task<> ProfileTopBirthdayEditPopup::OnCreate() {
  std::vector<std::string> months;
  // The option at index 0 is month 1, and there are as many months as `_dayCounts` has entries.
  for (std::size_t month = 1; month <= _dayCounts.size(); ++month) {
    months.push_back(std::to_string(month));
  }
  _monthDropdown->SetOptions(std::move(months));
  _monthDropdown->onValueChanged.Subscribe(this, &Self::UpdateDayDropdown);
  _monthDropdown->SetValueWithoutNotify(0);
  // The value above is set without notifying, so the first list of days has to be built by hand.
  // The month options must exist by then, because they are read with `at`.
  UpdateDayDropdown();
  return {};
}

// Rebuilds the days for the chosen month and keeps the chosen day where the month has it.
void ProfileTopBirthdayEditPopup::UpdateDayDropdown() {
  // Read before the options are replaced, so that the player's earlier choice is what gets limited
  // below.
  const int dayIndex = _dayDropdown->Value();
  const int month = StringUtil::StringToInt(_monthDropdown->Options().at(_monthDropdown->Value()));
  // Months count from 1 and `_dayCounts` from 0.
  const int days = _dayCounts.at(month - 1);
  std::vector<std::string> options;
  for (int day = 1; day <= days; ++day) options.push_back(std::to_string(day));
  _dayDropdown->SetOptions(std::move(options));
  // The index is one less than the day. Going from the 31st, index 30, to a month of 30 days gives
  // min(30, 29) = 29, which is the 30th; the 5th stays at index 4. No notification is needed, as
  // only the month decides the options.
  _dayDropdown->SetValueWithoutNotify(std::min(dayIndex, days - 1));
}

Task<> ProfileTopBirthdayEditPopup::OnClickPositive() {
  const int month = StringUtil::StringToInt(_monthDropdown->Options().at(_monthDropdown->Value()));
  const int day = StringUtil::StringToInt(_dayDropdown->Options().at(_dayDropdown->Value()));
  // Nothing is posted from this popup. The date is captured by value and handed to the
  // confirmation, which sends it.
  co_await AppliUiPopupManager::Show<ProfileTopBirthdayConfirmPopup>(
      ProfileTopBirthdayConfirmPopup::kPrefab,
      [month, day](ProfileTopBirthdayConfirmPopup& popup) { popup.SetData(month, day); });
}

void ProfileTopBirthdayConfirmPopup::SetData(int month, int day) {
  // Kept as numbers besides the texts on screen, because the request is formatted from them later.
  _month = month;
  _day = day;
  _monthText->SetText(std::to_string(month));
  _dayText->SetText(std::to_string(day));
}

Task<> ProfileTopBirthdayConfirmPopup::OnClickPositive() {
  // Month and day are padded to two digits, so 3 and 7 are sent as "03-07". There is no free text
  // here, hence no word check.
  co_await PostTellingRefusal<ProfileEditBirthdayRequest>(
      {.birthday = Format(kBirthdayFormat, _month, _day)});
}

// --- Sharing, which does not exist yet ---

void ProfileTopSharePopup::OnClickTwitterButton() {
  AppliTooltipManager::instance->ShowPopTooltip(kNotBuilt);
}

void ProfileTopSharePopup::OnClickInstagramButton() {
  AppliTooltipManager::instance->ShowPopTooltip(kNotBuilt);
}

void ProfileTopSharePopup::OnClickSaveButton() {
  AppliTooltipManager::instance->ShowPopTooltip(kNotBuilt);
}

}  // namespace ostrel
