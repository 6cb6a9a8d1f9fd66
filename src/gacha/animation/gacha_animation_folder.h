// One card of the draw, closed until it is opened: its folder of the rarity shown, then the card,
// its skill level and the item given in place of a copy.
#pragma once

#include <functional>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class CanvasGroup;
class CardUnit;
class IconUnitComponent;
class Image;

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
  static constexpr char SKILL_LEVEL_FORMAT[] = "<color=#00acf8>{0}</color><size=22> /{1}</size>";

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

}  // namespace ostrel
