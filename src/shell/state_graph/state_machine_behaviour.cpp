/*
 * Builds a StateMachine from a graph in a template and ties it to the life of a component.
 * Configure fills the graph with ids and components, CopyFrom carries it to a clone, and Awake
 * turns it into nodes and conditions. Enabling resumes or starts the machine, and disabling pauses
 * it. The machine itself is not copied, so each instance runs its own.
 */
#include "shell/state_graph/state_machine_behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/element.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"

namespace ostrel {
namespace {

std::string Optional(const Element& element, std::string_view attribute) {
  const std::string* value = element.Find(attribute);
  return value ? *value : "";
}

}  // namespace

OSTREL_REGISTER(BaseStateComponent);
OSTREL_REGISTER(StateMachineBehaviour, entryState, playOnEnable);

void StateMachineBehaviour::Configure(const Element& element, FieldContext& context) {
  for (const Element& child : element.children) {
    if (child.name == "state") {
      GraphState& state = graph.states.emplace_back(child.Require("id"));
      if (const std::string* node = child.Find("stateComponent")) {
        state.stateComponent = context.FindNode(*node).GetComponent<BaseStateComponent>();
        if (!state.stateComponent) child.Fail("that node has no BaseStateComponent");
      }
    } else if (child.name == "transition") {
      graph.transitions.push_back(
          {child.Require("id"), child.Require("originStateID"), child.Require("targetStateID"),
           Optional(child, "conditionMethodName"), Optional(child, "isNegative") == "true"});
    } else {
      child.Fail("a state graph holds only <state> and <transition>");
    }
  }
}

void StateMachineBehaviour::CopyFrom(const Component& original, const CloneMap& map) {
  graph = static_cast<const StateMachineBehaviour&>(original).graph;
  // Without the mapping, a clone would drive the state components of its original.
  for (GraphState& state : graph.states) state.stateComponent = map.Map(state.stateComponent);
}

void StateMachineBehaviour::Awake() {
  if (entryState.empty()) return ReportError("Entry state ID not set");
  // All nodes are added before any transition, so a transition can name a state that is listed
  // further down.
  for (const GraphState& state : graph.states) _machine->AddNode(state.id, state.stateComponent);
  for (const GraphTransition& transition : graph.transitions) {
    const Ref<BaseNode> origin = _machine->FindNode(transition.originStateID);
    const Ref<BaseNode> target = _machine->FindNode(transition.targetStateID);
    // A transition that names an unknown state is left out without a report.
    if (!origin || !target) continue;
    origin->TryAddCondition({target, BindCondition(transition.conditionMethodName), transition.id,
                             transition.isNegative});
  }
  _machine->EntryNode = _machine->FindNode(entryState);
  if (!_machine->EntryNode) ReportError("Entry state ID node is not found");
}

std::function<bool()> StateMachineBehaviour::BindCondition(
    const std::string& conditionMethodName) const {
  // No callback means that only a forced transition is taken.
  if (conditionMethodName.empty() || conditionMethodName == "None") return {};
  // "Greeter/IsNear" gives the component type "Greeter" and the method "IsNear".
  const std::vector<std::string> names = Split(conditionMethodName, "/");
  Ref<StateConditions> source;
  for (const auto& component : GetNode().ComponentList()) {
    if (component->Type().Name() != names.front()) continue;
    if (auto* conditions = dynamic_cast<StateConditions*>(component.get()))
      source = {*component, conditions};
  }
  // The component is looked up once, but the method is asked at each check. Without a source the
  // answer is false, which a transition with isNegative takes as holding.
  return [source, method = names.back()] { return source && source->TestCondition(method); };
}

void StateMachineBehaviour::OnEnable() {
  _machine->Resume();
  // Does nothing for a run that was just resumed, since Start acts only on a stopped machine.
  if (playOnEnable) _machine->Start();
}

}  // namespace ostrel
