/*
 * Fills the popups of a paid purchase and passes control from one to the next. For a set, the info
 * popup asks for a birthday if none is registered, then opens the buy popup, whose OK goes through
 * PassAgeGate to ExecPurchase; the premium pass has its own buy popup behind the same gate. The
 * gate and the age error popup both read the player's age band through AgeBand. The product's
 * quantity steers the shared body: it picks the content of the main cell and the title of the
 * list. The birthday popups collect a year and month, which the confirm popup posts to the server.
 */
#include "shop/pay/shop_pay_popups.h"

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/item_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/master/shop_tables.h"
#include "data/master/system_tables.h"
#include "data/stores/user_currency.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "service/core/string_util.h"
#include "shell/loaders/page_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/common/shop_common_reward_item_cell.h"
#include "shop/common/shop_item_base.h"
#include "shop/shop_util.h"
#include "widgets/popup/scroll_text_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ShopPaySetBuyCell, _icon, _textName);
OSTREL_REGISTER(ShopPaySetInfoCell, _icon, _textName);
OSTREL_REGISTER(ShopPayBuyBasePopup, _mainRewardCell, _textListTitle, _rewardList, _rewardFrameObj,
                _rewardsObj, _emptyObj, _badgeObj, _textPrice);
OSTREL_REGISTER(ShopPaySetBuyPopup, OnClickLaw);
OSTREL_REGISTER(ShopPaySetInfoPopup);
OSTREL_REGISTER(ShopPayBuyFinishPopup);
OSTREL_REGISTER(ShopPayBuySetFinishPopup);
OSTREL_REGISTER(ShopPayPremiumPassBuyPopup, _premiumPassImage, _textPrice);
OSTREL_REGISTER(ShopPayAgeConfirmPopup, _textCaution);
OSTREL_REGISTER(ShopPayAgeErrorPopup, _textCaution);
OSTREL_REGISTER(BirthdayRegisterPopup, _yearDropdown, _monthDropdown);
OSTREL_REGISTER(BirthdayConfirmPopup, _textYear, _textMonth, _textAge, _textLimit);

namespace {

constexpr int kLawNotationId = 5;

std::string PriceText(int price) {
  return Format(ShopUtil::ProductPriceFormat, price);
}

// Null when purchaseBirthdayMasterId matches no row, so callers test the result before reading its
// limit. The id is looked up again on each call, so a changed band counts from the next call on.
DtoPtr<DTOBirthday> AgeBand() {
  return MasterDataAccessor::birthday.Find(ServerData::userCurrency->purchaseBirthdayMasterId);
}

// A band without a limit buys at once; any other, or none, reads the guardian's notice first.
Task<> PassAgeGate(std::string itemName, std::function<void()> purchase) {
  const auto band = AgeBand();
  if (band && band->limit == 0) {
    // The callback returns void, so the gate ends without waiting for the payment it starts. Steps
    // that must follow the payment belong in ExecPurchase, not after the gate.
    purchase();
    co_return;
  }
  co_await ShowPopup<ShopPayAgeConfirmPopup>(std::move(itemName), std::move(purchase));
}

Task<> ShowLaw() {
  // The row is used without a null check, so the notation table has to contain this id.
  const auto notation = MasterDataAccessor::notation.Get(kLawNotationId);
  const auto popup = co_await AppliUiPopupManager::ShowScrollTextPopup(notation->text);
  popup->SetTitle(notation->name);
}

}  // namespace

// --- The rows ---

void ShopPaySetBuyCell::Show(const Data& data) {
  _icon->SetReward(data.reward.rewardType, data.reward.masterId, data.reward.number, true);
  // Borrows the info cell's text rules, so that a reward reads the same in the description and in
  // the buy popup.
  _textName->SetText(
      ShopPaySetInfoCell::RowText(data.reward.rewardType, data.reward.name, data.reward.number));
}

