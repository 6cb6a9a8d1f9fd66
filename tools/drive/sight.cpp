/*
 * Walks the scene from its roots to find what shows, what it reads, and where a press or a drag
 * would land on it. Visibility passes from parent to child: a canvas that stands alone opens the
 * whole screen, masks narrow it, and an inactive or faded node ends the walk for its branch. Text
 * checks and lists of controls start from that walk; hit tests then decide what a finger reaches,
 * so a control may show and still be out of reach. The node set out of sight is shared by the
 * walks, and the two checks of written forms remember sound texts between calls.
 */
#include "tools/drive/sight.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/core/screen.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/text/shaped_text.h"
#include "engine/text/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_cell.h"
#include "engine/ui/scroller.h"
#include "engine/ui/text.h"
#include "tools/drive/script.h"
#include "tools/drive/written_forms.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel::drive {
namespace {

constexpr float kFaintestAlpha = 0.05f;
// The slashes at both ends make each entry match a whole name within a path, not a piece of a
// longer name.
constexpr std::string_view kPassingOver[] = {
    "/applinotificationmanager_prefab/", "/applitooltipmanager_prefab/",
    "/appliindicatormanager_prefab/", "/tapeffect_prefab/"};
// The middle first. A control that is partly covered is tried at the other places.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.01f, 0.99f};

// The first component in list order that is a T and runs. One that is switched off is passed over,
// so a later one may be found in its place.
template <class T>
T* Running(const Node& node) {
  for (const auto& component : node.ComponentList()) {
    T* found = dynamic_cast<T*>(component.get());
    if (found && component->IsActiveAndEnabled()) return found;
  }
  return nullptr;
}

// What the masks above a node's children leave of `clip`.
Rect ClipBelow(const Node& node, Rect clip) {
  // With a clip from x 0 to 100 and a mask from 40 to 140, the children keep 40 to 100. The mask's
  // own node is not cut by it.
  return Running<Mask>(node) ? clip.Intersection(ScreenRect(node)) : clip;
}

// The node's first component of type T, running or not when asked: by the components' own types,
// which is far quicker than a cast for a walk that runs every frame.
template <class T>
const T* OfType(const Node& node, bool running = true) {
  for (const auto& component : node.ComponentList()) {
    if ((!running || component->IsActiveAndEnabled()) &&
        component->Type().DerivesFrom(T::StaticType())) {
      // The static cast rests on the type check just above; without it the pointer could be of
      // another type.
      return static_cast<const T*>(component.get());
    }
  }
  return nullptr;
}

// Only compared with nodes, never followed.
const Node* outOfSight = nullptr;

// What shows: `visit(node, clip)` for each node under a canvas that is not faded out, with what
// the masks above it leave of the screen; the node itself is still to be measured against it.
template <class Visit>
void WalkVisible(Node& node, std::optional<Rect> clip, Visit& visit) {
  // Returning here drops the whole branch. Asking the node's own flag is enough, since an inactive
  // ancestor has already ended the walk above it.
  if (!node.ActiveSelf() || &node == outOfSight) return;
  // Asks for canvases that do not run as well: a disabled one has to hide its branch, not pass for
  // a node without a canvas.
  if (const Canvas* canvas = OfType<Canvas>(node, false)) {
    if (!canvas->IsEnabled()) return;
    // Starts afresh from the full screen, so masks above such a canvas do not cut it. Any other
    // canvas keeps the clip it was given.
    if (canvas->StandsAlone()) clip = Rect{{}, Screen::Size()};
  }
  if (OfType<CanvasGroup>(node) && CanvasGroup::AlphaOf(node) < kFaintestAlpha) return;
  // The clip stays unset until a canvas that stands alone is met. Nodes above that are not
  // visited, but the walk still goes on to their children.
  if (clip) {
    // Visited before the node's own mask narrows the clip, since that mask cuts only what lies
    // below.
    visit(node, *clip);
    if (OfType<Mask>(node)) clip = clip->Intersection(ScreenRect(node));
  }
  // The clip goes down by value, so what one child's masks cut away is not lost to its siblings.
  for (const auto& child : node.ChildList()) WalkVisible(*child, clip, visit);
}

bool IsInInputField(const Node& node) {
  return static_cast<bool>(node.GetComponentInParent<InputField>());
}

// As the player reads it: the zero-width space and the word joiner, which only say where a line may
// break, are not read.
std::string Reading(std::string_view text) {
  // Breaks are taken out without a blank in their place, so "ab\ncd" reads "abcd". Trimming comes
  // last, because a blank behind a zero-width space at the start only comes to the end of the text
  // once that space is gone.
  return std::string(Trim(Replace(Replace(Replace(text, "\n", ""), "\u200B", ""), "\u2060", "")));
}

}  // namespace

