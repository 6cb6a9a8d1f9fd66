// The popup manager's messages, long texts, web pages, tips and item details.
#include "data/common/appli_date_time_util.h"
#include "data/master/item_tables.h"
#include "data/master/system_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/os/device.h"
#include "engine/text/strings.h"
#include "service/core/build_settings.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/popup/message_popup.h"
#include "widgets/popup/scroll_text_popup.h"
#include "widgets/popup/simple_error_popup.h"
#include "widgets/popup/tips_popup.h"
#include "widgets/popup/web_view_popup.h"

namespace ostrel {
namespace {

// The notation is used without a null check, so the id must be in the master data. The popup is
// dropped here: a caller of this task gets no handle to wait for its closing.
Task<> ShowNotation(int id, std::string appendix = {}) {
  const auto notation = MasterDataAccessor::notation.Get(id);
  co_await AppliUiPopupManager::ShowScrollTextPopup(notation->title, notation->text + appendix);
}

// The day is cut to the length of the month in the new year: 29 February 2024 becomes 28 February
// 2025. Without that, MakeDate would be given a day that does not exist, and value() needs a valid
// result.
DateTime OneYearAfter(DateTime date) {
  DateParts parts = SplitDate(date);
  ++parts.year;
  parts.day = std::min(parts.day, DaysInMonth(parts.year, parts.month));
  return MakeDate(parts).value();
}

// An offer that ends more than a year from now counts as having no period.
std::string PeriodText(DateTime startAt, DateTime endAt) {
  // Equal start and end also mean no period. The comparison is strict, so an end exactly one year
  // from now is still written out.
  if (startAt == endAt || endAt > OneYearAfter(ServerData::Now())) return "なし";
  return AppliDateTimeUtil::DateTimeTostring(startAt, AppliDateTimeUtil::kDayTimeFormat) + " ～ " +
         AppliDateTimeUtil::DateTimeTostring(endAt, AppliDateTimeUtil::kDayTimeFormat);
}

// The parameters are appended directly and begin with "code=", so the page passed in must already
// end with a question mark.
Task<Ref<WebViewPopup>> ShowSupportPage(std::string page) {
  const auto popup = co_await AppliUiPopupManager::ShowWebViewPopup(
      BuildSettings::Current().supportUrl + page +
      AppliUiPopupManager::CreateCommonServiceUserParameter());
  popup->SetTitle("サポート");
  co_return popup;
}

}  // namespace

Task<Ref<MessagePopup>> AppliUiPopupManager::ShowSimpleMessagePopup() {
  return ShowPopup<MessagePopup>();
}

Task<Ref<MessagePopup>> AppliUiPopupManager::ShowSimpleMessagePopup(std::string title,
                                                                    std::string message) {
  // The other overloads build on this one, so title, message, buttons and callbacks are applied to
  // a popup that has already been handed over, not in a setup step as with Show.
  const auto popup = co_await ShowSimpleMessagePopup();
  popup->SetTitle(std::move(title));
  popup->SetMessage(0, message);
  co_return popup;
}

Task<Ref<MessagePopup>> AppliUiPopupManager::ShowSimpleMessagePopup(
    std::string title, std::string message, bool isNegativeButton, bool isPositiveButton,
    std::string nagativeButtonName, std::string positiveButtonName, Callback onCancelCallback,
    Callback onOkCallback) {
  // The strings and callbacks are taken by value because this is a coroutine: they must outlive
  // the wait for the popup.
  const auto popup = co_await ShowSimpleMessagePopup(std::move(title), std::move(message));
  popup->SetButtonType(isNegativeButton, isPositiveButton);
  popup->SetPopupButtonName(std::move(nagativeButtonName), std::move(positiveButtonName));
  popup->SetCallbackNegative(std::move(onCancelCallback));
  popup->callBackConfirm = std::move(onOkCallback);
  co_return popup;
}

Task<Ref<SimpleErrorPopup>> AppliUiPopupManager::ShowSimpleErrorPopup(
    int titleId, int serverErrorCode, std::string addMessage, Callback clickConfirm,
    Callback clickClose, SimpleErrorButtons showButtonType) {
  // The lambda copies its captures, as this function returns a task and its own arguments may be
  // gone when the setup runs. It is not mutable, so the callbacks are copied into the popup and
  // not moved.
  return Show<SimpleErrorPopup>(SimpleErrorPopup::kPrefab, [=](SimpleErrorPopup& popup) {
    popup.SetData(titleId, serverErrorCode, addMessage, showButtonType);
    popup.callBackConfirm = clickConfirm;
    popup.callBackClose = clickClose;
  });
}

// Finishes when the popup has closed, whichever way that happened.
Task<> Tell(std::string title, std::string message) {
  const auto popup =
      co_await AppliUiPopupManager::ShowSimpleMessagePopup(std::move(title), std::move(message));
  co_await popup->Closed();
}

// Gives true only for POSITIVE. The negative button, the close icon and a tap beside the window
// all end in CANCEL and so give false.
Task<bool> Confirm(std::string title, std::string message, std::string positiveButtonName) {
  const auto popup = co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      std::move(title), std::move(message), true, true, "キャンセル",
      std::move(positiveButtonName));
  co_return co_await popup->Closed() == CloseType::POSITIVE;
}

