// The page after a draw: an intro, one closed folder for each card drawn, and the reveal of each
// card as its folder opens, by a tap, all at once or by a skip. Then the ways on: draw once more,
// back to the gachas, or for a gacha that may be drawn again, again or commit.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/saves/local_save_gacha_draw.h"
#include "engine/anim/tween.h"
#include "engine/core/cancellation.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class AnimationController;
class AudioSource;
class BaseRichText;
class Blur;
class CanvasGroup;
class CardUnit;
class GachaAnimationCard;
class IconUnitComponent;
class Image;
class Material;
class ParticleSystem;

struct GachaAnimationSceneContext : BaseUISceneContext {
  int gachaId = 0;
  int detailId = 0;
  bool isFree = false;
  Rows<RewardModel> rewards;
  // Of a draw that waits for its commit; empty otherwise.
  std::string transactionId;
  // The cards of this draw that were new or rose, as the store recorded them when it was drawn.
  std::vector<GachaDrawSkillUp> skillUps;
};

class GachaAnimationScheduler : public BaseChangeSceneTaskScheduler<GachaAnimationSceneContext> {
 public:
  SceneSettingData GetSceneSettingData() const override { return {PageName::kGachaAnimation}; }
};

// The sky behind the draw, which goes out of focus as the folders come.
class GachaAnimationBack : public Component {
  OSTREL_COMPONENT(GachaAnimationBack, Component)

 public:
  struct InitParam {
    int count = 1;
  };
  // The focus, as a distance beyond which all is blurred: far before, near after.
  static constexpr int DOF_END_FROM = 3000;
  static constexpr int DOF_END_TO = 900;
  static constexpr float DOF_FADE_DURATION = 0.3f;

  // The volume's blur told as a depth of field: the nearer the end of the focus, the softer the
  // sky, from sharp at DOF_END_FROM to wholly soft at DOF_END_TO.
  class DepthOfField {
   public:
    DepthOfField() = default;
    explicit DepthOfField(Ref<Blur> volume) : _volume(std::move(volume)) {}
    float GaussianEnd() const { return _gaussianEnd; }
    void SetGaussianEnd(float distance);

   private:
    Ref<Blur> _volume;
    float _gaussianEnd = DOF_END_FROM;
  };

  void Initialize(InitParam initParam);
  void StartState2();
  void BlurBack();
  void SkipToResultState();

  bool isState2End = false;
  float EndDistance() const { return _depthOfField.GaussianEnd(); }

 private:
  Ref<AnimationController> _animationController;
  Ref<Blur> _volume;
  DepthOfField _depthOfField;
  Tween _blurTweener;
  InitParam _initParam;
};

// The intro that comes before the folders, and the white-out around each group of reveals.
class GachaAnimationStart : public Component {
  OSTREL_COMPONENT(GachaAnimationStart, Component)

 public:
  struct InitParam {
    int count = 1;
    std::function<void()> onState1End;
    std::function<void()> onState2End;
  };
  static constexpr char SE_GACHA_ERROR_OPEN_2[] = "se_gacha_error_open_2";

  void Initialize(InitParam initParam);
  void StartAnimation();
  Task<> ShowWhiteOutAnimation(CancellationToken ct);
  void FinishWhiteOut();
  void SkipToResultState();

  void OnState1End();
  void OnState2End();
  void OnWhiteOutEnd();
  void StartSeFadeOut();
  void PlaySeGachaErrorOpen2();

  bool isState2End = false;
  bool IsWhiteOutNow() const { return _isWhiteOutNow; }

 private:
  Ref<AnimationController> _animationController;
  Ref<AnimationController> _whiteOutAnimation;
  Ref<AudioSource> _fadeOutSeSource;
  InitParam _initParam;
  bool _isEndFadeIn = false;
  bool _isWhiteOutNow = false;
  float _seFadeOutDuration = 3;
};

// The shooting star of one card in the intro, its picture and its trail coloured by rarity.
class GachaAnimationStar : public Component {
  OSTREL_COMPONENT(GachaAnimationStar, Component)

 public:
  Task<> Initialize(int rarity, bool isNotifyDownload, CancellationToken ct);
  Task<> Load(bool isNotifyDownload, CancellationToken ct);
  void EnableLineTrail(bool isEnable);
  const Ref<ParticleSystem>& LineRenderer() const { return _lineRenderer; }

  // The trail's material for a rarity: the rarest two looks have their own, the rest share one.
  static std::string TrailMaterialName(int rarity);

 private:
  // The emitter draws its trail itself: `_line` is what starts and stops it, `_lineRenderer` what
  // takes the trail's material, both in one component.
  Ref<ParticleSystem> _line;
  Ref<ParticleSystem> _lineRenderer;
  Ref<Image> _star;
  int _rarity = 0;
};

// One card of the draw, closed until it is opened.
class GachaAnimationFolder : public Component {
  OSTREL_COMPONENT(GachaAnimationFolder, Component)

 public:
  struct Data {
    int index = 0;
    int cardId = 0;
    int cardRarity = 0;
    int convertItemRewardType = 0;
    int convertItemId = 0;
    int convertItemCount = 0;
    bool isNew = false;
    bool showSkillLevel = false;
    int beforeSkillLevel = 0;
    int maxSkillLevel = 0;
    int displayRarity = 0;
    bool isRaise = false;
    std::function<void(int)> onClickFolder;
    std::function<void(int)> onLongTapCard;
  };
  static constexpr char SKILL_LEVEL_FORMAT[] = "<color=#00acf8>{0}</color><size=22>/{1}</size>";

  Task<> Initialize(Data data, bool isNotifyDownload = false, CancellationToken ct = {});
  Task<> Load(int rarity, bool isNotifyDownload, CancellationToken ct);
  Task<> ShowRaiseAnimation(CancellationToken ct);
  void ShowCard();
  void UpdateSkillLevel(int afterSkillLevel);
  void StartCoverItemFade();
  void OnClickFolder();

  const Data& data() const { return _data; }
  bool isRaised = false;
  bool isOpened = false;
  // Each half of the blink of the item given in place of a copy.
  float FADE_DURATION = 1;

 private:
  Ref<AnimationController> _animationController;
  Ref<Node> _folderRoot;
  Ref<Image> _lightImage;
  Ref<Image> _shineImage;
  Ref<Image> _folderImage;
  Ref<Node> _reflectinObj;
  Ref<Node> _cardRoot;
  Ref<CardUnit> _cardUnit;
  Ref<Image> _cardBaseImage;
  Ref<CanvasGroup> _convertItemRoot;
  Ref<IconUnitComponent> _convertItem;
  bool _isRaiseFlashUp = false;
  Ref<Node> _skillRoot;
  Ref<BaseRichText> _skillLevelText;
  Ref<Node> _skillMaxIcon;
  Ref<Node> _skillLvUpIcon;
  Ref<Node> _newIcon;
  Data _data;
};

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
  bool IsWhiteOutNow() const { return _startAnimation->IsWhiteOutNow(); }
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
};

class GachaAnimationPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(GachaAnimationPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;
  Ref<GachaAnimation> _animation;
};

}  // namespace ostrel
