// Reads the grammar that docs/animation.md describes.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/animator_graph.h"
#include "engine/scene/element.h"
#include "engine/scene/field_value.h"
#include "engine/text/strings.h"

namespace ostrel {
namespace {

using Names = std::initializer_list<std::string_view>;

bool IsAmong(std::string_view name, Names names) {
  return std::ranges::find(names, name) != names.end();
}

// Tracks do not pass through here, because their attribute names are the properties to animate.
void AllowOnly(const Element& element, Names attributes) {
  for (const Element::Attribute& attribute : element.attributes) {
    if (IsAmong(attribute.name, attributes)) continue;
    element.Fail(fmt::format("<{}> has no attribute \"{}\"", element.name, attribute.name));
  }
}

template <class T>
T Read(const Element& element, std::string_view attribute, T fallback) {
  const std::string* text = element.Find(attribute);
  return text ? ParseValue<T>(*text) : fallback;
}

// "Count=10", "Count!=10", "Count<10" or "Count>10".
IntCondition ReadCondition(std::string_view word, std::size_t mark) {
  // In "Count!=10" the mark is at 5 and two characters long, which gives "Count", '!' and 10. The
  // other comparisons take one character, so "Count<10" reads its number from index 6.
  const std::size_t markLength = word.substr(mark).starts_with("!=") ? 2 : 1;
  return {std::string(word.substr(0, mark)), word[mark],
          ParseValue<int>(word.substr(mark + markLength))};
}

// "time: value ease", where the time and the ease may be left out.
Keyframe ReadKey(std::string_view text, Ease ease, const AnimatedProperty& property,
                 FieldContext& context) {
  // A key without a colon keeps time 0, which puts it at the start of its track once ReadTrack has
  // added the offset.
  float time = 0;
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    time = ParseValue<float>(Trim(text.substr(0, colon)));
    text.remove_prefix(colon + 1);
  }
  text = Trim(text);
  // The last word is cut off only if it names an ease. "0.5: 1 2 out-quad" gives the value "1 2"
  // with OutQuad, while "1 2" stays whole and takes the track's ease. A single word is always the
  // value, as no blank precedes it.
  if (const std::size_t blank = text.rfind(' '); blank != std::string_view::npos) {
    if (const std::optional<Ease> named = ParseEase(text.substr(blank + 1))) {
      ease = *named;
      text = TrimEnd(text.substr(0, blank));
    }
  }
  return {time, property.Parse(text, context), ease};
}

// Builds one graph and is then spent. Tracks and events refer to properties and handlers by their
// index in `_targets`, which fills up along with the graph.
class GraphReader {
 public:
  GraphReader(Node& node, FieldContext& context, AnimatorTargets& targets)
      : _node(node), _context(context), _targets(targets) {}

  AnimatorGraph ReadAll(const Element& animator) {
    // Names first, since a transition may lead to a later state.
    for (const Element& state : animator.children) {
      if (state.name != "state") state.Fail("an animator holds only <state> elements");
      if (_graph.FindState(state.Require("name"))) state.Fail("two states have this name");
      // One state is added for each child, in the same order, so the index of a child in the next
      // loop is also the index of its state.
      _graph.states.push_back({state.Require("name")});
    }
    for (int index = 0; index < std::ssize(animator.children); ++index) {
      const Element& state = animator.children[index];
      state.Blame([&] { ReadState(state, index); });
    }
    // A state's own ways out go before those from any state.
    std::ranges::stable_partition(_graph.transitions,
                                  [](const auto& way) { return way.from.has_value(); });
    // A member is not moved from implicitly, so without std::move the whole graph would be copied.
    return std::move(_graph);
  }

 private:
  // The order matters. Children come first, since their keys and events stretch the length; an
  // explicit "length" then replaces that result and may be shorter or longer. With a last key at
  // 1.2 and length="2", the state lasts 2, and an "end" call lands at 2.
  void ReadState(const Element& element, int index) {
    AllowOnly(element, {"name", "when", "next", "end", "loop", "length", "keep"});
    AnimatorState& state = _graph.states[index];
    for (const Element& child : element.children) {
      child.Blame([&] { ReadChild(child, index); });
    }
    // A stable sort keeps events of the same time in the order in which the template lists them.
    std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
    state.length = Read(element, "length", state.length);
    state.loops = Read(element, "loop", false);
    state.keepsPose = Read(element, "keep", false);
    if (state.loops && state.length <= 0) element.Fail("a state that loops needs a length");
    // AddEvent has already stretched the length over each event, so this can fail only when an
    // explicit "length" cuts the state short.
    if (!state.events.empty() && state.events.back().time > state.length) {
      element.Fail("an event lies after the end of the state");
    }
    // Added after the sort and the check, at the final length, so it comes last in `events` even
    // when another event has that same time.
    if (const std::string* call = element.Find("end")) AddEvent(state, state.length, *call);
    if (const std::string* when = element.Find("when")) AddTransitions(std::nullopt, index, *when);
    // "next" is short for a transition out of this state that waits for its end; "when" above is
    // the reverse, a way into this state from any other.
    if (const std::string* next = element.Find("next")) AddTransitions(index, State(*next), "end");
  }

