/*
 * Writes the player's values into the widgets that one header variant binds, and opens a page or
 * popup on a click. The user, stamina, currency and coin updates read the ServerData stores at the
 * time of the call, while gacha values and item counts come from the caller. A value whose widget
 * the template leaves out is skipped, so the same code serves variants with different contents.
 */
#include "shell/header/header.h"

#include "data/common/appli_const.h"
#include "data/master/constant_tables.h"
#include "data/rules/stamina_util.h"
#include "data/rules/user_util.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/loaders/common_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Narrows long amounts: from seven characters on, the node is scaled to 0.9 in width only. The
// length is read back after SetText, so it is that of the widget's own text. A shorter amount sets
// the scale back to 1.
void ShowCurrency(const Ref<BaseRichText>& text, std::int64_t amount) {
  constexpr std::size_t kLongLength = 7;
  constexpr float kLongScale = 0.9f;
  if (!text) return;
  text->SetText(amount);
  text->GetNode().SetLocalScale({text->GetText().size() >= kLongLength ? kLongScale : 1, 1, 1});
}

// Hours are left out.
std::string RecoveryClock(std::chrono::milliseconds remaining) {
  // The split keeps the minutes within the hour: 3,725,000 ms is 1 h 2 min 5 s and shows as 02:05.
  const std::chrono::hh_mm_ss time(remaining);
  return Format("あと{0:D2}:{1:D2}", time.minutes().count(), time.seconds().count());
}

// Only stamina above the cap is coloured: 100 of 100 stays plain, while 120 of 100 wraps 120 in
// the colour tag and leaves /100 outside it.
std::string StaminaText(int stamina, int cap) {
  if (stamina <= cap) return Format("{0}/{1}", stamina, cap);
  const auto blue = static_cast<std::uint32_t>(AppliEnum::FontColorType::blue);
  return fmt::format("<color=#{:06X}>{}</color>/{}", blue, stamina, cap);
}

}  // namespace

OSTREL_REGISTER(Header, _imageArtistRank, _textUserLevel, _textUserExp, _gaugeUserExp,
                _textCurrencyTotal, _textCurrencyPaid, _textCurrencyFree, _textCoin,
                _gachaTicketRoot, _textGachaTicket, _gachaPtRoot, _textGachaPt, _textStamina,
                _textStaminaRecoverTime, _staminaAddButton, _itemCountUnitList, OnClickCurrency,
                OnClickStaminaBuy, OnClickGradeIcon);

void Header::UpdateUserInfo() {
  const auto user = ServerData::userInfo->user;
  if (!user) return;
  if (_textUserLevel) _textUserLevel->SetText(user->level);
  if (_textUserExp) {
    const UserUtil::ExpData exp = UserUtil::GetExpData(user.get());
    _textUserExp->SetFormatText("あと{0}", exp.needExp - exp.exp);
    // With 30 of 120 exp the text says 90 and the gauge stands at 0.25. A need of 0 gives an empty
    // gauge instead of a division by zero.
    _gaugeUserExp->SetValue(exp.needExp > 0 ? static_cast<float>(exp.exp) / exp.needExp : 0);
  }
  if (_imageArtistRank) ShowArtistRank(user->rank);
}

Task<> Header::ShowArtistRank(int rank) {
  // The old icon is hidden so that it does not stand for the new rank during the load. If the load
  // throws, it stays hidden.
  _imageArtistRank->SetActive(false);
  co_await LoaderCommon::LoadArtistRankIcon(rank, _imageArtistRank,
                                            _rankLoad.Renew({DestroyToken()}));
  _imageArtistRank->SetActive(true);
}

void Header::UpdateStamina() {
  if (!ServerData::userInfo->user || !_textStamina) return;
  const int cap = StaminaUtil::GetMaxAutoRecoveryStaminaValue();
  // This also adds what has returned, so the stamina is read after it.
  const auto remaining = StaminaUtil::GetStaminaRecoveryRemainingTime();
  const int stamina = ServerData::userInfo->user->stamina;
  _textStamina->SetText(StaminaText(stamina, cap));
  if (_textStaminaRecoverTime) {
    _textStaminaRecoverTime->SetText(stamina < cap ? RecoveryClock(remaining) : "--:--");
  }
  if (_staminaAddButton) {
    // This limit is a separate maximum, not the recovery cap. With a cap of 100 and a maximum of
    // 999, a stamina of 150 shows --:-- but keeps the button.
    _staminaAddButton->SetActive(stamina <
                                 ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaMax));
  }
}

void Header::UpdateCurrency() {
  const auto currency = ServerData::userCurrency->GetData();
  // Widened before adding, so the sum is not limited to 32 bits.
  ShowCurrency(_textCurrencyTotal, std::int64_t{currency->paid} + currency->free);
  ShowCurrency(_textCurrencyPaid, currency->paid);
  ShowCurrency(_textCurrencyFree, currency->free);
}

void Header::UpdateCoin() {
  if (!_textCoin) return;
  _textCoin->SetText(ServerData::userItem->GetNumberByItemId(AppliConst::ITEM_COIN_ID));
}

void Header::SetGachaTicketActive(bool isActive) {
  if (_gachaTicketRoot) _gachaTicketRoot->SetActive(isActive);
}

void Header::SetGachaTicketValue(int value) {
  if (_textGachaTicket) _textGachaTicket->SetText(value);
}

void Header::SetGachaPtActive(bool isActive) {
  if (_gachaPtRoot) _gachaPtRoot->SetActive(isActive);
}

void Header::SetGachaPtValue(int value) {
  if (_textGachaPt) _textGachaPt->SetText(value);
}

void Header::SetItemCount(const std::vector<ItemCountUnit::Data>& list) {
  // Walks the units, not the list: with three units and two items the third is hidden, and an
  // empty list hides them all.
  for (std::size_t i = 0; i < _itemCountUnitList.size(); ++i) {
    if (i < list.size()) _itemCountUnitList[i]->UpdateView(list[i]);
    _itemCountUnitList[i]->SetActive(i < list.size());
  }
}

void Header::OnClickCurrency() {
  Destination::ShopPay();
}

void Header::OnClickStaminaBuy() {
  AppliUiPopupManager::ShowStaminaRecoveryPopup(0);
}

void Header::OnClickGradeIcon() {
  Destination::CardArtistRank();
}

}  // namespace ostrel
