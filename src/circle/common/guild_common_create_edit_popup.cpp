/*
 * Fills and submits one form that serves both for founding a circle and for changing it, with
 * _type deciding the labels, the prefilled values and the request. Initialize fills the dropdowns
 * and, for an edit, puts in the values of the stored circle. Confirming checks the texts, then
 * GuildCreateOrEdit turns the selected dropdown texts back into ids and posts them. The dropdowns
 * hold no ids, so their texts are the link between a choice and its id. A failed check or a
 * refused post leaves the form open with what was typed.
 */
#include "circle/common/guild_common_create_edit_popup.h"

#include <algorithm>

#include "circle/facade/guild_requests.h"
#include "circle/facade/guild_texts.h"
#include "data/api/requests/guild_requests.h"
#include "data/common/appli_enum/circles.h"
#include "data/common/appli_string_util.h"
#include "data/master/guild_tables.h"
#include "data/stores/guild_stores.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/markup.h"
#include "engine/text/utf.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/root_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildCommonCreateEditPopup, _circleNameInputField, _introductionInputField,
                _introductionDescription, _activityPolicyDropdown, _joinTypeDropdown,
                OnValueChangedIntroduction);

namespace {

using Joining = AppliEnum::GuildJoiningType;

// The first option with that text, or the first of all.
int IndexOf(const Dropdown& dropdown, const std::string& text) {
  // Index 0 also stands for "not found", so a caller cannot tell a missing text from the first
  // option.
  const auto& options = dropdown.Options();
  const auto found = std::ranges::find(options, text);
  return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

std::string Selected(const Dropdown& dropdown) {
  const auto& options = dropdown.Options();
  const int value = dropdown.Value();
  // An empty list or a value outside the options gives an empty text, which the id lookups then
  // have to resolve.
  return value >= 0 && value < static_cast<int>(options.size()) ? options[value] : "";
}

}  // namespace

Task<> GuildCommonCreateEditPopup::OnCreate() {
  // Characters beyond the basic plane, such as emoji, cannot be typed; nor can control, format and
  // direction characters, but the description's line breaks.
  _circleNameInputField->SetValidator(StringUtil::ValidateNameInput);
  _introductionInputField->SetValidator(StringUtil::ValidateTextInput);
  _circleNameInputField->SetCharacterLimit(kNameLimit);
  _introductionInputField->SetCharacterLimit(kIntroductionLimit);
  // Subscribed here for the name field alone; edits of the introduction arrive through
  // OnValueChangedIntroduction, which cuts the text as well and then redraws the count.
  _circleNameInputField->change.Subscribe(Owner(this), Bind(this, &Self::CutToLimits));
  co_return;
}

void GuildCommonCreateEditPopup::CutToLimits() {
  CutToLimit(*_circleNameInputField, kNameLimit);
  CutToLimit(*_introductionInputField, kIntroductionLimit);
}

void GuildCommonCreateEditPopup::InitializeCreate(Callback onSuccess) {
  Initialize(EditType::CREATE, std::move(onSuccess));
}

void GuildCommonCreateEditPopup::InitializeEdit(Callback onSuccess) {
  Initialize(EditType::EDIT, std::move(onSuccess));
}

void GuildCommonCreateEditPopup::Initialize(EditType type, Callback onSuccess) {
  // Set before the rest, because the labels, both dropdowns and the prefilled texts depend on it.
  // The count is updated last, since it measures the introduction that SetNowInfo may just have
  // put in.
  _type = type;
  _onSuccess = std::move(onSuccess);
  SetTypeText();
  SetActivityPolicyList();
  SetJoinTypeList();
  SetNowInfo();
  UpdateIntroductionDescription();
}

void GuildCommonCreateEditPopup::SetTypeText() {
  const bool isCreate = _type == EditType::CREATE;
  SetTitle(isCreate ? TitleNameCreate : TitleNameEdit);
  SetPositiveButtonName(isCreate ? PositiveButtonNameCreate : PositiveButtonNameEdit);
}

void GuildCommonCreateEditPopup::SetActivityPolicyList() {
  std::vector<std::string> options;
  // Options follow the table's order and show only descriptions. GuildCreateOrEdit later finds the
  // policy by that description, so two rows with the same one would both come back as the first
  // row's id.
  for (const auto& policy : MasterDataAccessor::guildPolicy.All()) {
    options.push_back(policy->description);
  }
  _activityPolicyDropdown->SetOptions(std::move(options));
  if (_type != EditType::EDIT) return;
  const auto circle = ServerData::userGuild->GuildInfo();
  const auto policy = MasterDataAccessor::guildPolicy.Find(circle ? circle->policyId : 0);
  // A circle whose policy is not in the table, or no stored circle at all, leaves the dropdown as
  // SetOptions left it.
  if (policy) {
    _activityPolicyDropdown->SetValueWithoutNotify(
        IndexOf(*_activityPolicyDropdown, policy->description));
  }
}

void GuildCommonCreateEditPopup::SetJoinTypeList() {
  _joinTypeDropdown->SetOptions(
      {GuildUtil::GetJoinTypeText(Joining::FREE), GuildUtil::GetJoinTypeText(Joining::APPROVAL)});
  if (_type != EditType::EDIT) return;
  const auto circle = ServerData::userGuild->GuildInfo();
  // The stored joining id is turned into its text and searched among the two options; a text that
  // is neither of them selects the first, FREE.
  _joinTypeDropdown->SetValueWithoutNotify(
      IndexOf(*_joinTypeDropdown, GuildUtil::GetJoinTypeText(circle ? circle->joiningId : 0)));
}

void GuildCommonCreateEditPopup::SetNowInfo() {
  if (_type != EditType::EDIT) return;
  const auto circle = ServerData::userGuild->GuildInfo();
  if (!circle) return;
  _circleNameInputField->SetText(circle->name);
  _introductionInputField->SetText(circle->description);
}

void GuildCommonCreateEditPopup::OnValueChangedIntroduction(std::string) {
  CutToLimits();
  UpdateIntroductionDescription();
}

void GuildCommonCreateEditPopup::UpdateIntroductionDescription() {
  // Counts UTF-16 units, the same measure as the field's limit: "サークル" shows as (4/100). The 100
  // is written into the format itself, so a change of kIntroductionLimit needs a change there too.
  _introductionDescription->SetText(
      Format(IntroductionInputNumFormat, Utf16Length(_introductionInputField->GetText())));
}

Task<> GuildCommonCreateEditPopup::ShowPopTooltip(std::string message) {
  co_await AppliTooltipManager::instance->ShowPopTooltip(std::move(message), true,
                                                         AppliEnum::FontColorType::black);
}

Task<> GuildCommonCreateEditPopup::OnClickPositive() {
  if (_isSending) co_return;
  // Lives in the coroutine's frame, so the flag is held across each co_await below and cleared on
  // every way out. Further clicks are ignored while a tooltip or a request is being awaited.
  const ScopedFlag sending(_isSending);
  // Nothing is trimmed; a name that shows nothing counts as none, as the server has it.
  const std::string name = _circleNameInputField->GetText();
  const std::string introduction = _introductionInputField->GetText();
  // The checks stop at the first failure, so a form with both texts missing gets only the message
  // about the name. Nothing is posted until all of them pass.
  if (!StringUtil::IsFitName(name)) co_return co_await ShowPopTooltip(GuildNameNoInputText);
  if (introduction.empty()) co_return co_await ShowPopTooltip(IntroductionNoInputText);
  if (StringUtil::IsNgWord(name) || StringUtil::IsNgWord(introduction)) {
    co_return co_await ShowPopTooltip(NgWordText);
  }
  if (!co_await GuildCreateOrEdit()) co_return;
  // The success callback comes before the window is closed, and neither happens after a refused
  // post.
  CallIfSet(_onSuccess);
  if (rootPopup) rootPopup->CloseWindow(true);
}

Task<bool> GuildCommonCreateEditPopup::GuildCreateOrEdit() {
  const std::string policyText = Selected(*_activityPolicyDropdown);
  // Looks for the row whose description was selected; when none matches, the policy id goes out as
  // 0.
  const auto policy = MasterDataAccessor::guildPolicy.All().First(
      [&](const DTOGuildPolicy& row) { return row.description == policyText; });
  const int policyId = policy ? policy->id : 0;
  const int joiningId = GuildUtil::GetJoinTypeId(Selected(*_joinTypeDropdown));
  const std::string name = _circleNameInputField->GetText();
  const std::string description = _introductionInputField->GetText();
  if (_type == EditType::CREATE) {
    if (!co_await GuildCreateRequest(name, policyId, joiningId, description)) co_return false;
    // The name is escaped because the tooltip's text may be read as markup, and a player can type
    // characters that markup uses. The request took a copy, so the name is still whole here.
    co_await ShowPopTooltip(Format(SuccessCreateFormat, EscapeMarkup(name)));
  } else {
    if (!co_await GuildEditRequest(name, policyId, joiningId, description)) co_return false;
    co_await ShowPopTooltip(SuccessEdit);
  }
  co_return true;
}

// Both yield the body only for an answer that the server accepted: a refusal may carry one too.
Task<std::shared_ptr<GuildCreateResponse>> GuildCommonCreateEditPopup::GuildCreateRequest(
    std::string name, int policyId, int joiningId, std::string description) {
  // The namespace is needed: inside the class, the plain name means this method and hides the
  // request type. The fields are named in the order in which the type declares them, as C++
  // requires.
  co_return co_await GuildUtil::PostChecked<ostrel::GuildCreateRequest>(
      {.name = std::move(name),
       .policyId = policyId,
       .joiningId = joiningId,
       .description = std::move(description)});
}

Task<std::shared_ptr<GuildEditResponse>> GuildCommonCreateEditPopup::GuildEditRequest(
    std::string name, int policyId, int joiningId, std::string description) {
  co_return co_await GuildUtil::PostChecked<ostrel::GuildEditRequest>(
      {.name = std::move(name),
       .policyId = policyId,
       .joiningId = joiningId,
       .description = std::move(description)});
}

}  // namespace ostrel
