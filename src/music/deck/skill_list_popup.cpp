/*
 * Builds one row for each filled slot of a deck, or shows a notice when there is none. Initialize
 * returns the task that creates the rows, and OnOpen turns scrolling back on.
 */
#include "music/deck/skill_list_popup.h"

#include "data/rules/deck_util.h"
#include "engine/scene/register.h"
#include "engine/ui/scroll_rect.h"

namespace ostrel {

OSTREL_REGISTER(SkillListPopup, _cellRoot, _cellPrefab, _scrollRect, _noneObj);

Task<> SkillListPopup::Initialize(Data data) {
  // It does not scroll while the window opens and the rows arrive.
  _scrollRect->SetEnabled(false);
  return CreateCell(data.userDeck);
}

Task<> SkillListPopup::OnOpen() {
  _scrollRect->SetEnabled(true);
  return BasePopup::OnOpen();
}

std::vector<SkillListCardCell::Data> SkillListPopup::GetCardSkillDatas(const UserDeckModel& deck) {
  constexpr int kCenter = 3;
  std::vector<SkillListCardCell::Data> rows;
  // Cards in slots 2, 3 and 5 give the rows 3, 2, 5. With slot 3 empty no row is marked as the
  // centre.
  for (const int position : {kCenter, 1, 2, 4, 5}) {
    if (const auto card = DeckUtil::GetUserCardModel(deck, position)) {
      rows.push_back({.isCenter = position == kCenter, .userCard = card});
    }
  }
  return rows;
}

Task<> SkillListPopup::CreateCell(Row<UserDeckModel> deck) {
  _cellRoot->DestroyChildren();
  const auto rows = GetCardSkillDatas(*deck);
  _noneObj->SetActive(rows.empty());
  for (const SkillListCardCell::Data& row : rows) {
    const Ref<SkillListCardCell> cell = Clone(_cellPrefab, _cellRoot);
    cell->SetActive(true);
    // Rows are awaited one at a time, so they appear in list order.
    co_await cell->SetData(row);
    // The popup may have been destroyed during the wait; this stops the loop before it touches the
    // members again.
    DestroyToken().ThrowIfCancelled();
  }
}

}  // namespace ostrel
