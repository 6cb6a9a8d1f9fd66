// Makes the objects of a live from their templates, so that none has to be made during the song.
#pragma once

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