std::string ShopPaySetInfoCell::RowText(RewardType type, std::string name, int count) {
  // Currency in a list is the free part of a pack and is marked so before the count is added:
  // CURRENCY, "Gem", 50 gives "おまけGem(無償)×50". With a count of 0 or less the "×" part is left out.
  if (type == RewardType::CURRENCY) name = Format(FreeCurrencyFormat, name);
  return count < 1 ? name : Format(NameCountFormat, name, count);
}

void ShopPaySetInfoCell::SetView(RewardType type, int masterId, std::string name, int count) {
  // The icon gets 0 in place of the count, which in this cell goes into the text alone.
  _icon->SetReward(type, masterId, 0, false);
  _textName->SetText(RowText(type, std::move(name), count));
}

void ShopPaySetInfoCell::Show(const Data& data) {
  SetView(data.type, data.masterId, data.name, data.number);
}

// --- The shared body ---

bool ShopPayBuyBasePopup::SetItemCellEnable(const DTOShopProduct& product) {
  const bool isEnable = product.quantity > 0;
  _mainRewardCell->GetNode().SetActive(isEnable);
  // The result lets a caller skip SetItemCell for a hidden cell. SetItemCell also writes the title
  // and the price, so a caller that skips it must set what it needs of them itself.
  return isEnable;
}

void ShopPayBuyBasePopup::SetItemCell(const DTOShopProduct& product) {
  SetTitle(product.name);
  const auto rewards = DataConvertUtil::RewardList(product.rewards, true).rewardList;
  // The first reward alone decides, so a pass listed behind another reward does not count. This is
  // tested before the quantity, so a pass takes this branch whatever its quantity.
  const bool isPass = !rewards.empty() && rewards.front().rewardType == RewardType::PREMIUMPASS;
  if (isPass) {
    _mainRewardCell->SetView("", product.name, product.quantity, true);
  } else if (product.quantity < 1) {
    // Without a quantity the cell shows the product's own thumbnail. Only if that is empty does
    // the first reward stand for the product, and with no rewards either, the thumbnail call still
    // runs with the empty path.
    if (product.thumbnail.empty() && !rewards.empty()) {
      const auto& first = rewards.front();
      _mainRewardCell->SetView(first.rewardType, first.masterId, first.name, product.quantity,
                               true);
    } else {
      _mainRewardCell->SetView(product.thumbnail, product.name, 0, true);
    }
  } else {
    // From a quantity of 1 up, masterId is read as a currency id. If the currency has no row, the
    // cell gets an empty name and still shows the quantity.
    const auto currency = MasterDataAccessor::currency.Find(product.masterId);
    _mainRewardCell->SetView(RewardType::CURRENCY, product.masterId,
                             currency ? currency->name : std::string(), product.quantity, true);
  }
  if (_textPrice) _textPrice->SetText(PriceText(product.price));
}

std::vector<DataConvertUtil::RewardData> ShopPayBuyBasePopup::ListRewards(
    const DTOShopProduct& product) {
  std::vector<DataConvertUtil::RewardData> rows;
  // Each text is parsed on its own and its rows are appended without merging, so an item named in
  // both texts appears twice.
  for (const std::string* text : {&product.rewards, &product.subRewards}) {
    if (text->empty()) continue;
    for (auto& reward : DataConvertUtil::RewardList(*text, true).rewardList) {
      rows.push_back(std::move(reward));
    }
  }
  return rows;
}

void ShopPayBuyBasePopup::ShowListFrame(const DTOShopProduct& product,
                                        const std::vector<DataConvertUtil::RewardData>& rows) {
  // Quantity 100 with no rows hides the frame; quantity 0 with no rows keeps it, with the empty
  // note on and the title TitleItem. With rows the frame is shown either way, and only the title
  // depends on the quantity: TitleOmake for 100, TitleItem for 0.
  if (_rewardFrameObj) _rewardFrameObj->SetActive(!rows.empty() || product.quantity < 1);
  if (_rewardsObj) _rewardsObj->SetActive(!rows.empty());
  if (_emptyObj) _emptyObj->SetActive(rows.empty());
  if (_badgeObj) {
    // One currency row anywhere in the list is enough for the badge, sub-rewards included.
    _badgeObj->SetActive(std::ranges::any_of(
        rows, [](const auto& row) { return row.rewardType == RewardType::CURRENCY; }));
  }
  _textListTitle->SetText(std::string(product.quantity < 1 ? TitleItem : TitleOmake));
}

