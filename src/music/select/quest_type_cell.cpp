/*
 * Draws one tab from its record and hands a tap back to the page through the callback in that
 * record. The view drives it: UpdateContent stores the record that OnClick later uses, and
 * UpdatePosition poses the cell as the wheel turns.
 */
#include "music/select/quest_type_cell.h"

#include "data/common/appli_enum/lives.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using enum AppliEnum::QuestType;

const char* LabelOf(AppliEnum::QuestType type) {
  switch (type) {
    case MAIN:
      return "メイン<br>ライブ";
    case DAILY:
      return "ボーナス<br>ライブ";
    case TRY:
      return "チャレンジ<br>ライブ";
    case EVENT:
      return "イベント<br>ライブ";
  }
  return "";
}

}  // namespace

OSTREL_REGISTER(QuestTypeCell, _scrollAnimator, _textType, _badgeUnit, OnClick);

void QuestTypeCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<const Data>(itemData);
  const auto type = static_cast<AppliEnum::QuestType>(_data->dtoQuestType->id);
  _textType->SetText(LabelOf(type));
  // Other kinds set 0 explicitly, so a cell that showed the daily tab before does not keep its
  // count.
  _badgeUnit->SetNumber(type == DAILY ? ServerData::userQuestDailyChapterCounter->GetPlayableCount()
                                      : 0);
}

// The animation serves as a table of poses: the position picks a point in it, and speed 0 stops it
// from playing on.
void QuestTypeCell::UpdatePosition(float position) {
  if (_scrollAnimator->IsActiveAndEnabled()) _scrollAnimator->Play("scroll", position);
  _scrollAnimator->SetSpeed(0);
}

void QuestTypeCell::OnClick() {
  // The local pointer keeps the record alive if the callback gives this cell new content.
  if (const auto data = _data; data && data->onClickCallback) data->onClickCallback(*data);
}

}  // namespace ostrel