Task<Ref<ScrollTextPopup>> AppliUiPopupManager::ShowScrollTextPopup(std::string text) {
  return ShowScrollTextPopup("", std::move(text));
}

Task<Ref<ScrollTextPopup>> AppliUiPopupManager::ShowScrollTextPopup(std::string title,
                                                                    std::string text) {
  return Show<ScrollTextPopup>(ScrollTextPopup::kPrefab, [title, text](ScrollTextPopup& popup) {
    popup.SetTitle(title);
    popup.SetData(text);
  });
}

Task<> AppliUiPopupManager::ShowTermsPopup() {
  return ShowNotation(NotationId::kTermsOfService);
}

Task<> AppliUiPopupManager::ShowPolicyPopup() {
  return ShowNotation(NotationId::kPrivacyPolicy);
}

Task<> AppliUiPopupManager::ShowLawPopup() {
  return ShowNotation(NotationId::kShopLegalNotice);
}

Task<> AppliUiPopupManager::ShowBbsTermsPopup() {
  return ShowNotation(NotationId::kCircleBoardTerms);
}

Task<> AppliUiPopupManager::ShowContractPopup(bool isDia, DateTime periodStartAt,
                                              DateTime periodEndAt) {
  // The break puts the period on a line of its own after the notation's text.
  return ShowNotation(isDia ? NotationId::kPaidCurrencyContract : NotationId::kContract,
                      "<br>" + PeriodText(periodStartAt, periodEndAt));
}

Task<Ref<WebViewPopup>> AppliUiPopupManager::ShowWebViewPopup(std::string url) {
  return Show<WebViewPopup>(WebViewPopup::kPrefab,
                            [url](WebViewPopup& popup) { popup.SetUrl(EscapeUri(url)); });
}

Task<Ref<WebViewPopup>> AppliUiPopupManager::ShowSupport() {
  return ShowSupportPage("/faq/index.html?");
}

Task<Ref<WebViewPopup>> AppliUiPopupManager::ShowInquery() {
  return ShowSupportPage("/faq/contact.html?");
}

Task<Ref<TipsPopup>> AppliUiPopupManager::ShowTipsPopup(int categoryId, bool isForceShow,
                                                        Callback onCloseCallback) {
  return Show<TipsPopup>(TipsPopup::kPrefab, [=](TipsPopup& popup) {
    popup.SetParameter({categoryId, isForceShow});
    // The wrapper drops the CloseType, which the caller's callback does not take. An empty
    // callback is left out, because the wrapper around it would not be empty and would call it on
    // closing.
    if (onCloseCallback) popup.SetCallbackClose([=](CloseType) { onCloseCallback(); });
  });
}

Task<Ref<BasePopup>> AppliUiPopupManager::ShowItemDetailPopup(ItemDetailData data) {
  // No detail opens during a live, so callers must expect a null popup.
  if (AppliUiChangeSceneManager::instance->CurrentSceneName == PageName::kLive) co_return nullptr;
  // Any detailType set by the caller is overwritten. The row is used without a null check, so each
  // reward type passed in needs one in the master data.
  data.detailType =
      MasterDataAccessor::rewardType.Get(static_cast<int>(data.rewardType))->detailType;
  co_return co_await OpenItemDetailPopup(std::move(data));
}

std::string AppliUiPopupManager::CreateCommonServiceUserParameter() {
  const auto known = ServerData::userInfo->user;
  // Before a player is known, or while the id is blank, a default UserModel stands in, so the
  // query keeps all its parameters.
  const UserModel user = known && !IsBlank(known->playerId) ? *known : UserModel();
  // Each variable text is encoded by itself, so a name such as A&B cannot start a new parameter.
  // With viewId 12 and playerId 34, the second parameter reads userAppId=12(34). The netType value
  // stays empty off a local network.
  return Format(
      "code={0}&userAppId={1}({2})&userName={3}&device={4}&os={5}&appVersion={6}"
      "&netType={7}",
      PercentEncode(BuildSettings::Current().supportServiceCode), PercentEncode(user.viewId),
      PercentEncode(user.playerId), PercentEncode(user.lastName + user.firstName),
      PercentEncode(Device::Model()), PercentEncode(Device::OperatingSystem()),
      PercentEncode(Device::AppVersion()), Device::IsOnLocalNetwork() ? "Wifi" : "");
}

}  // namespace ostrel
