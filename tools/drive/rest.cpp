#include "tools/drive/rest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game_status.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "live/auto_play_manager.h"
#include "live/music_game_util.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"

namespace ostrel::drive {
namespace {

// So many frames without a change, and what is in sight has come to rest.
constexpr int kRestFrames = 15;
// What a step has brought into sight often starts to move a frame or two after it, as the page
// beneath a popup that closes goes on with what it was showing: it is given these, however still.
constexpr int kLeastFrames = 6;

std::string PlaceOf(const GameStatus& status) {
  return fmt::format("{} {} {}", status.page, fmt::join(status.views, " "),
                     fmt::join(status.popups, " "));
}

bool IsFingerDown() {
  return std::ranges::any_of(Input::Touches(),
                             [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

bool IsInLive() {
  const bool isAutoPlay = AutoPlayManager::instance && AutoPlayManager::instance->IsAutoPlay();
  return MusicGameUtil::_ingameStatus != MusicGameUtil::IngameStatus::End || isAutoPlay;
}

}  // namespace

void RestWatch::Look() {
  std::unordered_map<const Node*, Standing> seen;
  seen.reserve(_texts.size());
  ForEachVisibleText([&](const Node& node, const Text& text) {
    Standing standing{.rect = ScreenRect(node),
                      .alpha = CanvasGroup::AlphaOf(node),
                      .words = std::hash<std::string>{}(text.GetText())};
    if (const auto before = _texts.find(&node); before != _texts.end()) {
      const Standing& was = before->second;
      standing.isPassingOver = was.isPassingOver;
      const bool isSame =
          was.rect == standing.rect && was.alpha == standing.alpha && was.words == standing.words;
      if (isSame) standing.stillFrames = was.stillFrames + 1;
    } else {
      standing.isPassingOver = IsPassingOver(node);
    }
    seen.emplace(&node, standing);
  });
  _texts = std::move(seen);
}

bool RestWatch::IsStill() const {
  return std::ranges::all_of(_texts, [](const auto& text) {
    return text.second.isPassingOver || text.second.stillFrames >= kRestFrames;
  });
}

bool RestWatch::Settle(Session& session) {
  // In a pause no frame runs, and the wait would only let the day go on.
  if (!Engine::Exists() || Engine::Current().IsPaused()) return false;
  // A step that ran no frame, as a finger that goes down, sets the scene for the next.
  const std::int64_t frame = Time::FrameCount();
  if (std::exchange(_frame, frame) == frame) return false;
  const GameStatus status = CurrentGameStatus();
  const std::string place = PlaceOf(status);
  if (place != _place) _place.clear();
  // Before the first page, the game is still starting; a stage of its own has none.
  const bool isStarting = status.page.empty() && !session.HasStage();
  if (isStarting || !status.isIdle || place == _place || status.isTyping || IsFingerDown() ||
      IsInLive()) {
    return false;
  }
  const int mostFrames = static_cast<int>(std::lround(kMostSeconds / Engine::kFrameSeconds));
  for (int frame = 0; frame < mostFrames && (frame < kLeastFrames || !IsStill()); ++frame) {
    session.RunFrames();
    _frame = Time::FrameCount();
    // What opens, closes or starts by itself meanwhile is the next step's to meet; a load or a
    // request that holds the player up is waited out, since the step left the game idle.
    GameStatus now = CurrentGameStatus();
    if (!now.isIdle && PlaceOf(now) == place && !IsInLive()) {
      session.RunUntil([&] { return (now = CurrentGameStatus()).isIdle; },
                       "the game is still busy after it came to rest");
      _frame = Time::FrameCount();
    }
    if (PlaceOf(now) != place || IsInLive()) return false;
  }
  _place = place;
  return true;
}

}  // namespace ostrel::drive
