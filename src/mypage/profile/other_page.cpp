/*
 * Opens the game's documents and the popup that pages through the currency history.
 * OnClickPurchaseHistory fetches the first page and hands it to HistoryCurrencyPopup::Initialize,
 * which sets the heading, the age block and the page state. Later pages come through
 * UpdateHistoryCurrency, which replaces the rows and the page numbers together, and UpdateList
 * redraws the cells and the arrows from them. Each HistoryCurrencyCell draws one movement.
 */
#include "mypage/profile/other_page.h"

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/item_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/master/shop_tables.h"
#include "data/master/system_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_birthday.h"
#include "data/stores/user_currency.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "service/core/string_util.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/popup/scroll_text_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr char kStaffNotBuilt[] = "スタッフポップアップ未実装";
constexpr char kNoChange[] = "-";
constexpr char kHistoryNotLoaded[] = "履歴を読み込めませんでした";

}  // namespace

OSTREL_REGISTER(OtherPagePrefabSceneController, _textCurrencyHistory, OnClickPurchaseHistory,
                OnClickTerms, OnClickPolicy, OnClickLaw, OnClickLicense, OnClickStaff);
OSTREL_REGISTER(HistoryCurrencyCell, _dateText, _descriptionText, _paidValueText, _freeValueText);
OSTREL_REGISTER(HistoryCurrencyPopup, _descriptionText, _scrollRectView, _noDataObj, _infoParentObj,
                _ageValueText, _limitValueText, _rightButtonObj, _leftButtonObj, OnClickLeft,
                OnClickRight);

Task<> OtherPagePrefabSceneController::OnCreate() {
  // The label's own text serves as the format and the result overwrites it, so a second run would
  // find no placeholder left to fill.
  _textCurrencyHistory->SetText(
      Format(_textCurrencyHistory->GetText(),
             MessageClientMasterAccessor::GetMessage(MessageId::kCurrency)));
  return {};
}

Task<> OtherPagePrefabSceneController::OnClickPurchaseHistory() {
  // The age is the stored birthday's, which this refreshes.
  co_await PostRequest<BirthdayGetRequest>();
  // The birthday answer is not looked at: the history opens even when that request fails, with the
  // age that the store holds.
  const auto answer = co_await PostRequest<HistoryCurrencyGetRequest>({.page = 1});
  // A refused history opens no popup over nothing.
  if (!answer) {
    ShowToast(kHistoryNotLoaded);
    co_return;
  }
  const auto popup =
      co_await AppliUiPopupManager::Show<HistoryCurrencyPopup>(HistoryCurrencyPopup::kPrefab);
  if (popup) popup->Initialize(answer->user_history_currency, answer->last_page);
}

Task<> OtherPagePrefabSceneController::OnClickTerms() {
  return AppliUiPopupManager::ShowTermsPopup();
}

Task<> OtherPagePrefabSceneController::OnClickPolicy() {
  return AppliUiPopupManager::ShowPolicyPopup();
}

Task<> OtherPagePrefabSceneController::OnClickLaw() {
  return AppliUiPopupManager::ShowLawPopup();
}

Task<> OtherPagePrefabSceneController::OnClickLicense() {
  const auto notation = MasterDataAccessor::notation.Find(NotationId::kLicences);
  // Without a licence row in the table no popup opens.
  if (!notation) co_return;
  const std::string name = notation->name;
  const auto popup = co_await AppliUiPopupManager::ShowScrollTextPopup(notation->text);
  if (popup) popup->SetTitle(name);
}

void OtherPagePrefabSceneController::OnClickStaff() {
  AppliTooltipManager::instance->ShowPopTooltip(kStaffNotBuilt);
}

// --- The history ---

std::string HistoryCurrencyPopup::LimitText(int limit) {
  return Vyn::StringUtil::IntToAmountString(limit);
}

