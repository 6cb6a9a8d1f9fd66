/*
 * Makes one row per offer in the master data, each joined with the player's purchase counter for
 * it. A tap on a row passes its offer through the popup's callback, which then closes the popup.
 */
#include "music/daily/daily_play_count_recover_select_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/picture_load.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RecoverUnit, _textName, _textPrice, _textCount, _icon, _countObj, _soldOutObj,
                OnClick);
OSTREL_REGISTER(DailyPlayCountRecoverSelectPopup, _listParent, _prefab, _emptyLayer);

Task<> RecoverUnit::Initialize(DtoPtr<DTOShopQuest> master, Row<UserShopQuestCounterModel> model,
                               Choice callback) {
  _master = master;
  _callback = std::move(callback);
  _textName->SetText(master->name);
  _textPrice->SetText(master->price);

  // A limit of 0 means that the offer has none. `left` is then 0 too, so the count and the
  // sold-out mark both depend on this flag.
  const bool isLimited = master->upperLimit != 0;
  // With a limit of 3 and 1 bought, 2 are left. A count above the limit gives 0, not a negative
  // number.
  const int left = std::max(master->upperLimit - (model ? model->count : 0), 0);
  _textCount->SetFormatText("交換回数   あと{0}回", left);
  _countObj->SetActive(isLimited);
  _soldOutObj->SetActive(isLimited && left == 0);

  // Hidden until its own picture has been loaded, so the row never shows the one from the prefab.
  _icon->SetActive(false);
  co_await SpriteLoader::LoadImageFromAssetBundlePath(
      fmt::format("misc/textures/page/quest/daily/charge/{}_png", master->id), _icon);
  _icon->SetActive(true);
}

void DailyPlayCountRecoverSelectPopup::Initialize(
    const Rows<UserShopQuestCounterModel>& userShopQuestCounters, RecoverUnit::Choice callback) {
  const auto onChoice = Bind(this, [this, callback](DtoPtr<DTOShopQuest> offer) {
    callback(std::move(offer));
    Close(true);
  });
  const auto offers = MasterDataAccessor::shopQuest.All();
  for (const auto& offer : offers) {
    // An offer without a counter is passed on with null, which the row counts as 0 bought.
    const auto counter = std::ranges::find(userShopQuestCounters, offer->id,
                                           &UserShopQuestCounterModel::shopQuestId);
    const auto unit = Clone(_prefab, _listParent);
    unit->SetActive(true);
    unit->Initialize(offer, counter == userShopQuestCounters.end() ? nullptr : *counter, onChoice);
  }
  _emptyLayer->SetActive(offers.empty());
}

}  // namespace ostrel