// Each call replaces the node set before, so one branch at a time is hidden. Hit tests here do not
// ask for it, and neither does `ClipOf`.
void SetOutOfSight(const Node* node) {
  outOfSight = node;
}

std::vector<Ref<Node>> VisibleNodes() {
  std::vector<Ref<Node>> nodes;
  auto collect = [&](Node& node, const Rect& clip) {
    // Only this node is left out when nothing of it shows. Its children are still walked, as they
    // may reach beyond its rectangle.
    if (!ScreenRect(node).Intersection(clip).IsEmpty()) nodes.emplace_back(node);
  };
  for (const auto& root : Scene::Roots()) WalkVisible(*root, std::nullopt, collect);
  return nodes;
}

void ForEachVisibleText(const std::function<void(const Node&, const Text&)>& visit) {
  auto visitText = [&](Node& node, const Rect& clip) {
    const Text* text = OfType<Text>(node);
    // The rectangle is measured last, so nodes without a text that shows cost no measuring here.
    if (text && text->Alpha() >= kFaintestAlpha && !ScreenRect(node).Intersection(clip).IsEmpty()) {
      visit(node, *text);
    }
  };
  for (const auto& root : Scene::Roots()) WalkVisible(*root, std::nullopt, visitText);
}

// Climbs to the root or to the nearest canvas that stands alone, then applies the masks on the way
// back down. On a screen 1280 wide, an outer mask from 100 to 700 and an inner one from 600 to 900
// leave 600 to 700.
Rect ClipOf(const Node& node) {
  const Node* parent = node.ParentPointer();
  const Canvas* canvas = node.GetComponent<Canvas>().Get();
  if (!parent || (canvas && canvas->StandsAlone())) return {{}, Screen::Size()};
  return ClipBelow(*parent, ClipOf(*parent));
}

// Geometry alone: neither activity nor fading is asked, so a rectangle with an area does not prove
// that the node shows. Callers who need that start from `VisibleNodes`.
Rect VisibleRect(const Node& node) {
  return ScreenRect(node).Intersection(ClipOf(node));
}

std::string TextOf(const Node& node) {
  // A running field answers for its node before any text on it does, and its alpha is not asked.
  if (const auto* field = Running<InputField>(node)) return field->ShownText();
  const Text* text = Running<Text>(node);
  if (!text || text->Alpha() < kFaintestAlpha) return {};
  return text->ShownText();
}

std::string ReadingOf(const Node& node) {
  return Reading(TextOf(node));
}

bool IsTextVisible(std::string_view text) {
  // The wanted text goes through the same cleaning as the screen's, or a break or outer blank in
  // it would prevent a match. A text that cleans to nothing matches any visible node that reads
  // nothing.
  const std::string wanted = Reading(text);
  return std::ranges::any_of(VisibleNodes(),
                             [&](const Ref<Node>& node) { return ReadingOf(*node) == wanted; });
}

bool IsTextPartVisible(std::string_view part) {
  const std::string wanted = Reading(part);
  return std::ranges::any_of(
      VisibleNodes(), [&](const Ref<Node>& node) { return Contains(ReadingOf(*node), wanted); });
}

bool IsTextGone(std::string_view text) {
  // The whole match is tried first, so a text that still shows is a plain false. Only then does a
  // partial match throw: with "未読 15" in sight, asking whether "未読 1" is gone is an error, not a
  // yes.
  if (IsTextVisible(text)) return false;
  const std::vector<std::string> holders = ReadingsHolding(text);
  if (!holders.empty()) {
    throw StepError(fmt::format(
        "no text reads \"{}\" whole, but \"{}\" holds it: name a whole text, or look for the "
        "part",
        text, holders.front()));
  }
  return true;
}

std::vector<std::string> ReadingsHolding(std::string_view part) {
  const std::string wanted = Reading(part);
  std::vector<std::string> readings;
  for (const Ref<Node>& node : VisibleNodes()) {
    std::string reading = ReadingOf(*node);
    // Equal readings are listed once, in the order in which they are first met.
    if (Contains(reading, wanted) && std::ranges::find(readings, reading) == readings.end()) {
      readings.push_back(std::move(reading));
    }
  }
  return readings;
}

std::vector<std::string> MisplacedLineBreaksInSight() {
  // A text is looked at once, for the screens that show it again and again.
  static std::unordered_set<std::string> sound;
  std::vector<std::string> misplaced;
  for (const Ref<Node>& node : VisibleNodes()) {
    const Text* text = Running<Text>(*node);
    if (!text) continue;
    // A text whose lines are cut by a count of characters breaks where the count falls.
    const auto* label = dynamic_cast<const BaseRichText*>(text);
    if (label && label->HasCutLines()) continue;
    std::string plain = text->PlainText();
    // The set outlives the call and any one session. Texts without a break are skipped before it
    // is asked and so never fill it.
    if (plain.find('\n') == plain.npos || sound.contains(plain)) continue;
    const std::vector<std::string> found = MisplacedLineBreaks(plain);
    // Only a sound text is remembered, so a misplaced break is reported again on each call while
    // it is in sight. The text can be moved away because nothing below reads it.
    if (found.empty()) sound.insert(std::move(plain));
    for (const std::string& one : found) {
      misplaced.push_back(fmt::format("「{}」 breaks {}", text->GetText(), one));
    }
  }
  return misplaced;
}

