// Reveals the cards of a reward one after another, before the list of the rewards opens. A skip
// ends the card on screen and leaves out the common ones that follow.
#pragma once

#include <functional>
#include <map>

#include "data/api/models/reward_models.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class GachaAnimationCard;
class Panel;
struct DTOCard;

class CardRewardAnimationViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(CardRewardAnimationViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/cardrewardanimationcontent_prefab";

  struct Context : BaseUIViewContext {
    Rows<RewardModel> rewards;
    // Runs once, however the view ends: after the last card, or when it is closed before.
    std::function<void()> onAnimationEnd;
  };

  // The card of a reward and whether it came as something else; 0 for none.
  static std::pair<int, bool> CardOf(const RewardModel& reward);

  void OnClickSkipButton();
  void OnAnimationEnd();
  void ShowWhiteOut();
  void EndWhiteOut();

 private:
  Task<> OnCreate() override;
  void OnDestroy() override;
  Task<> StartAnimation(CancellationToken ct);
  Task<> ShowCardAnimation(std::shared_ptr<const DTOCard> dtoCard, bool isConverted,
                           CancellationToken ct);
  void RunAnimationEndOnce();

  Ref<GachaAnimationCard> _cardAnimation;
  Ref<Panel> _whiteImage;
  Ref<Node> _skipButton;

  std::shared_ptr<Context> _context;
  std::map<int, int> _tempSkillLevel;
  bool _isSkipped = false;
  bool _isEndReported = false;
};

}  // namespace ostrel
