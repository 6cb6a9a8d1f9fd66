/*
 * Shows the card whose skill has just fired as a tile that slides in, waits and slides out again.
 * PrepareCard fills the tile ahead of time, and ShowSkill repeats that work only for a different
 * card. The wait is kept in `_skillTwitter`, through which PauseSkill can hold it and let it go
 * on.
 */
#include "live/hud/live_skill_card_cell.h"

#include "data/api/models/card_models.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "engine/anim/node_tweens.h"
#include "engine/scene/register.h"
#include "engine/ui/layout.h"
#include "live/live_enums.h"
#include "widgets/card/card_unit.h"

namespace ostrel {
namespace {

constexpr float kHiddenX = -100;
constexpr float kSlideSeconds = 0.5f;
constexpr float kMomentSeconds = 3;

// Goes from the card to its live skill and from there to the row of the skill's type. All three
// rows must exist, since each result is used at once.
DtoPtr<DTOCardSkillIngameType> SkillTypeOf(int cardId) {
  const int skillId = MasterDataAccessor::card.Get(cardId)->skillLiveId;
  const int type = MasterDataAccessor::cardSkillIngameLiveMaster.Get(skillId)->type;
  return MasterDataAccessor::cardSkillIngameType.Get(type);
}

// For these two types the value given to ShowSkill is a length in seconds. For the others it is
// not, and the tile stays for a fixed moment.
bool IsTimed(const DTOCardSkillIngameType& type) {
  using enum LiveSkillUtil::ActiveSkillType;
  return type.id == static_cast<int>(ScoreUp) || type.id == static_cast<int>(TimePerfect);
}

}  // namespace

OSTREL_REGISTER(LiveSkillCardCell, _cardSUnit, _frame, _icons);

void LiveSkillCardCell::PrepareCard(std::shared_ptr<const UserCardModel> userCardModel) {
  _preparedCardModel = std::move(userCardModel);
  const int iconType = SkillTypeOf(_preparedCardModel->cardId)->iconType;
  // Icon types count from 1 and the list from 0, so type 2 lights `_icons[1]`. A type outside the
  // list leaves all icons dark.
  for (int i = 0; i < std::ssize(_icons); ++i) _icons[i]->SetActive(i + 1 == iconType);
  _cardSUnit->SetData({.userCardModel = _preparedCardModel});
  // Its texts are shaped now rather than when it first slides in.
  Layout::Rebuild(GetNode());
}

void LiveSkillCardCell::ShowSkill(std::shared_ptr<const UserCardModel> userCardModel, float value) {
  _currentCardModel = std::move(userCardModel);
  // Compares pointers, not card ids: another object for the same card is prepared again.
  if (_currentCardModel != _preparedCardModel) PrepareCard(_currentCardModel);

  // Moved out before the tile becomes active, so that it does not appear at its resting place
  // first.
  _frame->SetAnchoredPosition({kHiddenX, 0});
  SetActive(true);
  TweenAnchoredX(_frame, 0, kSlideSeconds);
  const bool isTimed = IsTimed(*SkillTypeOf(_currentCardModel->cardId));
  // The wait starts together with the slide, so of 3 s the first 0.5 s are spent moving in. A
  // ScoreUp with a value of 8 waits 8 s instead.
  _skillTwitter =
      DelayedCall(this, isTimed ? value : kMomentSeconds, [this] { CloseAnimation(); }).Unscaled();
}

// Holds only the wait before closing; the slides are not kept in `_skillTwitter` and run on.
void LiveSkillCardCell::PauseSkill(bool isPause) {
  if (isPause) {
    _skillTwitter.Pause();
  } else {
    _skillTwitter.Resume();
  }
}

void LiveSkillCardCell::CloseAnimation() {
  // The frame dies with the tile, so its tween's own end is the tile's too.
  TweenAnchoredX(_frame, kHiddenX, kSlideSeconds).OnComplete([this] {
    SetActive(false);
    _currentCardModel = nullptr;
  });
}

}  // namespace ostrel
