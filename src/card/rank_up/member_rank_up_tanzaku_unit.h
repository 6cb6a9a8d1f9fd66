// The paper strip of one member whose rank has risen.
#pragma once

#include <functional>

#include "card/rank_up/member_rank_up_data.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;

class MemberRankUpTanzakuUnit : public Component {
  OSTREL_COMPONENT(MemberRankUpTanzakuUnit, Component)

 public:
  void Initialize(const MemberRankUpData& data, bool isAppearFromUpperSide);
  // Calls back when the strip has arrived and its badge has changed.
  Task<> Show(std::function<void()> callback);
  void Hide(std::function<void()> callback);

 private:
  Ref<AnimationController> _animCtrl;
  Ref<AnimationController> _animCtrlIcon;
  Ref<Image> _tanzakuImage;
  Ref<Image> _nameImage;
  Ref<Image> _iconBefore;
  Ref<Image> _iconAfter;
  Ref<BaseRichText> _textFanNumber;
  bool _isAppearFromUpperSide = false;
};

}  // namespace ostrel
