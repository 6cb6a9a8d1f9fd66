/*
 * Checks the state machine in two ways: built from a template and stepped by frames, and put
 * together in code. In the template, one component serves both as a state and as the source of the
 * named conditions that move the graph. Tests change a condition, step, and read the current node.
 */
#include "engine/scene/register.h"
#include "shell/state_graph/state_machine_behaviour.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace ostrel {

class Lamp : public BaseStateComponent, public StateConditions {
  OSTREL_COMPONENT(Lamp, BaseStateComponent)

 public:
  // The graph writes the condition as "Lamp/HasPower", and only the part after the slash arrives
  // here. Other names count as not met.
  bool TestCondition(std::string_view name) override { return name == "HasPower" && hasPower; }
  Task<> OnUpdate(CancellationToken) override {
    ++framesLit;
    return {};
  }

  bool hasPower = false;
  int framesLit = 0;
};
OSTREL_REGISTER(Lamp);

namespace {

using StateGraph = EngineTest;

TEST_F(StateGraph, FollowsItsConditionsAndRestsWhileInactive) {
  // The "never" transition negates a condition of None and must not fire, or the graph would reach
  // "on" without power. The clone is what gets tested, so the graph has to survive copying.
  const Ref<Node> node = CompileInline(R"(
    <template path="lamp" with="Lamp">
      <StateMachineBehaviour entryState="off">
        <state id="off"/>
        <state id="on" stateComponent="."/>
        <transition id="never" originStateID="off" targetStateID="on" conditionMethodName="None" isNegative="true"/>
        <transition id="up" originStateID="off" targetStateID="on" conditionMethodName="Lamp/HasPower"/>
        <transition id="down" originStateID="on" targetStateID="off" conditionMethodName="Lamp/HasPower" isNegative="true"/>
      </StateMachineBehaviour>
    </template>)")
                             ->Instantiate()
                             ->Clone({});
  Lamp& lamp = *node->GetComponent<Lamp>();
  StateMachine& machine = node->GetComponent<StateMachineBehaviour>()->StateMachine();
  Step(2);
  EXPECT_EQ(machine.CurrentNode()->Id, "off");
  lamp.hasPower = true;
  Step(3);
  // Of the three steps, the first is spent on the change of state, which leaves two updates.
  EXPECT_EQ(lamp.framesLit, 2);

  node->SetActive(false);
  lamp.hasPower = false;
  // While the node is inactive the lost power goes unnoticed; the first step after it wakes takes
  // the "down" transition.
  Step(3);
  EXPECT_EQ(machine.CurrentNode()->Id, "on");
  node->SetActive(true);
  Step();
  EXPECT_EQ(machine.CurrentNode()->Id, "off");

  machine.Stop();
  machine.Start();
  Step(2);
  EXPECT_EQ(machine.CurrentState(), StateMachine::State::START);
}

class HastyState : public BaseState {
  Task<> OnEnter(CancellationToken) override {
    // Needs at least one transition on the node, so conditions have to be added before the machine
    // starts.
    _graphNode->conditions.front().isForceTransition = true;
    return {};
  }
};

TEST_F(StateGraph, AStateMayForceATransitionThatHasNoCondition) {
  const auto machine = std::make_shared<StateMachine>();
  const auto hasty = std::make_shared<HastyState>();
  BaseNode& first = machine->AddNode("first", {*hasty, hasty.get()});
  EXPECT_TRUE(first.TryAddCondition({machine->AddNode("second", {}), {}, "on"}));
  // Refused because the id "on" is already taken on this node, though the target differs.
  EXPECT_FALSE(first.TryAddCondition({first, {}, "on"}));
  machine->EntryNode = first;
  machine->Start();
  // No step is needed: the forced transition is followed within Start.
  EXPECT_EQ(machine->CurrentNode()->Id, "second");
  // Locals go in reverse order, so hasty is released before machine; stopping first ends the run
  // while its state still exists.
  machine->Stop();
}

TEST_F(StateGraph, NeverStartsWithoutAnEntry) {
  CompileInline("<template path='a'><StateMachineBehaviour/></template>")->Instantiate();
  EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::HasSubstr("Entry state ID not set")));
}

}  // namespace
}  // namespace ostrel
