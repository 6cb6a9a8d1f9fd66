#include "tools/drive/marks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game_status.h"
#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "live/auto_play_manager.h"
#include "live/music_game_util.h"
#include "tools/drive/sight.h"

namespace ostrel::drive {
namespace {

// Longer than this gone, a text that shows again is news of its own, as the next slide of a
// carousel.
constexpr int kMostFramesGone = static_cast<int>(1 / Engine::kFrameSeconds);

// How long a text stands where it is before its going counts: a stamp shows its wrong state for a
// while, a cell that is laid out again for a frame does not.
constexpr int kStillFrames = 3;
// Less than this, in screen pixels, and a middle has not moved.
constexpr float kStillPixels = 1;

// Whether a text that has left sight is still there, reading the same, only drawn at no size for
// the moment: a stamp that a swing takes through nothing and back, whose node stays as it was.
bool IsDrawnAtNoSize(const Node& node, std::size_t words) {
  if (!node.ActiveInHierarchy()) return false;
  const Ref<Text> text = node.GetComponent<Text>();
  if (!text || !text->IsActiveAndEnabled() || std::hash<std::string>{}(text->GetText()) != words) {
    return false;
  }
  const Rect rect = ScreenRect(node);
  return std::abs(rect.Width()) < kStillPixels || std::abs(rect.Height()) < kStillPixels;
}

}  // namespace

void MarkWatch::Look(std::size_t presses) {
  ++_frame;
  // A press, and whatever shows may go and come back by right.
  if (presses != _presses) {
    _pressedAt = _frame;
    Forget();
  }
  _presses = presses;
  // So may what a new page, view or popup brings, or what shows while one comes or goes. Asking
  // where the player stands costs more than a frame's look, so it is asked only when a text goes
  // or comes back: one that goes at rest and comes back at rest, in the same place, counts.
  std::optional<std::string> place;
  const auto placeAtRest = [&]() -> const std::string& {
    if (!place) {
      const GameStatus status = CurrentGameStatus();
      place = status.isIdle ? fmt::format("{} {} {}", status.page, fmt::join(status.views, " "),
                                          fmt::join(status.popups, " "))
                            : std::string();
    }
    return *place;
  };
  // From its start to its end, a live's marks come and go with its notes and parts; and in a run
  // of auto play, the game presses for the player.
  const bool isAutoPlay = AutoPlayManager::instance && AutoPlayManager::instance->IsAutoPlay();
  if (MusicGameUtil::_ingameStatus != MusicGameUtil::IngameStatus::End || isAutoPlay) {
    Forget();
    return;
  }

  // What shows, by its node and the words it was given: reading a text whole, or its path, each
  // frame would cost more than the frame, so that is done once, when a text first shows.
  std::set<std::pair<const Node*, std::size_t>> shown;
  ForEachVisibleText([&](const Node& node, const Text& text) {
    if (!_passedOver.contains(&node)) {
      shown.emplace(&node, std::hash<std::string>{}(text.GetText()));
    }
  });
  const auto isShown = [&](const Track& track) {
    return shown.contains({track.node.Get(), track.words});
  };
  for (Track& track : _tracks) {
    if (!track.node) continue;
    const Vec2 middle = ScreenRect(*track.node).Center();
    const bool isStill = (middle - track.middle).Length() < kStillPixels;
    if (isShown(track)) {
      if (track.wentAt >= 0) {
        if (!track.place.empty() && placeAtRest() == track.place) {
          _found.push_back(fmt::format("「{}」 showed, went for {:.2f} s and came back",
                                       track.reading,
                                       (_frame - track.wentAt) * Engine::kFrameSeconds));
        }
        track.wentAt = -1;
      }
      track.stillFrames = isStill ? track.stillFrames + 1 : 0;
      track.middle = middle;
    } else if (track.wentAt < 0) {
      if (isStill && IsDrawnAtNoSize(*track.node, track.words)) continue;
      // Only what goes where it stood still, and not by a press; what moves away is not looked at
      // again.
      if (track.stillFrames >= kStillFrames && isStill &&
          (!_pressedAt || _frame - *_pressedAt > kMostFramesGone)) {
        track.wentAt = _frame;
        track.place = placeAtRest();
      } else {
        track.node = {};
      }
    }
  }
  std::erase_if(_tracks, [&](const Track& track) {
    return !track.node || (track.wentAt >= 0 && _frame - track.wentAt > kMostFramesGone);
  });
  std::set<std::pair<const Node*, std::size_t>> known;
  for (const Track& track : _tracks) known.emplace(track.node.Get(), track.words);
  for (const auto& [node, words] : shown) {
    if (known.contains({node, words})) continue;
    std::string reading = ReadingOf(*node);
    if (reading.empty() || IsPassingOver(*node) || node->GetComponentInParent<InputField>()) {
      _passedOver.insert(node);
      continue;
    }
    Ref<Node> ref(const_cast<Node*>(node));
    const Vec2 middle = ScreenRect(*ref).Center();
    _tracks.push_back({std::move(ref), words, std::move(reading), middle});
  }
}

void MarkWatch::Forget() {
  _tracks.clear();
  _passedOver.clear();
}

std::vector<std::string> MarkWatch::TakeFound() {
  return std::exchange(_found, {});
}

}  // namespace ostrel::drive