  void ReadChild(const Element& element, int index) {
    AnimatorState& state = _graph.states[index];
    if (element.name == "track") {
      ReadTracks(element, state);
    } else if (element.name == "event") {
      AllowOnly(element, {"at", "call"});
      AddEvent(state, Read(element, "at", 0.0f), element.Require("call"));
    } else if (element.name == "go") {
      AllowOnly(element, {"to", "when"});
      AddTransitions(index, State(element.Require("to")), element.Require("when"));
    } else {
      element.Fail("a state holds only <track>, <event> and <go> elements");
    }
  }

  // Makes one track for each pair of node and property. Each further node starts "stagger" later:
  // with at="0.5" and stagger="0.1", three nodes start at 0.5, 0.6 and 0.7.
  void ReadTracks(const Element& element, AnimatorState& state) {
    std::vector<Node*> nodes;
    const std::string names = Read<std::string>(element, "node", "");
    for (const std::string_view name : SplitWords(names)) nodes.push_back(&_context.FindNode(name));
    if (nodes.empty()) nodes.push_back(&_node);
    float start = Read(element, "at", 0.0f);
    for (Node* node : nodes) {
      for (const auto& [name, keys] : element.attributes) {
        if (IsAmong(name, {"node", "at", "stagger", "ease"})) continue;
        state.tracks.push_back(
            ReadTrack(Property(*node, name), keys, start, Read(element, "ease", Ease::Linear)));
        // The keys already include the start offset, so the state also lasts long enough for the
        // most delayed node.
        state.length = std::max(state.length, state.tracks.back().keys.back().time);
      }
      start += Read(element, "stagger", 0.0f);
    }
  }

  // Key times are written relative to `start`: "0: 1; 0.5: 2" with a start of 0.2 gives keys at
  // 0.2 and 0.7. Blank pieces are skipped, so a closing semicolon does no harm.
  AnimationTrack ReadTrack(int property, std::string_view keys, float start, Ease ease) {
    AnimationTrack track{property};
    for (const std::string& text : Split(keys, ";")) {
      if (IsBlank(text)) continue;
      track.keys.push_back(ReadKey(text, ease, _targets.properties[property], _context));
      track.keys.back().time += start;
    }
    // ValueAt relies on both rules: it reads the first key without a check and searches by time.
    // Equal times pass, and make the value jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) {
      throw std::invalid_argument(fmt::format("\"{}\" needs keys in order of time", keys));
    }
    return track;
  }

  void AddEvent(AnimatorState& state, float time, std::string_view call) {
    // The index is the size before the handler is added below, so the two additions must stay
    // paired.
    state.events.push_back({time, static_cast<int>(_targets.handlers.size())});
    state.length = std::max(state.length, time);
    _targets.handlers.push_back(_context.FindHandler(call));
  }

  // Each alternative becomes a transition of its own: "hit Count>3 | end" gives one with a trigger
  // and a condition, and a second one that waits for the end.
  void AddTransitions(std::optional<int> from, int to, std::string_view when) {
    for (const std::string& alternative : Split(when, "|")) {
      if (IsBlank(alternative)) throw std::invalid_argument("\"when\" needs a condition");
      AnimatorTransition& way = _graph.transitions.emplace_back(AnimatorTransition{from, to});
      for (const std::string_view word : SplitWords(alternative)) AddCondition(way, word);
    }
  }

  static void AddCondition(AnimatorTransition& way, std::string_view word) {
    if (const std::size_t mark = word.find_first_of("=!<>"); mark != std::string_view::npos) {
      // Comparisons are recognised first, so a trigger's name cannot contain any of these four
      // marks.
      way.conditions.push_back(ReadCondition(word, mark));
    } else if (word == "end" && way.from) {
      // Only a transition from a particular state can wait for the end. From any state, the word
      // "end" falls through and is taken as a trigger's name.
      way.waitsForEnd = true;
    } else if (way.trigger.empty()) {
      way.trigger = word;
    } else {
      throw std::invalid_argument("a transition takes one trigger; write \"a | b\" for either");
    }
  }

  int State(std::string_view name) const {
    const std::optional<int> index = _graph.FindState(name);
    if (!index) throw std::invalid_argument(fmt::format("there is no state \"{}\"", name));
    return *index;
  }

  int Property(Node& node, std::string_view name) {
    std::vector<AnimatedProperty>& all = _targets.properties;
    const auto found = std::ranges::find_if(all, [&](auto& known) { return known.Is(node, name); });
    // Taken before emplace_back, which may invalidate `found`. For a new property it equals the
    // old size, which is where the new entry lands. A known pair of node and property keeps its
    // entry, so several states can share it.
    const int index = static_cast<int>(found - all.begin());
    if (found == all.end()) all.emplace_back(node, name);
    return index;
  }

  Node& _node;
  FieldContext& _context;
  AnimatorTargets& _targets;
  AnimatorGraph _graph;
};

}  // namespace

// `targets` is filled while reading, so it may be partly filled after a throw. The graph's indices
// are positions in it, so its entries must keep their order.
AnimatorGraph ReadAnimatorGraph(const Element& element, Node& node, FieldContext& context,
                                AnimatorTargets& targets) {
  return GraphReader(node, context, targets).ReadAll(element);
}

}  // namespace ostrel