void ShopPayBuyBasePopup::SetRewardList(const DTOShopProduct& product) {
  const auto rows = ListRewards(product);
  std::vector<ShopPaySetBuyCell::Data> records;
  for (const auto& reward : rows) records.push_back({reward});
  _rewardList->SetItems(std::move(records));
  _rewardList->ScrollToTop();
  ShowListFrame(product, rows);
}

// --- Sets ---

void ShopPaySetBuyPopup::Initialize(DtoPtr<DTOShopProduct> product,
                                    ShopUtil::OnSuccessPurchase onSuccessPurchase) {
  if (!product) return;
  this->product = product;
  this->onSuccessPurchase = std::move(onSuccessPurchase);
  // Title and price are set here as well because SetItemCell is skipped for a quantity below 1,
  // and such a set would otherwise open without them.
  SetTitle(product->name);
  if (SetItemCellEnable(*product)) SetItemCell(*product);
  if (_textPrice) _textPrice->SetText(PriceText(product->price));
  SetRewardList(*product);
}

Task<> ShopPaySetBuyPopup::OnClickPositive() {
  if (!product) co_return;
  co_await PassAgeGate(product->name, Bind(this, [this] { ExecPurchase(); }));
}

Task<> ShopPaySetBuyPopup::ExecPurchase() {
  // An empty productId marks a product that the store does not sell: it is claimed from the server
  // by its id, with no payment. On the paid path the popup closes from the success callback, so
  // this method does not close it for any other outcome.
  if (!product->productId.empty()) {
    co_await ShopUtil::ExecPurchase(product,
                                    Bind(this, [this](int masterId, Billing::ProductPtr bought) {
                                      if (onSuccessPurchase) onSuccessPurchase(masterId, bought);
                                      Close(true);
                                    }));
    co_return;
  }
  co_await PostRequest<ShopProductFreeRequest>({.id = product->id});
  co_await ShopUtil::ShowBuyFinishPopup(product);
  // There is no store product on the free path, so onSuccessPurchase must accept a null second
  // argument.
  if (onSuccessPurchase) onSuccessPurchase(product->id, nullptr);
  Close(true);
}

Task<> ShopPaySetBuyPopup::OnClickLaw() {
  co_await ShowLaw();
}

void ShopPaySetInfoPopup::Initialize(DtoPtr<DTOShopProduct> product,
                                     ShopUtil::OnSuccessPurchase onSuccessPurchase) {
  if (!product) return;
  this->product = product;
  this->onSuccessPurchase = std::move(onSuccessPurchase);
  _mainRewardCell->GetNode().SetActive(product->quantity > 0);
  SetTitle(product->name);
  // Called for every quantity, unlike in the buy popup: the cell may be hidden by now, but this
  // call is also what writes the price.
  SetItemCell(*product);
  SetRewardList(*product);
}

// Hides the base method rather than overriding it, because this popup's rows use another record
// type. A call through a ShopPayBuyBasePopup reference would run the base version and fill the
// list with the buy cell's records.
void ShopPaySetInfoPopup::SetRewardList(const DTOShopProduct& product) {
  const auto rows = ListRewards(product);
  std::vector<ShopPaySetInfoCell::Data> records;
  for (const auto& reward : rows) {
    records.push_back({reward.rewardType, reward.masterId, reward.name, reward.number});
  }
  _rewardList->SetItems(std::move(records));
  _rewardList->ScrollToTop();
  ShowListFrame(product, rows);
}

