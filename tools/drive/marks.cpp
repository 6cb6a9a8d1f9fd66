#include "tools/drive/marks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game_status.h"
#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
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
// A text that went when it showed less than this share of its brightest had faded out, rather
// than gone.
constexpr float kFadedShare = 0.5f;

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

// How much of a text shows: its own alpha and that of the groups above it.
float AlphaOf(const Node& node, const Text& text) {
  return CanvasGroup::AlphaOf(node) * text.Alpha();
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
  // frame would cost more than the frame, so that is done once, when a text first shows; and how
  // much of it shows.
  std::map<std::pair<const Node*, std::size_t>, float> shown;
  ForEachVisibleText([&](const Node& node, const Text& text) {
    if (!_passedOver.contains(&node)) {
      shown.emplace(std::pair(&node, std::hash<std::string>{}(text.GetText())),
                    AlphaOf(node, text));
    }
  });
  // Whether another text reading the same stands where the track's stood: a button that lies
  // over one of its own kind, so that the player reads the same words while either shows.
  const auto isStoodInFor = [&](const Track& track) {
    return std::ranges::any_of(shown, [&](const auto& each) {
      const auto& [node, words] = each.first;
      return words == track.words && node != track.node.Get() &&
             (ScreenRect(*node).Center() - track.middle).Length() < kStillPixels;
    });
  };
  for (Track& track : _tracks) {
    if (!track.node) continue;
    const Vec2 middle = ScreenRect(*track.node).Center();
    const bool isStill = (middle - track.middle).Length() < kStillPixels;
    if (const auto found = shown.find({track.node.Get(), track.words}); found != shown.end()) {
      track.alpha = found->second;
      track.brightest = std::max(track.brightest, track.alpha);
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
      // Only what goes where it stood still, at once and not by a press; what moves away, fades
      // out, as a mark that pulses to be noticed, or leaves its words to its like is not looked at
      // again.
      const bool hasFaded = track.alpha < track.brightest * kFadedShare;
      if (track.stillFrames >= kStillFrames && isStill && !hasFaded && !isStoodInFor(track) &&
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
  for (const auto& [key, alpha] : shown) {
    const auto& [node, words] = key;
    if (known.contains(key)) continue;
    std::string reading = ReadingOf(*node);
    if (reading.empty() || IsPassingOver(*node) || node->GetComponentInParent<InputField>()) {
      _passedOver.insert(node);
      continue;
    }
    Ref<Node> ref(const_cast<Node*>(node));
    const Vec2 middle = ScreenRect(*ref).Center();
    _tracks.push_back({.node = std::move(ref),
                       .words = words,
                       .reading = std::move(reading),
                       .middle = middle,
                       .alpha = alpha,
                       .brightest = alpha});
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