void HistoryCurrencyPopup::Initialize(Rows<UserHistoryCurrencyModel> historyCurrencies,
                                      int last_page) {
  _historyCurrencies = std::move(historyCurrencies);
  _lastPage = last_page;
  // Pages count from 1, and 0 stands for no pages at all. With last_page 0 both arrows stay
  // hidden, as neither 0 < 0 nor 0 > 1 holds; with last_page 3 the popup starts on page 1 with the
  // right arrow alone.
  _nowPage = last_page != 0 ? 1 : 0;
  _scrollRectView->SetPrefabCellSize(true);

  const auto currencies = MasterDataAccessor::currency.All();
  // The heading names the first currency of the table; an empty table gives a blank name instead
  // of a read past its end.
  _descriptionText->SetText(
      Format(MessageClientMasterAccessor::GetMessage(MessageId::kCurrencyHistory),
             currencies.size() > 0 ? currencies[0]->name : ""));

  const int age = ServerData::userBirthday->GetAge();
  // An age of 0 hides the whole block, so the limit is not looked up either.
  _infoParentObj->SetActive(age != 0);
  if (age != 0) {
    _ageValueText->SetText(
        Format(MessageClientMasterAccessor::GetMessage(MessageId::kAgeValue), age));
    const auto band =
        MasterDataAccessor::birthday.Find(ServerData::userCurrency->purchaseBirthdayMasterId);
    // A missing band and a limit below 1 both read as no spending limit; a limit of 5000 is
    // written out as an amount.
    _limitValueText->SetText(
        !band || band->limit < 1
            ? MessageClientMasterAccessor::GetMessage(MessageId::kNoSpendingLimit)
            : Format(MessageClientMasterAccessor::GetMessage(MessageId::kSpendingLimitValue),
                     LimitText(band->limit)));
  }
  UpdateList();
}

void HistoryCurrencyPopup::UpdateList() {
  std::vector<HistoryCurrencyCellData> records;
  for (const auto& row : _historyCurrencies) {
    // The size is read before the row is added, so the cells get the indexes 0, 1, 2 and so on.
    records.emplace_back(static_cast<int>(records.size())).historyCurrency = row;
  }
  _scrollRectView->SetItems(std::move(records));
  // Each page starts at its first row, wherever the previous one was scrolled to.
  _scrollRectView->ScrollToTop();
  _noDataObj->SetActive(_historyCurrencies.empty());
  // On page 2 of 3 both arrows show; on page 3 the left one alone.
  _rightButtonObj->SetActive(_nowPage < _lastPage);
  _leftButtonObj->SetActive(_nowPage > 1);
}

Task<> HistoryCurrencyPopup::OnClickRight() {
  // Repeats the arrow's own condition, so a click that comes late cannot ask for a page beyond the
  // last.
  if (_nowPage < _lastPage) co_await UpdateHistoryCurrency(_nowPage + 1);
}

Task<> HistoryCurrencyPopup::OnClickLeft() {
  if (_nowPage > 1) co_await UpdateHistoryCurrency(_nowPage - 1);
}

Task<> HistoryCurrencyPopup::UpdateHistoryCurrency(int nextPage) {
  const auto answer = co_await PostRequest<HistoryCurrencyGetRequest>({.page = nextPage});
  // A page without rows leaves the one shown.
  if (!answer || answer->user_history_currency.empty()) co_return;
  // The page number moves together with the rows, so after a failed request the arrows still fit
  // the page on screen. The last page is taken from each answer, as the history can grow between
  // two requests.
  _historyCurrencies = answer->user_history_currency;
  _lastPage = answer->last_page;
  _nowPage = nextPage;
  UpdateList();
}

void HistoryCurrencyCell::Show(const Data& data) {
  // The row must be set; UpdateList gives one to each record before the scroll view gets it.
  const UserHistoryCurrencyModel& movement = *data.historyCurrency;
  _dateText->SetText(AppliDateTimeUtil::DateTimeTostring(
      AppliDateTimeUtil::StringToDateTime(movement.createdAt), kDateFormat));
  const auto reason = MasterDataAccessor::reason.Find(movement.reasonId);
  // A reason that the table lacks leaves the description blank, while the date and the amounts
  // still show.
  _descriptionText->SetText(reason ? reason->message : "");
  SetText(*_paidValueText, movement.paidTransaction);
  SetText(*_freeValueText, movement.freeTransaction);
}

// 0 gives a black "-", 300 a black "300" and -50 a pink "-50".
void HistoryCurrencyCell::SetText(BaseRichText& valueText, int count) {
  using AppliEnum::FontColorType;
  if (count == 0) {
    valueText.SetText(std::string(kNoChange));
  } else {
    valueText.SetText(count);
  }
  // Set in every case, so that a label which last showed a loss turns black again.
  valueText.SetFontColor(count < 0 ? FontColorType::pink2 : FontColorType::black);
}

}  // namespace ostrel
