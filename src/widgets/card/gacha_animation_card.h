// The full-screen reveal of one card: its picture in three layers, its series and member, whether
// it is new and its live skill, and for the rarest cards the member's own words first, with her
// crest and colour and her voice. The draw and any other screen that hands out cards show it.
//
//   co_await reveal->Initialize(cardIds, ct);  // once, with every card to show
//   co_await reveal->Load(data);               // then for each card
//   co_await reveal->ShowAnimation({}, ct);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;
class Sprite;
struct DTOCard;

class GachaAnimationCard : public Component {
  OSTREL_COMPONENT(GachaAnimationCard, Component)

 public:
  static constexpr char SKILL_LEVEL_BEFORE_FORMAT[] = "{0}<size=22> /{1}</size>";
  static constexpr char SKILL_LEVEL_AFTER_FORMAT[] =
      "<color=#00acf8>{0}</color><size=22> /{1}</size>";
  static constexpr char SKILL_LEVEL_UP_SE[] = "se_gacha_skillLvUp";
  static constexpr char SKIP_TRIGGER[] = "skip";
  static constexpr char SSR_TEXT_END_TRIGGER[] = "SSRTextEnd";
  static constexpr char FORCE_END_TRIGGER[] = "forceEnd";
  // How long the words of a card without a voice stay, in frames.
  static constexpr int kSilentWordsFrames = 230;

  struct Data {
    int cardId = 0;
    bool isNew = false;
    bool hideSkillLevel = true;
    int skillLevelFrom = 0;
    int skillLevelTo = 0;
    bool converted = false;
    std::function<void()> onCardStateStart;
  };

  // The trigger of a rarity's reveal. Any rarity above 4 is revealed as 4.
  static const char* TriggerOf(int rarity);
  // The colour of a member's words, as 0xRRGGBB.
  static std::uint32_t GetMemberSSRTextEffectColor(int memberId);

  Task<> Initialize(std::vector<int> cardIdList, CancellationToken ct = {});
  Task<> Load(Data data);
  Task<> ShowAnimation(std::function<void()> endAction, CancellationToken ct = {});
  Task<> ForceEndAnimation(CancellationToken ct = {});
  Task<> WaitEnd(CancellationToken ct = {});
  void OnClickSkipButton();

  bool IsPlaying() const { return _isPlaying; }
  bool IsSkipAllowed() const { return _isSkipAllowed; }
  const Data& data() const { return _data; }

  // The named events of the animation.
  void PlayVoice();
  void StartSkillLevelUpAnimation();
  void OnCardStateStart();
  void AllowSkip() { _isSkipAllowed = true; }
  void ForbidSkip() { _isSkipAllowed = false; }

 private:
  enum class Cache { Kamon, Name, LL1, LL2, LL3 };
  std::map<int, AssetPtr<Sprite>>& CacheOf(Cache cache);
  Task<> Fill(Cache cache, int key, std::string bundle, CancellationToken ct);
  Task<> CacheImage(int cardId, CancellationToken ct);
  Task<> WaitWordsWithoutVoice(int reveal);
  Task<> PlayVoiceThenEndWords(std::string voice, int reveal);
  void EndWords(int reveal);
  static int RevealedRarity(int rarity);

  Ref<AnimationController> _animationController;
  Ref<BaseRichText> _ssrTextText;
  Ref<Image> _ssrTextKamon;
  Ref<Image> _ssrTextEffect;
  Ref<Image> _ssrCardLL1;
  Ref<Image> _ssrCardLL2;
  Ref<Image> _ssrCardLL3;
  Ref<Image> _otherCardLL1;
  Ref<Image> _otherCardLL2;
  Ref<Image> _otherCardLL3;
  Ref<BaseRichText> _cardSeriesText;
  Ref<Image> _cardNameImage;
  Ref<Node> _cardNewIcon;
  Ref<Node> _skillRootObj;
  Ref<BaseRichText> _skillLevelText;
  Ref<Node> _skillLevelMaxIcon;
  Ref<Node> _skillItemConvertCaution;
  Ref<AnimationController> _skillLevelUpAnimation;
  Ref<Node> _skipButton;

  bool _isSkipAllowed = false;
  Data _data;
  std::shared_ptr<const DTOCard> _dtoCard;
  int _maxSkillLevel = 0;
  bool _isPlaying = false;
  // Counts the reveals, so that what waits for one never touches the next.
  int _revealNumber = 0;
  std::map<int, AssetPtr<Sprite>> _kamonSpriteCache, _nameSpriteCache;
  std::map<int, AssetPtr<Sprite>> _ll1SpriteCache, _ll2SpriteCache, _ll3SpriteCache;
};

}  // namespace ostrel
