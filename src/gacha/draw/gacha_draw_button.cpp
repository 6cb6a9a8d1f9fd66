/*
 * Shows one draw option and starts it on a click. SetData works out the cost once and keeps it,
 * then the update methods set the price, the balloon, and the disabled state with its badge;
 * OnClickButton goes by the same kept cost. Draw counts and tickets are read from the stores
 * during that refresh, so a later change shows only after another SetData. A tutorial gacha is
 * drawn straight from the click, any other goes through the confirm popup.
 */
#include "gacha/draw/gacha_draw_button.h"

#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/gacha_options.h"
#include "data/stores/item_stores.h"
#include "data/stores/shop_stores.h"
#include "engine/scene/register.h"
#include "gacha/draw/gacha_draw_flow.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaDrawButton, _button, _drawCountText, _currencyIconObj, _currencyPaidIconObj,
                _ticketIcon, _priceText, _ticketCountText, _priceFreeTextObj, _balloonObj,
                _balloonText, _disableObj, _disableText, _badgeObj, _normalButtonSprite,
                _paidButtonSprite, OnClickButton);

namespace {
using Messages = MessageClientMasterAccessor;
}

int GachaDrawButton::DrawCount() const {
  return ServerData::userGachaCount->GetDrawCount(_data.dtoGacha->id, _data.dtoGachaDetail->id);
}

int GachaDrawButton::FreeDrawCount() const {
  return ServerData::userGachaCount->GetFreeDrawCount(_data.dtoGacha->id, _data.dtoGachaDetail->id);
}

void GachaDrawButton::SetData(Data data) {
  // Missing either row, the button keeps its former data and look. The other methods rely on this,
  // as they use both rows without checking them again.
  if (!data.dtoGacha || !data.dtoGachaDetail) return;
  _data = std::move(data);
  const auto consume = GachaUtil::GetConsumeData(*_data.dtoGacha, *_data.dtoGachaDetail);
  _consumeCurrencyCount = consume.currency;
  _consumeTicketCount = consume.tickets;
  UpdateButton();
  UpdateBalloon();
  UpdateDisableAndBadge();
}

void GachaDrawButton::UpdateButton() {
  const BaseDtoGachaDetail& option = *_data.dtoGachaDetail;
  _paidButtonSprite->SetActive(option.isPaid > 0);
  _normalButtonSprite->SetActive(option.isPaid <= 0);
  _drawCountText->SetFormatText(COUNT_TEXT_FORMAT, option.times);
  const bool isFree = _consumeCurrencyCount == 0 && _consumeTicketCount == 0;
  _priceFreeTextObj->SetActive(isFree);
  _priceText->GetNode().SetActive(!isFree);
  // Tickets that stand in for only some of the draws leave a price: both are shown, so that the
  // button asks for what the draw takes.
  const bool currency = !isFree && _consumeCurrencyCount >= 1;
  const bool both = currency && _consumeTicketCount > 0;
  // The number is the draw count when tickets pay for everything, otherwise the currency. For ten
  // draws, 10 tickets and no currency show 10, while 3 tickets and 2100 currency show 2100 here
  // and 3 in the ticket text.
  if (!isFree)
    _priceText->SetText(_consumeTicketCount > 0 && !both ? option.times : _consumeCurrencyCount);
  _ticketCountText->GetNode().SetActive(both);
  if (both) _ticketCountText->SetText(_consumeTicketCount);
  _currencyIconObj->SetActive(currency && option.isPaid == 0);
  _currencyPaidIconObj->SetActive(currency && option.isPaid > 0);
  _ticketIcon->GetNode().SetActive(!isFree && _consumeTicketCount > 0);
  if (option.ticketId >= 1) {
    _ticketIcon->SetData(
        {.rewardType = RewardType::TICKET, .masterId = option.ticketId, .isShowCount = false});
  }
}

void GachaDrawButton::UpdateBalloon() {
  const DTOGacha& gacha = *_data.dtoGacha;
  const BaseDtoGachaDetail& option = *_data.dtoGachaDetail;
  const int d = DrawCount(), f = FreeDrawCount();
  std::optional<std::string> text;
  // The first kind of limit that matches decides the balloon. A daily free option stays in this
  // branch even when it has no text: with a price, a freeLimit of 1 and one draw made, the balloon
  // is hidden and the later kinds are not tried.
  if (option.isDailyFree >= 1) {
    if (option.price < 1 || d < option.freeLimit)
      text = Messages::GetFormatMessage(MessageId::kGachaDailyFree, option.freeLimit);
  } else if (option.freeLimit >= 1 && f < option.freeLimit) {
    // With a freeLimit of 3 and one free draw used, 2 are left. Once they are used up, the
    // branches below take over.
    text = Messages::GetFormatMessage(MessageId::kGachaFreeLeft, option.freeLimit - f);
  } else if (gacha.type == "Step" && option.step > 0) {
    // A looping step moves on with the draws made, so step 1 after two draws reads 3; any other
    // shows its own step.
    text = Messages::GetFormatMessage(MessageId::kGachaStep,
                                      option.isLoop >= 1 ? option.step + d : option.step);
  } else if (option.isDaily == 0) {
    if (option.limit >= 1 && d < option.limit)
      text = Messages::GetFormatMessage(MessageId::kGachaDrawsLeft, option.limit - d);
  } else {
    text = Messages::GetFormatMessage(MessageId::kGachaDailyLimit, option.limit);
  }
  _balloonObj->SetActive(text.has_value());
  if (text) _balloonText->SetText(*text);
}

void GachaDrawButton::UpdateDisableAndBadge() {
  const DTOGacha& gacha = *_data.dtoGacha;
  const BaseDtoGachaDetail& option = *_data.dtoGachaDetail;
  _isDisable = GachaUtil::IsDrawLimitReached(gacha, option, DrawCount());
  _disableObj->SetActive(_isDisable);
  if (_isDisable) {
    _disableText->SetText(Messages::GetMessage(option.isDaily > 0 || option.isDailyFree >= 1
                                                   ? MessageId::kGachaDailyLimitReached
                                                   : MessageId::kGachaLimitReached));
    // The badge invites a draw, so a disabled button hides it and skips the checks below.
    _badgeObj->SetActive(false);
    return;
  }
  // Tickets light the badge only when they cover a whole draw of two or more: for ten draws, 10
  // held are enough and 9 are not.
  const bool ticketsCover = option.times >= 2 && option.ticketId >= 1 &&
                            ServerData::userTicket->GetTicketCount(option.ticketId) >= option.times;
  const bool freeLeft =
      option.freeLimit >= 1 && FreeDrawCount() < option.freeLimit && gacha.type != "Tutorial";
  _badgeObj->SetActive(ticketsCover || freeLeft);
}

void GachaDrawButton::OnClickButton() {
  // Before the first accepted SetData the button is not disabled but has no row, so the row is
  // checked as well.
  if (_isDisable || !_data.dtoGacha) return;
  // The same test as in UpdateButton, so that the flag passed on agrees with the price shown.
  const bool isFree = _consumeCurrencyCount == 0 && _consumeTicketCount == 0;
  const int gachaId = _data.dtoGacha->id, detailId = _data.dtoGachaDetail->id;
  if (_data.dtoGacha->type == "Tutorial") {
    GachaUtil::DrawGacha(gachaId, detailId, isFree);
  } else {
    GachaUtil::ShowGachaConfirmPopup(gachaId, detailId, isFree);
  }
}

}  // namespace ostrel
