// A state machine that a template draws, and that runs while its node is active.
//
//   <StateMachineBehaviour entryState="idle">
//     <state id="idle"/>
//     <state id="wave" stateComponent="waving"/>
//     <transition id="greet" originStateID="idle" targetStateID="wave"
//                 conditionMethodName="Greeter/IsNear" isNegative="false"/>
//   </StateMachineBehaviour>
//
// `stateComponent` names a node with a BaseStateComponent. A condition is "component/method", of a
// StateConditions on the machine's own node.
#pragma once

#include "engine/scene/component.h"
#include "shell/state_graph/state_machine.h"

namespace ostrel {

class BaseStateComponent : public Component, public IState {
  OSTREL_COMPONENT(BaseStateComponent, Component)

 public:
  void Init(BaseNode& node) override { _graphNode = node; }

 protected:
  Ref<BaseNode> _graphNode;
};

// For a component whose methods are the conditions of transitions.
class StateConditions {
 public:
  // False for a name that it does not know.
  virtual bool TestCondition(std::string_view methodName) = 0;

 protected:
  ~StateConditions() = default;
};

struct GraphState {
  std::string id;
  Ref<BaseStateComponent> stateComponent;
};

struct GraphTransition {
  std::string id;
  std::string originStateID;
  std::string targetStateID;
  std::string conditionMethodName;
  bool isNegative = false;
};

struct Graph {
  std::vector<GraphState> states;
  std::vector<GraphTransition> transitions;
};

class StateMachineBehaviour : public Component {
  OSTREL_COMPONENT(StateMachineBehaviour, Component)

 public:
  ostrel::StateMachine& StateMachine() const { return *_machine; }

  void Configure(const Element& element, FieldContext& context) override;
  void CopyFrom(const Component& original, const CloneMap& map) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _machine->Pause(); }
  void OnDestroy() override { _machine->Stop(); }
  std::function<bool()> BindCondition(const std::string& conditionMethodName) const;

  Graph graph;
  std::string entryState;
  bool playOnEnable = true;
  std::shared_ptr<ostrel::StateMachine> _machine = std::make_shared<ostrel::StateMachine>();
};

}  // namespace ostrel
