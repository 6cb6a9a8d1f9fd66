// The counts of the gold, silver and bronze notes that were hit, and the sparks that fly to them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "live/live_enums.h"

namespace ostrel {

class Animator;
class BaseRichText;

class NotesBonusController : public Component {
  OSTREL_COMPONENT(NotesBonusController, Component)

 public:
  static constexpr int MAX_INIT = 20;
  static constexpr float DURATION = 1;

  void Initialize();
  void SetGetBonusNotes(int bonusCount, MusicGameUtil::BonusNotesType bonusType);
  // With every spark in flight, this one is left out.
  void GetBonusNotesEffects(int laneIndex, MusicGameUtil::BonusNotesType bonusType);

 private:
  std::vector<Ref<BaseRichText>> _bonusCounts;
  std::vector<Ref<Node>> _laneParent;
  std::vector<Ref<Node>> _bonusParents;
  Ref<Node> _getEffect;
  std::vector<Ref<Animator>> _bonusParticles;

  std::vector<Ref<Node>> _getEffectList;
};

}  // namespace ostrel
