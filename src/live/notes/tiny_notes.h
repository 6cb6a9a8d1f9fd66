// A marker that splits the way between two notes of a long. Charts place LongTiny notes instead.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ostrel {

class SpriteRenderer;

class TinyNotes : public Component {
  OSTREL_COMPONENT(TinyNotes, Component)

 public:
  using Callback = std::function<void(TinyNotes&, int id)>;

  static float SplitCalculation(float splitCount, float distance, int index);

  void SetPosition(const Ref<Node>& start, const Ref<Node>& end, int id);
  // Runs once, when the marker of a long that is held has reached the line.
  void JudgementCallBack(Callback callback) { _judgeCallBack = std::move(callback); }
  void ImageActive(bool isActive);
  void RefreshTinyNotes(int tinyNotesCount, int index);

  bool isTapNotes = false;

 private:
  void Judgement();

  Ref<SpriteRenderer> _image;

  Ref<Node> _startPosition;
  Ref<Node> _endPosition;
  int _id = 0;
  // The end's height at which the marker is on the line. Known once the long is held.
  std::optional<float> _judgePosition;
  bool _isJudgement = false;
  Callback _judgeCallBack;
};

}  // namespace ostrel