std::vector<std::string> FiguresOutOfFormInSight() {
  // As with line breaks, a text is looked at once.
  static std::unordered_set<std::string> sound;
  std::vector<std::string> found;
  for (const Ref<Node>& node : VisibleNodes()) {
    const Text* text = Running<Text>(*node);
    if (!text || text->Alpha() < kFaintestAlpha) continue;
    // What a player is writing is theirs to write.
    if (IsInInputField(*node)) continue;
    // A text of another class gives null here and is held to the defaults: grouped digits and an
    // empty date form.
    const auto* label = dynamic_cast<const BaseRichText*>(text);
    const bool isPlain = label && label->HasPlainDigits();
    const std::string_view dateForm = label ? label->DateForm() : std::string_view();
    const std::string plain = text->PlainText();
    // What a text is held to is part of what was found sound.
    std::string seen = fmt::format("{}{}\n{}", isPlain ? "plain " : "", dateForm, plain);
    // The rules are part of the key. "12345" with plain digits and no date form is kept as "plain
    // \n12345", without the mark as "\n12345", so passing under one rule does not excuse it under
    // the other.
    if (sound.contains(seen)) continue;
    // Plain digits excuse a text from separators only; its dates are still checked.
    const std::vector<std::string> amounts =
        isPlain ? std::vector<std::string>() : UngroupedAmounts(plain);
    const std::vector<std::string> dates = DatesOutOfForm(plain, dateForm);
    for (const std::string& amount : amounts) {
      found.push_back(fmt::format("「{}」 writes {} without separators", Reading(plain), amount));
    }
    for (const std::string& date : dates) {
      found.push_back(
          fmt::format("「{}」 writes the date {} in a form of its own", Reading(plain), date));
    }
    if (amounts.empty() && dates.empty()) sound.insert(std::move(seen));
  }
  return found;
}

bool IsPassingOver(const Node& node) {
  const std::string path = node.Path();
  return std::ranges::any_of(kPassingOver,
                             [&](std::string_view part) { return Contains(path, part); });
}

std::vector<std::string> HandlersOf(const Node& node) {
  std::vector<std::string> handlers;
  for (const auto& component : node.ComponentList()) {
    // Goes through the fields that each component's type describes and keeps the events.
    // Components that are switched off count too, so a key made from these names does not change
    // when one is disabled.
    for (const FieldInfo& field : component->Type().Fields()) {
      const EventBindings* event = field.type->AsEvent(field.address(component.get()));
      if (!event) continue;
      for (const HandlerBinding& binding : event->bindings) {
        handlers.push_back(binding.argument
                               ? fmt::format("{}({})", binding.Name(), *binding.argument)
                               : std::string(binding.Name()));
      }
    }
  }
  return handlers;
}

bool IsControl(const Node& node, Gesture gesture) {
  return gesture == Gesture::Press ? Running<PointerHandler>(node) != nullptr
                                   : Running<DragHandler>(node) != nullptr;
}

bool Reaches(Vec2 point, const Node& node, Gesture gesture) {
  if (gesture == Gesture::Press) {
    const Ref<Node> target = PressTargetAt(point);
    if (!target) return false;
    // A press that lands on something inside the node counts as reaching it.
    if (target->IsWithin(node)) return true;
    // A label belongs to the nearest control above it, not to a backdrop that holds them both.
    const Node* control = &node;
    while (control && !IsControl(*control, gesture)) control = control->ParentPointer();
    // For a label in a button on a pressable backdrop, the climb stops at the button. A press that
    // falls through to the backdrop therefore does not reach the label. With no control above,
    // null never equals the target.
    return control == target.Get();
  }
  const std::vector<Ref<Node>> hits = NodesAt(point);
  // Only the frontmost hit counts for a drag: if it takes no input, nodes behind it are not tried.
  if (hits.empty() || !CanvasGroup::IsInteractable(*hits.front())) return false;
  // Holds in both directions: the finger may land on an item inside a list, or on the container
  // around the node.
  return hits.front()->IsWithin(node) || node.IsWithin(*hits.front());
}

std::optional<Vec2> ReachablePoint(const Node& node, Gesture gesture) {
  const Rect rect = VisibleRect(node);
  if (rect.IsEmpty()) return std::nullopt;
  // Up to 49 hit tests, row by row from the middle, ending at the first success. On a visible part
  // 200 by 100 at (100, 100), the first point is (200, 150) and the second (160, 150).
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      if (Reaches(rect.At({x, y}), node, gesture)) return rect.At({x, y});
    }
  }
  return std::nullopt;
}