Task<> ShopPaySetInfoPopup::OnClickPositive() {
  if (!product) co_return;
  // An id of 0 means that no birthday is registered yet. The buy popup then opens only as the
  // success action of the registration; the cancel action is empty, so backing out starts nothing.
  if (ServerData::userCurrency->purchaseBirthdayMasterId != 0) {
    co_await ShowBuyPopup();
  } else {
    co_await ShopUtil::ShowBirthdayRegisterPopup(Bind(this, [this] { ShowBuyPopup(); }), {});
  }
}

Task<> ShopPaySetInfoPopup::ShowBuyPopup() {
  // The lambda holds its own copy of the callback and no pointer to this popup, so it still works
  // once this popup has closed.
  co_await ShowPopup<ShopPaySetBuyPopup>(
      product, ShopUtil::OnSuccessPurchase(
                   [onSuccess = onSuccessPurchase](int masterId, Billing::ProductPtr bought) {
                     if (onSuccess) onSuccess(masterId, bought);
                   }));
  Close(true);
}

// --- Finish ---

void ShopPayBuyFinishPopup::Initialize(DtoPtr<DTOShopProduct> product) {
  if (!product) return;
  SetTitle(product->name);
  SetItemCell(*product);
}

void ShopPayBuySetFinishPopup::Initialize(DtoPtr<DTOShopProduct> product) {
  if (!product) return;
  SetTitle(product->name);
  // A set with no quantity of its own hides the main cell and shows its content through the list
  // alone.
  if (SetItemCellEnable(*product)) SetItemCell(*product);
  SetRewardList(*product);
}

// --- The premium pass ---

void ShopPayPremiumPassBuyPopup::Initialize(DtoPtr<DTOShopProduct> product,
                                            ShopUtil::OnSuccessPurchase onSuccessPurchase) {
  if (!product) return;
  this->product = product;
  this->onSuccessPurchase = std::move(onSuccessPurchase);
  SetTitle(product->name);
  _textPrice->SetText(PriceText(product->price));
  LoaderShop::LoadImageShopDiaThumbnail(product->thumbnail, _premiumPassImage);
}

Task<> ShopPayPremiumPassBuyPopup::OnClickPositive() {
  if (!product) co_return;
  co_await PassAgeGate(product->name, Bind(this, [this] { ExecPurchase(); }));
}

Task<> ShopPayPremiumPassBuyPopup::ExecPurchase() {
  // There is no free branch here, unlike in the set popup: a pass goes to the store in every case.
  co_await ShopUtil::ExecPurchase(product,
                                  Bind(this, [this](int masterId, Billing::ProductPtr bought) {
                                    if (onSuccessPurchase) onSuccessPurchase(masterId, bought);
                                    Close(true);
                                  }));
}

// --- The age gate ---

void ShopPayAgeConfirmPopup::Initialize(std::string itemName, Callback onCallback) {
  _textCaution->SetText(Format(CautionFormat, itemName));
  // The purchase is tied to the positive button only, so leaving the notice in another way does
  // not start it.
  SetCallbackPositive(std::move(onCallback));
}

std::string ShopPayAgeErrorPopup::YenText(int yen) {
  return yen < 0 ? "-¥" + Vyn::StringUtil::IntToAmountString(-yen)
                 : "¥" + Vyn::StringUtil::IntToAmountString(yen);
}

void ShopPayAgeErrorPopup::Initialize() {
  const auto band = AgeBand();
  // Without a band the limit falls back to -1, which YenText writes with the sign before the
  // currency mark, as "-¥1".
  _textCaution->SetText(Format(CautionFormat, YenText(band ? band->limit : -1)));
}

// --- The birthday ---

