// One tab of the music select page: a kind of live.
#pragma once

#include <functional>

#include "data/master/quest_tables.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class Animator;
class BadgeUnit;
class BaseRichText;

class QuestTypeCell : public FocusOnCell {
  OSTREL_COMPONENT(QuestTypeCell, FocusOnCell)

 public:
  // The record behind a tab. The id of its DTO is read as an AppliEnum::QuestType to pick the
  // label and the badge.
  struct Data : FocusOnCellItemData {
    DtoPtr<DTOQuestType> dtoQuestType;
    // Receives the record itself, so one handler can serve several tabs. When empty, a tap does
    // nothing.
    std::function<void(const Data&)> onClickCallback;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void UpdatePosition(float position) override;
  void OnClick();

 private:
  Ref<Animator> _scrollAnimator;
  Ref<BaseRichText> _textType;
  Ref<BadgeUnit> _badgeUnit;
  // Null until the first UpdateContent; OnClick ignores taps while it is.
  std::shared_ptr<const Data> _data;
};

}  // namespace ostrel
