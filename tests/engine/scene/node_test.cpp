/*
 * Checks how nodes and components live: the order of hooks, destruction while coroutines wait,
 * cloning, casts, layout and singletons. Probe writes each hook it receives into the shared list
 * hooks, which the fixture clears and TakeHooks empties, so each expectation sees only what
 * happened since the last one. Time moves only where a test calls Step or awaits a task, which
 * makes the frame of each event exact.
 */
#include <utility>

#include "engine/core/completion_source.h"
#include "engine/core/semaphore.h"
#include "engine/core/wait.h"
#include "engine/core/worker.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/scene/singleton_component.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> hooks;

class Probe : public Component {
  OSTREL_COMPONENT(Probe, Component)

 public:
  // The names are read only after the wait, when the tests may have destroyed both nodes. The task
  // is taken by value so that the coroutine holds it for as long as it is suspended.
  Task<std::string> NameAfter(Task<> wait) {
    co_await wait;
    co_return GetNode().Name() + ">" + partner->Name();
  }

  OptionalRef<Node> partner;
  std::vector<Ref<Probe>> others;

 private:
  void Note(std::string_view hook) {
    hooks.push_back(fmt::format("{} {}", GetNode().Name(), hook));
  }
  void Awake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
};
OSTREL_REGISTER(Probe, partner, others);

// Two interfaces that components take up beside their base, at distances of their own.
struct Listens {
  // Listens sits at a different distance in Listener than in SizingListener, where Sizes comes
  // first, so a cast that reused one class's offset for the other would give a wrong pointer.
  virtual ~Listens() = default;
  int heard = 1;
};
struct Sizes {
  virtual ~Sizes() = default;
};
class Listener : public Component, public Listens {};
class SizingListener : public Component, public Sizes, public Listens {};
class DerivedListener : public SizingListener {};
// Each N makes a class of its own that has neither interface, so casts to them must give null.
template <int N>
class Plain : public Component {};

class NodeTest : public EngineTest {
 protected:
  // The list is global and would otherwise carry over from the test before.
  NodeTest() { hooks.clear(); }
  static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }
};

TEST_F(NodeTest, HooksFollowActivationAndDestruction) {
  const auto page = Node::Create("page");
  // Hidden before any component is added, so not even the wake hook may run.
  page->SetActive(false);
  page->AddComponent<Probe>();
  Node::Create("cell", page)->AddComponent<Probe>();
  Step();
  EXPECT_THAT(TakeHooks(), IsEmpty());

  page->SetActive(true);
  // Children come before their parent, and each wakes and is enabled before the next node's turn.
  EXPECT_THAT(TakeHooks(), ElementsAre("cell wake", "cell enable", "page wake", "page enable"));
  // The cell is hidden before its first frame, so it never starts and hears nothing of the pause.
  // Updates go on while paused.
  page->Child(0)->SetActive(false);
  Engine::Current().SetPaused(true);
  Step(2);
  EXPECT_THAT(TakeHooks(), ElementsAre("cell disable", "page pause", "page start", "page update",
                                       "page update"));

  // Destroy only marks the node: it stays valid and gets one more update in the next step. The
  // cell was already disabled, so it is destroyed without a second disable.
  page->Destroy();
  EXPECT_TRUE(page);
  Step();
  EXPECT_THAT(TakeHooks(),
              ElementsAre("page update", "page disable", "page destroy", "cell destroy"));
  EXPECT_FALSE(page);
  EXPECT_THROW(page->Name(), BrokenRef);
}

TEST_F(NodeTest, ADestroyedSubtreeStaysReadableThroughEveryKindOfWait) {
  const CompletionSource<> answer;
  Semaphore semaphore;
  // Holding the permit keeps the second Acquire in the list below waiting until the permit is
  // reset.
  auto permit = semaphore.Acquire().Result();
  const std::vector<Task<>> waits{
      NextFrame(),        Delay(0.1),       WaitUntil([] { return Time::FrameCount() > 3; }),
      RunOnWorker([] {}), answer.GetTask(), WithoutResult(semaphore.Acquire())};
  std::vector<Task<std::string>> tasks;
  Ref<Node> frame;
  for (const Task<>& wait : waits) {
    frame = Node::Create("frame");
    const auto popup = Node::Create("popup", frame)->AddComponent<Probe>();
    popup->partner = frame;
    tasks.push_back(popup->NameAfter(wait));
    // The subtree goes at once while its coroutine is still suspended; the coroutine must be able
    // to read both names later.
    frame->DestroyNow();
  }
  Step(10);
  EXPECT_THAT(Scene::Roots(), IsEmpty());
  // The last two ways out: ten steps cannot finish the tasks that wait for the answer or the
  // permit.
  answer.SetResult();
  permit.reset();
  for (const auto& task : tasks) EXPECT_EQ(Await(task), "popup>frame");
  // With the tasks done, the subtree is no longer kept and the reference breaks.
  EXPECT_THROW(frame->Name(), BrokenRef);
}