// Its own inverse: on a screen 720 high, 100 becomes 620, and 620 becomes 100 again.
Vec2 FlipY(Vec2 point) {
  return {point.x, Screen::Size().y - point.y};
}

namespace {

// Holds no position on the screen, so a control that only moves keeps its key.
std::string KeyOf(const Node& node) {
  return fmt::format("{} {} {}", node.Path(), node.SiblingIndex(),
                     fmt::join(HandlersOf(node), " "));
}

}  // namespace

std::vector<Control> ReachableControls(Gesture gesture) {
  std::vector<Control> controls;
  for (const Ref<Node>& node : VisibleNodes()) {
    if (!IsControl(*node, gesture)) continue;
    // The middle of the part that shows, not of the whole control: with 60 of 100 pixels masked
    // off, it is the middle of the other 40.
    const Vec2 point = VisibleRect(*node).Center();
    if (!Reaches(point, *node, gesture)) continue;
    controls.push_back({KeyOf(*node), point});
  }
  return controls;
}

std::string NodePathAt(Vec2 point) {
  const std::vector<Ref<Node>> hits = NodesAt(point);
  return hits.empty() ? std::string() : hits.front()->Path();
}

std::optional<float> ScrolledAt(Vec2 point) {
  // The first hit that has a list above it decides. Hits that lie in no list are passed over, so a
  // list behind one is still found.
  for (const Ref<Node>& hit : NodesAt(point)) {
    if (const Ref<Scroller> list = hit->GetComponentInParent<Scroller>()) {
      return list->NormalizedPosition();
    }
  }
  return std::nullopt;
}

std::vector<Control> VisibleControls(Gesture gesture) {
  std::vector<Control> controls;
  for (const Ref<Node>& node : VisibleNodes()) {
    // The point may be covered by something else; unlike `ReachableControls`, no hit test is made.
    if (IsControl(*node, gesture)) controls.push_back({KeyOf(*node), VisibleRect(*node).Center()});
  }
  return controls;
}

std::string ControlKeyAt(Vec2 point) {
  const Ref<Node> target = PressTargetAt(point);
  return target ? KeyOf(*target) : std::string();
}

std::string ControlReadingAt(Vec2 point) {
  const Ref<Node> target = PressTargetAt(point);
  if (!target) return {};
  std::vector<std::string> readings;
  ForEachVisibleText([&](const Node& node, const Text&) {
    // Keeps the climb below within the target's own branch. That loop has no null test and counts
    // on ending at the target at the latest.
    if (!node.IsWithin(*target)) return;
    // A label belongs to the nearest control above it, as for a press.
    const Node* control = &node;
    while (!IsControl(*control, Gesture::Press)) control = control->ParentPointer();
    std::string reading = ReadingOf(node);
    if (control == target.Get() && !reading.empty()) readings.push_back(std::move(reading));
  });
  return fmt::to_string(fmt::join(readings, " "));
}

std::string CellReadingAt(Vec2 point) {
  const Ref<Node> target = PressTargetAt(point);
  const Node* cell = target.Get();
  while (cell && !cell->GetComponent<ScrollCell>()) cell = cell->ParentPointer();
  if (!cell) return {};
  std::vector<std::string> readings;
  ForEachVisibleText([&](const Node& node, const Text&) {
    std::string reading = ReadingOf(node);
    // Takes the texts of other controls in the cell as well, unlike `ControlReadingAt`, since the
    // whole row is what tells one cell from another.
    if (node.IsWithin(*cell) && !reading.empty()) readings.push_back(std::move(reading));
  });
  return fmt::to_string(fmt::join(readings, " "));
}

std::string SceneOf(const std::vector<Control>& controls, bool withLines) {
  const GameStatus status = CurrentGameStatus();
  std::string scene = fmt::format("{} {} {}", status.page, fmt::join(status.views, " "),
                                  fmt::join(status.popups, " "));
  // Only keys go in, not points, so a control that slides leaves the scene the same, while one
  // that comes into reach or goes out of it changes the scene.
  for (const Control& control : controls) scene += control.key;
  if (withLines) scene += fmt::format("\n{}", fmt::join(status.lines, "\n"));
  return scene;
}

std::string PressScene() {
  std::vector<Control> controls = ReachableControls(Gesture::Press);
  // A key begins with the node's path, so the name of the prefab can be looked for in it.
  std::erase_if(controls, [](const Control& control) {
    return Contains(control.key, "/applinotificationmanager_prefab/") ||
           Contains(control.key, "/appliheadermanager_prefab/");
  });
  return SceneOf(controls, false);
}

}  // namespace ostrel::drive
