// Waiting for the game to get somewhere. A wait that runs out of time fails the script.
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/game_status.h"
#include "engine/scene/scene.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/scroller.h"
#include "tools/drive/session.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"
#include "tools/drive/target.h"

namespace ostrel::drive {
namespace {

// The game is often idle for a moment between two things that belong together.
constexpr int kIdleFrames = 20;

// `failure` has a {} for the step's argument.
Action Until(Arguments& words, bool (*holds)(const std::string&), std::string_view failure) {
  // The whole rest of the step is the argument, so it may hold spaces. The action copies it, but
  // of `failure` it copies only the view, so callers have to pass text that outlives the action,
  // as the literals in the table do.
  const std::string argument = words.Text();
  return [=](Session& session) {
    // `fmt::runtime` is needed because the format is not known at compile time, so a malformed one
    // shows only when the step runs. The message is formatted before the wait starts, even if the
    // wait then succeeds.
    session.RunUntil([&] { return holds(argument); }, fmt::format(fmt::runtime(failure), argument));
  };
}

bool AnyContains(const std::vector<std::string>& paths, std::string_view part) {
  return std::ranges::any_of(paths, [&](const std::string& path) { return Contains(path, part); });
}

bool IsOnPage(const std::string& path) {
  return Contains(CurrentGameStatus().page, path);
}

bool IsOpen(const std::string& path) {
  // One snapshot serves both lists, so views and popups are judged as of the same moment.
  const GameStatus status = CurrentGameStatus();
  return AnyContains(status.views, path) || AnyContains(status.popups, path);
}

// Also true of something that was never open, so the step does not prove that it opened before.
bool IsClosed(const std::string& path) {
  return !IsOpen(path);
}

// Asks `IsTextGone` and does not simply negate the test for a visible text, because a text that is
// only part of another must fail the step and not pass as gone.
bool IsGone(const std::string& text) {
  return IsTextGone(text);
}

// A text that never came whole may have come in part: the failure names what holds it.
Action UntilShown(Arguments& words) {
  // Waits like `Until`, but has its own body because its failure can say more than a fixed format.
  const std::string text = words.Text();
  return [=](Session& session) {
    try {
      session.RunUntil([&] { return IsTextVisible(text); },
                       fmt::format("no text reads \"{}\"", text));
    } catch (const StepError& error) {
      // Looked up only after the wait has failed, while the screen still stands as it did then.
      const std::vector<std::string> near = ReadingsHolding(text);
      // With nothing to add, the error goes on as it was thrown.
      if (near.empty()) throw;
      // The separator carries the quotes between the readings and the format the outer two, so two
      // of them come out as "a", "b".
      throw StepError(
          fmt::format("{}; these hold it: \"{}\"", error.what(), fmt::join(near, "\", \"")));
    }
  };
}

// The small functions from here on give each test the one signature that `Until` takes, a plain
// function pointer on a string.
bool IsPartShown(const std::string& part) {
  return IsTextPartVisible(part);
}

bool IsPartGone(const std::string& part) {
  return !IsTextPartVisible(part);
}

// A picture that shows, by the name of its sprite.
bool IsPictureShown(const std::string& part) {
  return std::ranges::any_of(VisibleNodes(), [&](const Ref<Node>& node) {
    const Ref<Image> image = node->GetComponent<Image>();
    // The order matters: a node may have no image and an image no sprite, and the name may be read
    // only once both are known to be there. An image that is switched off does not count as shown.
    return image && image->IsActiveAndEnabled() && image->GetSprite() &&
           Contains(image->GetSprite()->Name(), part);
  });
}

bool IsPictureGone(const std::string& part) {
  return !IsPictureShown(part);
}

// Uses the same search as a tap, so a control passes this wait when a press could find its target.
bool IsReachable(const std::string& name) {
  return FindTarget(name, Gesture::Press).has_value();
}

bool IsUnreachable(const std::string& name) {
  return !IsReachable(name);
}

// The game's own status does not settle it alone: a list that is still coasting would carry a
// control away from under a finger. Scrollers that are not enabled are left out, so one that was
// switched off while moving does not hold up the wait.
bool IsIdle() {
  return CurrentGameStatus().isIdle &&
         std::ranges::none_of(Scene::FindAll<Scroller>(), [](const Ref<Scroller>& scroller) {
           return scroller->IsEnabled() && scroller->IsMoving();
         });
}

void AwaitIdle(Session& session) {
  int idleFrames = 0;
  const auto hasSettled = [&] {
    // A single busy check starts the count afresh, so idle moments with work between them do not
    // add up.
    idleFrames = IsIdle() ? idleFrames + 1 : 0;
    // The comparison is strict, so with 20 it takes 21 idle checks in a row.
    return idleFrames > kIdleFrames;
  };
  session.RunUntil(hasSettled, "the game is still busy");
}

const StepFamily kSteps{
    {"wait page", "PATH", "Until the page's template path contains PATH.",
     [](Arguments& words) { return Until(words, IsOnPage, "the page is not {}"); }},
    {"wait open", "PATH", "Until such a view or popup is open.",
     [](Arguments& words) { return Until(words, IsOpen, "{} is not open"); }},
    {"wait closed", "PATH", "Until none is.",
     [](Arguments& words) { return Until(words, IsClosed, "{} is still open"); }},
    {"wait text", "TEXT", "Until a visible text reads TEXT, whole.", UntilShown},
    {"wait gone", "TEXT", "Until none does. Fails where TEXT is only part of a visible text.",
     [](Arguments& words) { return Until(words, IsGone, "a text still reads \"{}\""); }},
    {"wait text-part", "TEXT", "Until a visible text holds TEXT anywhere in it.",
     [](Arguments& words) { return Until(words, IsPartShown, "no text holds \"{}\""); }},
    {"wait gone-part", "TEXT", "Until none does.",
     [](Arguments& words) { return Until(words, IsPartGone, "a text still holds \"{}\""); }},
    {"wait picture", "NAME", "Until a visible picture's sprite has NAME in its name.",
     [](Arguments& words) { return Until(words, IsPictureShown, "no picture is named \"{}\""); }},
    {"wait picture gone", "NAME", "Until none does.",
     [](Arguments& words) {
       return Until(words, IsPictureGone, "a picture is still named \"{}\"");
     }},
    {"wait control", "X", "Until the control is visible and uncovered.",
     [](Arguments& words) { return Until(words, IsReachable, "\"{}\" cannot be tapped"); }},
    {"wait control gone", "X", "Until it is not.",
     [](Arguments& words) { return Until(words, IsUnreachable, "\"{}\" can still be tapped"); }},
    {"wait idle", "", "Until nothing loads, opens, closes or scrolls.",
     [](Arguments&) -> Action { return AwaitIdle; }},
    {"wait seconds", "N", "Runs N seconds of frames.",
     [](Arguments& words) -> Action {
       // Runs its frames whatever the game does, so unlike the waits above it has no condition
       // that could fail.
       return [seconds = words.Number()](Session& session) { session.RunSeconds(seconds); };
     }},
    {"wait frames", "N", "Runs N frames.",
     [](Arguments& words) -> Action {
       return [count = words.Integer()](Session& session) { session.RunFrames(count); };
     }},
    {"timeout", "SECONDS", "How long later steps wait, in game time; at first 60.",
     [](Arguments& words) -> Action {
       // Changes the session and not one step, so it holds for the waits after it until another
       // `timeout` step.
       return [seconds = words.Number()](Session& session) { session.SetTimeout(seconds); };
     }},
};

}  // namespace
}  // namespace ostrel::drive
