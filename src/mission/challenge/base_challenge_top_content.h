// One tab of the missions page. All three live on the page at once, though each is built only when
// it is first shown; a tab change shows one and hides the others.
#pragma once

#include <optional>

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

  // Builds the tab's data and list the first time it is asked, and then hands out that same work.
  Task<> Build();
  // Each time the tab is shown.
  virtual void OnShow() {}
  // The kind shown now.
  virtual ChallengeDataUtil::ChallengeType GetChallengeType() const = 0;
  // Its badge, from the player's data alone, so that it holds whether the tab is built or not.
  virtual bool CanReceiveAny() const = 0;

  void Show();
  void Hide();

 protected:
  void Awake() override;
  virtual Task<> Initialize() = 0;

  int _tipsCategoryId = 0;
  Ref<CanvasGroup> _canvasGroup;

 private:
  std::optional<Task<>> _building;
};

// The tips popup of a category on the first visit, which the server then remembers.
Task<> ShowFirstTransitionTips(int tipsCategoryId);

}  // namespace ostrel
