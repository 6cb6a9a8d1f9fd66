/*
 * Turns loaded templates into the lane buttons, flashes, notes and effects of a live. A caller
 * first binds a template and a parent with For, which rejects a null template, then passes the
 * result to a maker function, which copies and configures the objects through Copy. FrameShare
 * creates nothing itself: it keeps a running node budget that the caller consults before a large
 * group.
 */
#include "live/controller/music_game_create.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "live/lanes/equally_spaced.h"
#include "live/lanes/notes_tap_button.h"
#include "live/notes/notes.h"
#include "live/stage/eff_judge.h"
#include "live/stage/effect_controller.h"

namespace ostrel::MusicGameCreate {
namespace {

using namespace MusicGameUtil;

template <class T>
Ref<T> Copy(const InitData& data) {
  // Dereferences the template unchecked, so the data has to come from For.
  return data.originalObj->Instantiate<T>(data.parentPosition);
}

}  // namespace

// True also renews the budget, so the caller must really wait a frame before building. From 1300,
// a group of 900 leaves 400; a following 500 waits and leaves 800. A group of 2000 waits, then
// leaves 0 rather than wrapping the unsigned count.
bool FrameShare::MustWait(std::size_t nodes) {
  const bool isLate = nodes > _left;
  if (isLate) _left = kPoolNodesPerFrame;
  _left -= std::min(nodes, _left);
  return isLate;
}

// Works on a copy, so one base InitData can serve template after template.
InitData InitData::For(AssetPtr<Template> original, Ref<Node> parent) const {
  if (!original) throw AssetError("a template of the live is missing");
  InitData data = *this;
  data.originalObj = std::move(original);
  data.parentPosition = std::move(parent);
  return data;
}

std::vector<Ref<NotesTapButton>> ButtonInitialize(const InitData& data) {
  const auto [centres, width] = EquallySpaced::SplitEqually(MAX_LANE, SPLIT_LANE);
  std::vector<Ref<NotesTapButton>> buttons;
  for (int split = 0; split < SPLIT_LANE; ++split) {
    const auto& button = buttons.emplace_back(Copy<NotesTapButton>(data));
    Node& node = button->GetNode();
    // The outermost two reach far beyond the lanes, for thumbs that stray.
    if (split == 0 || split == SPLIT_LANE - 1) {
      node.SetLocalPosition({split == 0 ? SIDE_BUTTON_POSITION : -SIDE_BUTTON_POSITION, 0, 0});
      node.SetLocalScale({10 * width, 40 * width, 0});
    } else {
      node.SetLocalPosition({centres[split], 0, 0});
      node.SetLocalScale({width, 20 * width, 0});
    }
    button->SetCamera3D(data.camera3d);
    // Integer division pairs neighbouring splits: 2 and 3 both belong to lane 1.
    button->Initialize(split / 2, !data.isAuto, split);
  }
  return buttons;
}

std::vector<Ref<SpriteRenderer>> ButtonEffectInit(const InitData& data) {
  const auto [centres, width] = EquallySpaced::SplitEqually(MAX_LANE, data.laneCount);
  std::vector<Ref<SpriteRenderer>> flashes;
  for (const float x : centres) {
    Node& node = flashes.emplace_back(Copy<SpriteRenderer>(data))->GetNode();
    node.SetLocalPosition({x, 0, 0});
    // Negating the template's own height mirrors the flash vertically: 3 becomes -3.
    node.SetLocalScale({width, -node.LocalScale().y, 0});
  }
  return flashes;
}

std::vector<Ref<Notes>> NotesInstantiate(const InitData& data, float notesSize, float notesRotate,
                                         int mostLongParts) {
  std::vector<Ref<Notes>> pool;
  for (int i = 0; i < kNotesPoolSize; ++i) {
    // Refers to the note itself, not its slot, so growth of the vector cannot invalidate it.
    Notes& notes = *pool.emplace_back(Copy<Notes>(data));
    notes.SetActive(false);
    notes.DataReset();
    notes.SetSize(notesSize);
    notes.SetRotate(notesRotate);
    notes.SetTiming(static_cast<float>(data.timing));
    notes.SetFlickArrow(data.notesFlickArrowList);
    notes.ReserveLongParts(mostLongParts);
  }
  return pool;
}

Ref<EffJudge> JudgementInitialize(const InitData& data) {
  return Copy<EffJudge>(data);
}

std::vector<Ref<EffectController>> EffectInitialize(const InitData& data, float notesSize) {
  std::vector<Ref<EffectController>> effects;
  for (int i = 0; i < EFF_INIT_COUNT; ++i) {
    Node& node = effects.emplace_back(Copy<EffectController>(data))->GetNode();
    // Pooled effects stay hidden until one is needed.
    node.SetActive(false);
    node.SetLocalScale({notesSize, notesSize, 0});
  }
  return effects;
}

}  // namespace ostrel::MusicGameCreate
