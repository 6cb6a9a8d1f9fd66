/*
 * Fills four layouts of a reward's details from the values the base class works out. Each SetData
 * starts with Initialize, because _data, _name, _description and _count are read from the members
 * afterwards. Type 1 adds the list of routes, and type 3 adds buttons that open a gacha's info
 * popup or a shop tab.
 */
#include "card/item_detail/item_detail_popups.h"

#include "card/item_detail/item_detail_route_unit.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/shop_tables.h"
#include "data/rules/gacha_options.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "shell/doors/gacha_doors.h"
#include "widgets/card/card_detail_unit.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr int kDetailTypeWithOdds = 3;
constexpr int kTicketShopId = 6;

}  // namespace

OSTREL_REGISTER(ItemDetailType1Popup, _nameText, _icon, _countText, _descriptionText, _routeList);
OSTREL_REGISTER(ItemDetailType3Popup, _nameText, _icon, _countText, _descriptionText, _buttonRate,
                _buttonLineUp, OnClickRate, OnClickLineUp);
OSTREL_REGISTER(ItemDetailType5Popup, _nameText, _icon);
OSTREL_REGISTER(ItemDetailType6Popup, _cardDetailUnit);

void ItemDetailType1Popup::SetData(Data data) {
  // The argument is moved away here, so everything below reads _data instead.
  Initialize(std::move(data));
  _nameText->SetText(_name);
  _descriptionText->SetText(_description);
  _countText->SetText(_count);
  ShowIcon(*_icon);

  const auto routes = RoutesOf(_data.rewardType, _data.masterId);
  // ItemDetailRoute's constructor is explicit, so the rows are built through the vector's range
  // constructor. No routes gives an empty list.
  _routeList->SetItems(std::vector<ItemDetailRoute>(routes.begin(), routes.end()));
}

void ItemDetailType3Popup::SetData(Data data) {
  Initialize(std::move(data));
  _nameText->SetText(_name);
  _descriptionText->SetText(_description);
  _countText->SetText(_count);
  ShowIcon(*_icon);

  // The two buttons are never shown together. Detail type 3 shows the rate button, or neither for
  // a TICKET; other detail types show the line-up button.
  const bool hasOdds = _data.detailType == kDetailTypeWithOdds;
  _buttonRate->SetActive(hasOdds && _data.rewardType != RewardType::TICKET);
  _buttonLineUp->SetActive(!hasOdds);
}

void ItemDetailType3Popup::OnClickRate() {
  const int gachaId = GachaUtil::GetTicketTargetAvailableGachaId(_data.masterId);
  // An id of 0 or less means there is no gacha to show, and the tap does nothing.
  if (gachaId > 0) GachaDoor::ShowGachaInfoPopup(gachaId);
}

void ItemDetailType3Popup::OnClickLineUp() {
  if (!MasterDataAccessor::shopCommon.IsExists(kTicketShopId)) return;
  const std::string ticketId = std::to_string(_data.masterId);
  for (const auto& tab : MasterDataAccessor::shopCommon.All(kTicketShopId)) {
    const bool takesTicket = tab->consumeItem.find(ticketId) != std::string::npos;
    // The first matching tab that is open now wins, in table order; a closed one is passed over.
    // If none qualifies, the tap has no effect.
    if (takesTicket && AppliDateTimeUtil::IsBetween(tab->startAt, tab->endAt)) {
      return Destination::Shop(kTicketShopId, tab->id);
    }
  }
}

void ItemDetailType5Popup::SetData(Data data) {
  Initialize(std::move(data));
  _nameText->SetText(_name);
  ShowIcon(*_icon);
}

void ItemDetailType6Popup::SetData(Data data) {
  Initialize(std::move(data));
  // A player's own card is drawn from its model; without one, the master id has to do.
  if (_data.userCardModel) {
    _cardDetailUnit->UpdateView(*_data.userCardModel);
  } else {
    _cardDetailUnit->UpdateView(_data.masterId);
  }
}

}  // namespace ostrel
