// One tap note on the lanes, outside any live: <preview-note>. Its node is laid flat in a world.
#pragma once

#include <functional>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel {

class MusicLaneLayout;
class Notes;
class Sprite;
struct ScoreData;

class PreviewNote : public Component {
  OSTREL_COMPONENT(PreviewNote, Component)

 public:
  void SetNotesSprite(AssetPtr<Sprite> sprite);
  // Sends it down the middle lane, as a live does at that speed setting. It goes out at the
  // judgement line, as a note that is hit: past it, the frame of a preview would cut it in two.
  void Fall(const ScoreData& scoreData, float speed, std::function<void()> onEnd);

 private:
  void Awake() override;
  void Update() override;

  Ref<MusicLaneLayout> _laneLayout;
  Ref<Notes> _notes;
};

}  // namespace ostrel
