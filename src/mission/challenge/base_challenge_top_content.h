// One tab of the missions page. All three live on the page at once; a tab change shows one and
// hides the others.
#pragma once

#include "data/common/challenge_type.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class CanvasGroup;

class BaseChallengeTopContent : public Component {
  OSTREL_COMPONENT(BaseChallengeTopContent, Component)

 public:
  int TipsCategoryId() const { return _tipsCategoryId; }

  // Builds the tab's data and list; the page waits for all three before it shows any.
  virtual Task<> Initialize() = 0;
  // Each time the tab is shown.
  virtual void OnShow() {}
  // The kind shown now.
  virtual ChallengeDataUtil::ChallengeType GetChallengeType() const = 0;
  // Its badge.
  virtual bool CanReceiveAny() const = 0;
  // Fires whenever the tab's data changed; none for a tab whose data never changes.
  virtual Signal<>* ChallengeDataUpdateObservable() = 0;

  void Show();
  void Hide();

 protected:
  void Awake() override;

  int _tipsCategoryId = 0;
  Ref<CanvasGroup> _canvasGroup;
};

// The tips popup of a category on the first visit, which the server then remembers.
Task<> ShowFirstTransitionTips(int tipsCategoryId);

}  // namespace ostrel
