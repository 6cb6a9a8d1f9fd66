/*
 * Shows the stamps that the player owns and posts the chosen one. The selection lives in _nowIndex
 * and _nowStampName and is mirrored in the items' isSelect flags. A second tap on a stamp and the
 * board's enter button both end in OnEnterStamp. Whenever the list closes, it reports -1 to the
 * board.
 */
#include "circle/board/guild_home_stamp_list.h"

#include <algorithm>

#include "circle/facade/guild_requests.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_enum/circles.h"
#include "data/master/guild_tables.h"
#include "data/master/system_tables.h"
#include "data/saves/local_save_notation_version.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/scoped.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeStampList, _gridView, OnClickOutTouchButton);

void GuildHomeStampList::Initialize(std::function<void(int)> onSelect,
                                    std::function<void()> onSuccess) {
  _onSelect = std::move(onSelect);
  _onSuccess = std::move(onSuccess);
  // Reset before the items are built, because SetStampList compares each index with it.
  _nowIndex = -1;
  SetStampList();
}

void GuildHomeStampList::SetStampList() {
  const auto table = MasterDataAccessor::guildStamp.All();
  std::vector<DtoPtr<DTOGuildStamp>> stamps(table.begin(), table.end());
  // Stable, so stamps with an equal sortId keep the order of the table.
  std::ranges::stable_sort(stamps, {}, &DTOGuildStamp::sortId);
  auto owned = ServerData::userStamp->All();
  std::vector<GuildHomeStampCell::Data> records;
  for (const auto& stamp : stamps) {
    const bool isOwned = std::ranges::any_of(
        owned, [&](const auto& userStamp) { return userStamp->stampId == stamp->id; });
    if (!isOwned) continue;
    auto& record = records.emplace_back();
    // Counts owned stamps only: of A, B and C with B not owned, A gets 0 and C gets 1. It has to
    // match the position in the grid, since OnSelectStamp looks items up by it.
    record.index = static_cast<int>(records.size()) - 1;
    record.stampId = std::to_string(stamp->id);
    record.isSelect = record.index == _nowIndex;
    record.onSelect = Bind(this, &GuildHomeStampList::OnSelectStamp);
    record.onEnter = Bind(this, &GuildHomeStampList::OnEnterStamp);
  }
  _gridView->SetItems(std::move(records));
  _gridView->ScrollToTop();
}

void GuildHomeStampList::OnSelectStamp(int index, std::string stampName) {
  const int count = _gridView->DataCount();
  // Moving from stamp 2 to stamp 5 clears the flag of 2 and then sets that of 5. The range test
  // covers -1, when nothing was selected before.
  if (_nowIndex >= 0 && _nowIndex < count) {
    _gridView->ItemAt<GuildHomeStampCell::Data>(_nowIndex).isSelect = false;
  }
  _nowIndex = index;
  _nowStampName = std::move(stampName);
  if (index >= 0 && index < count)
    _gridView->ItemAt<GuildHomeStampCell::Data>(index).isSelect = true;
  _gridView->RefreshView();
  if (_onSelect) _onSelect(index);
}

Task<> GuildHomeStampList::OnEnterStamp(std::string stampName) {
  if (_isSending) co_return;
  // Never lowered again, since the list is destroyed when this coroutine ends.
  _isSending = true;
  _nowStampName = std::move(stampName);
  // The list closes however the request ends, and a refusal is told. A refusal whose popup the
  // player closed ends the post there, so the board is not renewed after it.
  const ScopeExit close([this] {
    // Copied out first, because the member may go away with the node.
    const auto onSelect = _onSelect;
    GetNode().Destroy();
    if (onSelect) onSelect(-1);
  });
  co_await GuildUtil::PostChecked<GuildBbsTalkRequest>(
      {.bbsType = static_cast<int>(AppliEnum::GuildBbsType::STAMP), .message = _nowStampName});
  if (_onSuccess) _onSuccess();
}

Task<> GuildHomeStampList::OnClickEnter() {
  // Nothing has been selected yet, so there is no stamp to post.
  if (_nowStampName.empty()) co_return;
  co_await OnEnterStamp(_nowStampName);
}

void GuildHomeStampList::OnClickOutTouchButton() {
  // A tap outside must not destroy the list during a post; OnEnterStamp closes it when the request
  // ends.
  if (_isSending) return;
  const auto onSelect = _onSelect;
  GetNode().Destroy();
  if (onSelect) onSelect(-1);
}

}  // namespace ostrel