TEST_F(NodeTest, WaitsThatNeverEndAreFreedOnRequestAndAtExit) {
  // Makes a new task at each call, so the two probes do not share one wait.
  const auto never = [] { return WaitUntil([] { return false; }); };
  const auto closed = Node::Create("closed")->AddComponent<Probe>();
  const auto stranded = closed->NameAfter(never());
  const auto living = Node::Create("open")->AddComponent<Probe>()->NameAfter(never());
  closed->GetNode().DestroyNow();

  // Only the task whose node was destroyed is cancelled. The one on the open node stays pending
  // and is left so when the test ends.
  CancelStrandedTasks();
  Step();
  EXPECT_THROW(stranded.Result(), Cancelled);
  EXPECT_THROW(closed->GetNode(), BrokenRef);
  EXPECT_FALSE(living.IsDone());
}

TEST_F(NodeTest, ACloneRedirectsInnerReferencesAndKeepsOuterOnes) {
  const auto outside = Node::Create("outside")->AddComponent<Probe>();
  const auto original = Node::Create("cell")->AddComponent<Probe>();
  const auto label = Node::Create("label", original->GetNode())->AddComponent<Probe>();
  original->partner = label->GetNode();
  // One reference inside the cloned subtree and one outside it: the first must move to the copy's
  // label, the second must stay.
  original->others = {label, outside};

  const auto copy = Clone(original, {});
  const auto copiedLabel = copy->GetNode().Find("label");
  EXPECT_NE(copiedLabel, original->partner);
  EXPECT_EQ(copy->partner, copiedLabel);
  EXPECT_THAT(copy->others, ElementsAre(copiedLabel->GetComponent<Probe>(), outside));
}

TEST_F(NodeTest, ComponentsAreCastAsDynamicCastWouldCastThem) {
  const auto node = Node::Create("node");
  std::vector<Component*> components = {&*node->AddComponent<Listener>(),
                                        &*node->AddComponent<SizingListener>(),
                                        &*node->AddComponent<DerivedListener>()};
  // Many classes, each cast once to fill the tables and once more from them.
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (components.push_back(&*node->AddComponent<Plain<N>>()), ...);
  }(std::make_integer_sequence<int, 150>());
  // The second round must give the same pointers once the tables are filled.
  for (int round = 0; round < 2; ++round) {
    for (Component* component : components) {
      EXPECT_EQ(ComponentAs<Listens>(*component), dynamic_cast<Listens*>(component));
      EXPECT_EQ(ComponentAs<Sizes>(*component), dynamic_cast<Sizes*>(component));
      EXPECT_EQ(ComponentAs<const SizingListener>(*component),
                dynamic_cast<const SizingListener*>(component));
    }
  }
}

TEST_F(NodeTest, RectanglesFollowTheirAnchors) {
  const auto parent = Node::Create("parent");
  parent->SetSizeDelta({200, 100});
  const auto child = Node::Create("child", parent);
  child->Stretch({.top = 10, .left = 40});
  // The parent spans -100 to 100 by -50 to 50. Insets of 40 on the left and 10 at the top leave
  // -60 to 100 by -50 to 40, whose centre is 20, -5.
  EXPECT_EQ(child->WorldPosition(), (Vec3{20, -5, 0}));
  parent->SetSizeDelta({400, 100});
  parent->SetPivot({0, 0});
  EXPECT_EQ(child->Size(), (Vec2{360, 90}));
  // With its pivot in the corner the parent spans 0 to 400 by 0 to 100, so the child's centre
  // moves to 220, 45.
  EXPECT_EQ(child->WorldPosition(), (Vec3{220, 45, 0}));
}

TEST_F(NodeTest, ReparentingCanKeepTheWorldPlace) {
  const auto floor = Node::Create("floor");
  floor->SetLocalRotation({90, 0, 0});
  const auto note = Node::Create("note", floor);
  note->SetLocalPosition({1, 100, 0});
  EXPECT_EQ(note->WorldPosition(), (Vec3{1, 0, 100}));

  const auto other = Node::Create("other");
  other->SetLocalRotation({20, 30, 40});
  other->SetLocalScale(2);
  // A point away from the origin also shows whether rotation and scale were kept, not just the
  // position.
  const Vec3 corner = note->ToWorld({1, 2, 3});
  note->SetParent(other, true);
  EXPECT_LT((note->ToWorld({1, 2, 3}) - corner).Length(), 0.001f);
  // The note is now below other, so this would close a circle.
  EXPECT_THROW(other->SetParent(note), std::logic_error);
}

class Manager : public SingletonComponent<Manager> {
  // Runs only for the instance that is kept, which is why the list below holds just one name.
  void OnAwake() override { hooks.push_back(GetNode().Name()); }
};

TEST_F(NodeTest, TheFirstSingletonOutlivesItsSceneAndItsDuplicates) {
  Scene::Load("splash", Node::CreateDetached("logo"), Scene::LoadMode::Replace);
  const auto page = Scene::Load("main", Node::CreateDetached("page"), Scene::LoadMode::Additive);
  const auto first = Node::Create("first")->AddComponent<Manager>();
  const auto second = Node::Create("second")->AddComponent<Manager>();
  // The first manager has to outlive this unload and the replacement further down, while the
  // duplicate is gone after one step.
  Scene::Unload("splash");
  Step();
  EXPECT_TRUE(page);
  EXPECT_FALSE(second);

  Scene::Load("main", Node::CreateDetached("page"), Scene::LoadMode::Replace);
  EXPECT_FALSE(page);
  EXPECT_EQ(Manager::instance, first);
  EXPECT_THAT(TakeHooks(), ElementsAre("first"));
  Manager::DestroyInstance();
  EXPECT_FALSE(Manager::exists());
}

}  // namespace
}  // namespace ostrel
