/*
 * Plays small animators written as inline markup, then checks where they leave a node and which
 * callbacks they make. Build compiles the given states into a root node with a child named Logo,
 * each with an AnimatedProbe. Tracks move Logo, while events and state ends call into the root's
 * probe, whose log keeps their order. Sixty frames make one second, so the keys "0: 0; 1: 60"
 * stand at 30 after Step(30).
 */
#include "engine/anim/animator.h"

#include "engine/scene/element.h"
#include "engine/scene/register.h"
#include "tests/support/engine_test.h"
#include "tests/support/inline_template.h"

namespace ostrel {

class AnimatedProbe : public Component {
  OSTREL_COMPONENT(AnimatedProbe, Component)

 public:
  void Note(std::string mark) { log += mark; }
  void Hide() { SetActive(false); }

  Color color;
  std::string log;
};

// Markup reaches these members by their registered names, as in call="Note(b)" or
// AnimatedProbe.color. The log is read from C++ alone and needs no entry.
OSTREL_REGISTER(AnimatedProbe, color, Note, Hide);

namespace {

class AnimatorTest : public EngineTest {
 protected:
  void Build(const std::string& states) {
    root = CompileInline(
               "<template path='test/animated' controller='AnimatedProbe'>"
               "<node name='Logo' with='AnimatedProbe'/>\n<Animator>" +
               states + "</Animator></template>")
               ->Instantiate();
    probe = root->GetComponent<AnimatedProbe>();
    animator = root->GetComponent<Animator>();
    logo = root->Find("Logo");
  }
  float X() const { return logo->AnchoredPosition().x; }

  Ref<Node> root;
  Ref<Node> logo;
  Ref<AnimatedProbe> probe;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlaysKeysAndEventsAndRestartsOnActivation) {
  Build(R"xml(<state name="in" end="Hide">
                <track node="Logo" x="0: 0; 1: 60; 2: 0 step" alpha="0: 0; 1: 1"/>
                <event at="0.5" call="Note(b)"/><event call="Note(a)"/>
              </state>)xml");
  // The event without a time fires at the start, so a is noted before b although it is written
  // after it.
  Step(30);
  EXPECT_NEAR(X(), 30, 1e-3);
  EXPECT_NEAR(logo->GetComponent<AnimatedProbe>()->color.a, 0.5f, 1e-3);
  EXPECT_EQ(probe->log, "ab");
  // Frame 119 is 1.98 seconds in. A step key holds the value before it, here 60, until its own
  // time.
  Step(89);
  EXPECT_EQ(X(), 60);
  Step();
  EXPECT_FALSE(root->ActiveSelf());
  root->SetActive(true);
  // One frame of 10 seconds passes both events and the end, and still fires each event once, in
  // order of time.
  Engine::Current().Step(10);
  EXPECT_EQ(probe->log, "abab");
}

TEST_F(AnimatorTest, TriggersWaitForATransitionThatUsesThem) {
  Build(R"xml(<state name="wait"/>
              <state name="one" when="Start Count=1"/>
              <state name="ten" when="Start Count>1" next="loop">
                <track node="Logo" dx="0: 5; 1: 65"/>
              </state>
              <state name="loop" loop="true" length="1" end="Note(l)"><go to="wait" when="Skip end"/></state>
              <state name="max" when="Count=99" next="wait" end="Note(m)"/>)xml");
  logo->SetAnchoredPosition({100, 0});
  root->SetActive(false);
  // The trigger is set on an inactive node. It has to last through the activation and through
  // frames in which Count fits neither state that asks for Start.
  animator->SetTrigger("Start");
  root->SetActive(true);
  Step(5);
  EXPECT_EQ(animator->StateName(), "wait");
  animator->SetInt("Count", 10);
  Step(10);
  // 100 at rest, 5 from the first key and 10 for ten frames of the way to 65: dx is added to the
  // resting position.
  EXPECT_NEAR(X(), 115, 1e-3);
  // 50 frames finish the state ten, and 70 more make one pass of loop and 10 frames of the next.
  // Start was used up on entering ten, or a Count of 10 would lead there again.
  Step(50 + 70);
  EXPECT_EQ(X(), 100) << "what a state does not move goes back to rest";
  animator->SetTrigger("Skip");
  // With end in its condition the transition waits for the pass to finish: 10 + 49 frames are one
  // short of 60.
  Step(49);
  EXPECT_EQ(animator->StateName(), "loop");
  Step();
  EXPECT_EQ(animator->StateName(), "wait");
  animator->SetInt("Count", 99);
  // The state max has neither tracks nor a length and gives way to wait. It notes a single m
  // although Count stays 99 throughout.
  Step(5);
  EXPECT_EQ(probe->log, "llm");
}

TEST_F(AnimatorTest, TheTriggerSetLastDecides) {
  Build(R"(<state name="wait" when="wait"/><state name="speak" when="speak"/>)");
  // Both triggers are pending when the frame runs, so the order of these calls has to settle it.
  animator->SetTrigger("speak");
  animator->SetTrigger("wait");
  Step();
  EXPECT_EQ(animator->StateName(), "wait");
}

TEST_F(AnimatorTest, ACloneMovesItsOwnNodesAndCanBeScrubbed) {
  Build(R"xml(<state name="scroll" end="Note(e)">
                <track node="Logo" x="0: 0; 2: 100" AnimatedProbe.color="0: #000000; 2: #FF0000"/>
              </state>)xml");
  // Cloned before the original is stopped, so the clone plays on at its own speed.
  const Ref<Animator> clone = Clone(animator, {});
  animator->SetSpeed(0);
  // The second argument is a fraction of the state's length: 0.25 of 2 seconds is 0.5 seconds,
  // where x is 25. The position is applied at once, before any frame.
  animator->Play("scroll", 0.25f);
  EXPECT_EQ(X(), 25);
  StepSeconds(3);
  EXPECT_EQ(X(), 25);
  EXPECT_EQ(probe->log, "");
  EXPECT_EQ(clone->GetComponent<AnimatedProbe>()->log, "e");
  EXPECT_EQ(clone->GetNode().Find("Logo")->GetComponent<AnimatedProbe>()->color,
            Color::Rgb(0xFF0000));
}

TEST_F(AnimatorTest, FaultsNameTheirLine) {
  for (const std::string fault :
       {R"(<track node="Nobody" x="1"/>)", R"(<track wobble="1"/>)", R"(<track x="1: 0; 0: 1"/>)",
        R"(<track x="0: 1 out-wobble"/>)", R"(<event call="Missing"/>)",
        R"(<go to="nowhere" when="end"/>)"}) {
    EXPECT_THAT([&] { Build("<state name='a'>\n" + fault + "</state>"); },
                testing::ThrowsMessage<TemplateError>(testing::StartsWith("test/main.xml:3")))
        << fault;
  }
}

}  // namespace
}  // namespace ostrel
