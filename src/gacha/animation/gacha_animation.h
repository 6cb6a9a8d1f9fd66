// The draw on its page: an intro, one closed folder for each card drawn, and the reveal of each
// card as its folder opens, by a tap, all at once or by a skip. Then the ways on: draw once more,
// back to the gachas, or for a gacha that may be drawn again, again or commit.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "gacha/animation/gacha_animation_folder.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class GachaAnimationBack;
class GachaAnimationCard;
class GachaAnimationStar;
class GachaAnimationStart;
class IconUnitComponent;
struct GachaAnimationSceneContext;

class GachaAnimation : public Component {
  OSTREL_COMPONENT(GachaAnimation, Component)

 public:
  struct GachaAnimState {
    enum class State { Intro = 0, Result = 1, Raise = 2, Card = 3, Skip = 4 };
    State currentState = State::Intro;
    void ChangeState(State state, bool isForce = false) {
      if (currentState != State::Skip || isForce) currentState = state;
    }
  };

  struct InitParam {
    std::shared_ptr<GachaAnimationSceneContext> context;
  };

  Task<> Initialize(InitParam initParam, CancellationToken ct);
  void StartIntroAnimation();

  void OnClickOpenAllButton();
  void OnClickSkipButton();
  void OnClickRedrawButton();
  void OnClickToTopButton();
  void OnClickRetryButton();
  void OnClickConfirmButton();

  static constexpr bool IS_NOTIFY_DOWNLOAD_ON_INIT = false;

  GachaAnimState::State State() const { return _gachaAnimState.currentState; }
  const std::vector<Ref<GachaAnimationFolder>>& Folders() const { return _targetFolders; }
  const std::vector<Ref<GachaAnimationStar>>& Stars() const { return _targetStars; }
  bool IsSequenceRunning() const { return _currentOpenSequenceCts.has_value(); }
  bool IsWhiteOutNow() const;
  const Ref<GachaAnimationBack>& Back() const { return _backAnimation; }

  // The rarest cards are raised from SR at this percentage, except the guaranteed tenth card of a
  // bundle that gives no lower rarity.
  static bool IsRaise(int rarity, int raiseRate, int index, int specialBundleId, int roll);

 private:
  std::vector<GachaAnimationFolder::Data> GetGachaAnimationFolderDataList();
  void OnIntroEnd();
  Task<> OnClickFolder(int index);
  void OnLongTapCard(int index);
  Task<> OpenAll();
  Task<> Skip();
  Task<> ShowRaiseAnimation(std::vector<int> indexList, CancellationToken ct);
  Task<> ShowCardAnimation(std::vector<int> indexList, CancellationToken ct);
  void SwitchFolderToCard(int index);
  void UpdateResultUI();
  void RewardGachaCoinSetting();
  void GoToGachaTop();
  Task<> Commit();
  static Task<> LeaveCommittedDraw(int gachaId);
  Task<> Retry();
  Ref<GachaAnimationFolder> FolderAt(int index) const;
  bool AllOpened() const;

  Ref<GachaAnimationStart> _startAnimation;
  Ref<GachaAnimationBack> _backAnimation;
  Ref<GachaAnimationCard> _cardAnimation;
  Ref<AnimationController> _raiseAnimation;
  std::vector<Ref<GachaAnimationStar>> _stars1;
  std::vector<Ref<GachaAnimationStar>> _stars10;
  std::vector<Ref<GachaAnimationFolder>> _folders1;
  std::vector<Ref<GachaAnimationFolder>> _folders10;
  Ref<Node> _folders1Root;
  Ref<Node> _folders10Root;
  // The open-all button says what it opens: every card of a ten draw, or the one card.
  Ref<Node> _openAllButton;
  Ref<Node> _openAllOfTenLabel;
  Ref<Node> _openTheOneLabel;
  Ref<Node> _skipButton;
  Ref<Node> _selectFolderTextRoot;
  Ref<Node> _redrawResultButtonRoot;
  Ref<Node> _commonResultButtonRoot;
  Ref<Node> _oneMoreButton;
  Ref<Node> _cautionObj;
  Ref<Node> _gachaCoinRoot;
  Ref<IconUnitComponent> _gachaCoinIcon;
  Ref<BaseRichText> _gachaCoinCount;
  bool _showGachaCoin = false;

  std::vector<Ref<GachaAnimationStar>> _targetStars;
  std::vector<Ref<GachaAnimationFolder>> _targetFolders;
  GachaAnimState _gachaAnimState;
  std::optional<CancellationSource> _currentOpenSequenceCts;
  std::map<int, int> _tempSkillLevel;
  InitParam _initParam;
  bool _isReady = false;
  bool _isRaiseAnimationEnd = false;
  // The commit went through: the cards on the page are the player's.
  bool _isCommitted = false;
};

}  // namespace ostrel