void BirthdayRegisterPopup::Initialize(std::function<void(int, int)> onPositive,
                                       Callback onNegative) {
  _onPositive = std::move(onPositive);
  _onNegative = std::move(onNegative);
  // The list ends at the server's year, so the device clock has no say in which years can be
  // picked.
  const int thisYear = SplitDate(AppliDateTimeUtil::GetServerDateTime()).year;
  std::vector<std::string> years;
  for (int year = kFirstYear; year <= thisYear; ++year) years.push_back(std::to_string(year));
  _yearDropdown->SetOptions(years);
  // The options start at kFirstYear, so a year's index is its distance from it: 1990 - 1900 = 90.
  // Changing where the list starts must change this subtraction too.
  _yearDropdown->SetValueWithoutNotify(kPreselectedYear - kFirstYear);
  std::vector<std::string> months;
  for (int month = 1; month <= 12; ++month) months.push_back(std::to_string(month));
  _monthDropdown->SetOptions(months);
}

Task<> BirthdayRegisterPopup::OnClickPositive() {
  // Reads the number back from the option's text, not from its index, so the options must stay
  // plain numbers. The at() call throws if the index lies outside the list.
  _year = std::stoi(_yearDropdown->Options().at(_yearDropdown->Value()));
  _month = std::stoi(_monthDropdown->Options().at(_monthDropdown->Value()));
  if (_onPositive) _onPositive(_year, _month);
  co_return;
}

Task<> BirthdayRegisterPopup::OnClose(CloseType closeType) {
  // Every way out but OK counts as cancelling, or the shop would stay open with no age band.
  if (closeType != CloseType::POSITIVE) CallIfSet(std::exchange(_onNegative, nullptr));
  co_await BasePopup::OnClose(closeType);
}

std::string BirthdayConfirmPopup::BirthdayOf(int year, int month) {
  // Only year and month are asked for, so the day is filled in as the latest one possible: 1990
  // and 2 give "1990-02-28".
  return fmt::format("{:04}-{:02}-{:02}", year, month, DaysInMonth(year, month));
}

void BirthdayConfirmPopup::Initialize(int year, int month, Callback onSuccess, Callback onCancel) {
  _year = year;
  _month = month;
  _onSuccess = std::move(onSuccess);
  _onCancel = std::move(onCancel);
  _textYear->SetText(std::to_string(year));
  _textMonth->SetText(month);
  const int age = AppliDateTimeUtil::GetAge(year, month);
  _textAge->SetText(age);
  const int amount = BirthdayMasterAccessor::GetLimitMound(age);
  // An amount below 1 means no limit, in line with PassAgeGate, where a limit of 0 lets the
  // purchase through. An amount of 5000 goes into the limit message as "5,000".
  _textLimit->SetText(amount < 1
                          ? MessageClientMasterAccessor::GetMessage(kNoLimitMessageId)
                          : MessageClientMasterAccessor::GetFormatMessage(
                                kLimitMessageId, Vyn::StringUtil::IntToAmountString(amount)));
}

Task<> BirthdayConfirmPopup::OnClickPositive() {
  // Drops a second tap while the request is still running, which would otherwise post the birthday
  // twice.
  if (_isSending) co_return;
  // Reset also when an error popup ends the request, so that the player can send it again.
  const ScopedFlag sending(_isSending);
  const auto request = std::make_shared<BirthdayRegisterRequest>();
  request->requestBody = {.birthday = BirthdayOf(_year, _month)};
  co_await request->Post();
  // The shop goes on only with an age band: a refusal is shown, and the player stays here to send
  // it again or go back to the input.
  if (!request->ok) {
    AppliUiPopupManager::ShowSimpleErrorPopup(MessageId::kServerErrorTitle,
                                              request->GetResultCommon().r);
    co_return;
  }
  CallIfSet(_onSuccess);
  Close(true);
}

Task<> BirthdayConfirmPopup::OnClickNegative() {
  Close(false);
  // The cancel action is handed on and not run, since going back to the input does not yet give up
  // the registration.
  co_await ShopUtil::ShowBirthdayRegisterPopup(_onSuccess, _onCancel);
}

}  // namespace ostrel
