// Makes the objects of a live from their templates, so that none has to be made during the song.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace ostrel {
class Camera;
class EffJudge;
class EffectController;
class Node;
class Notes;
class NotesTapButton;
class Sprite;
class SpriteRenderer;
class Template;
}  // namespace ostrel

namespace ostrel::MusicGameCreate {

inline constexpr int kNotesPoolSize = 100;
// What a frame of the loading screen makes of the pools, counted in nodes: about five
// milliseconds of work, which leaves the frame its pace. A group larger than that has a frame of
// its own.
inline constexpr std::size_t kPoolNodesPerFrame = 1300;

// Counts the nodes that each frame makes, and says when the next group must wait for a frame.
class FrameShare {
 public:
  // Begins with a frame that has had its share already.
  FrameShare() = default;

  // Whether a group of `nodes` goes into the next frame rather than this one.
  bool MustWait(std::size_t nodes);

 private:
  std::size_t _left = 0;
};

struct InitData {
  int laneCount = 0;
  Ref<Camera> camera3d;
  bool isAuto = false;
  AssetPtr<Template> originalObj;
  Ref<Node> parentPosition;
  int timing = 0;
  std::vector<AssetPtr<Sprite>> notesFlickArrowList;

  // The same, to copy another template under another parent.
  InitData For(AssetPtr<Template> original, Ref<Node> parent) const;
};

// The touch areas, two for each lane. They take no touches in auto play.
std::vector<Ref<NotesTapButton>> ButtonInitialize(const InitData& data);
// The flash of each lane.
std::vector<Ref<SpriteRenderer>> ButtonEffectInit(const InitData& data);
// `mostLongParts`: of the chart's longest long, so that no note takes from the heap in the live.
std::vector<Ref<Notes>> NotesInstantiate(const InitData& data, float notesSize, float notesRotate,
                                         int mostLongParts);
Ref<EffJudge> JudgementInitialize(const InitData& data);
std::vector<Ref<EffectController>> EffectInitialize(const InitData& data, float notesSize);

}  // namespace ostrel::MusicGameCreate
